#pragma once

#include "view/CalendarSubscriber.h"

#include <QCoreApplication>

class FilePickers;
class QWidget;

// "Import holidays from a calendar file…": the .ics files the user picks are read on a worker
// (a progress window once it takes a while, Cancel stops it), their events are shown in the
// preview, and the choices are saved: whole days to the holiday list, others to day schedules.
class HolidayImport {
    Q_DECLARE_TR_FUNCTIONS(HolidayImport)
public:
    // One import at a time in this window; a second is not started while one runs.
    static void Run(QWidget& window, FilePickers& pickers, const CalendarSubscriber::Services& services);
};
