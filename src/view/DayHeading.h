#pragma once

#include "schedule/DayPlan.h"

#include <QCoreApplication>
#include <QString>

// The words the Today window and the status bar use for a day's schedule.
class DayHeading {
    Q_DECLARE_TR_FUNCTIONS(DayHeading)
public:
    // "Monday 2027-06-14 — Exam (14–18 June)", then why nothing rings or that nothing is due.
    // isToday: the plan is of the present day (else it is a day looked at ahead or back).
    static QString Of(const DayPlan& plan, bool isToday);
    // "Today: Exam" when today runs another schedule than Normal; empty otherwise.
    static QString TodayText(const DayPlan& plan);
    // "Today: 22 bells — 15 done, 1 failed, 6 to come": every bar counted once, by its state;
    // a day looked at ahead or back is named by its date instead.
    static QString Summary(const DayPlan& plan, bool isToday);
    // Where the schedule came from, in words: "14–18 June", "Wednesdays", "Wednesdays of week B".
    static QString SourceWords(const DaySchedule& day, const QDate& date);
};
