#pragma once

#include "store/Settings.h"

#include <QList>
#include <QObject>
#include <utility>

class HolidayStore;
class Clock;
class MessageBoxes;
class QAbstractButton;
class QDateEdit;
class QListWidget;
class QTimeEdit;
class QWidget;
struct WriteResult;

// The settings part of the main form: the weekday boxes, the daily shutdown (box, time and its
// Ok), the dates that play nothing (list, calendar, Add, Delete) and the stored boxes the form
// never shows. Each change is written at once; a write that fails puts back what is in force and
// says why.
class SettingsPanel : public QObject {
    Q_OBJECT
public:
    // form holds the controls and parents the messages; everything outlives the panel.
    SettingsPanel(QWidget& form, Settings& settings, HolidayStore& holidays, const Clock& clock,
                  MessageBoxes& messages);
    // The holiday dates in force, which the box shows.
    HolidayStore& Holidays() const { return m_holidayStore; }

    // Shows what is stored: the boxes, the shutdown time and the holiday dates; the calendar
    // shows today.
    void Load();
    void SaveShutdownTime();
    void OnAddHoliday();
    void OnDeleteHoliday();
    // The holiday list again, after the dates in force changed elsewhere (an import, a reload).
    void ShowHolidays();
    // The boxes and the shutdown time again, after the settings were read again.
    void ShowSettingsInForce();
    // The stored check boxes and their keys, in the file's key order.
    const QList<std::pair<QAbstractButton*, Settings::Box>>& StoredBoxes() const { return m_stored; }
    void SaveCheckBox(Settings::Box key, QAbstractButton* box);
    // Off while the schedule is managed elsewhere: greyed, and the handlers do nothing.
    void SetEditable(bool editable);
    void ReportFailedWrite(const WriteResult& result);

private:
    void ShowShutdownTimeInForce();
    void SaveHolidayBox();

    QWidget& m_form;
    Settings& m_settings;
    HolidayStore& m_holidayStore;
    const Clock& m_clock;
    MessageBoxes& m_messages;
    QList<std::pair<QAbstractButton*, Settings::Box>> m_stored;
    QListWidget& m_holidays;
    QDateEdit& m_holidayDate;
    QTimeEdit& m_shutdownTime;
    bool m_editable = true;
};
