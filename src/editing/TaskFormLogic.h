#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>
#include <array>
#include <optional>

// The decisions of the add and modify dialogs, kept apart from the widgets.

inline constexpr int kDaysInWeek = 7;
using WeekdayTicks = std::array<bool, kDaysInWeek>; // Monday .. Sunday

// Task table columns, in song.ini key order. ColOutput is not shown: the row carries it so that
// an edit of any row keeps every task's output; the row carries ColSchedule, as stored, likewise.
enum TaskColumn {
    ColName = 0,
    ColTime,
    ColDuration,
    ColType,
    ColDevice,
    ColRecurrence,
    ColOutput,
    ColSchedule
};

inline const QString kEveryDay = QStringLiteral("Every day");
inline const QString kSpecifyDate = QStringLiteral("Specify a date");
inline const QString kSequentialPlay = QStringLiteral("Sequential play");
inline const QString kLoopPlayback = QStringLiteral("Loop Playback");
inline const QString kRandomPlayback = QStringLiteral("Random Playback");

// The day names as a weekly rule stores them, Monday first; Sunday is lower case.
const std::array<QString, kDaysInWeek>& RuleDayNames();
// The eight volumes the combo offers, in the order shown.
QStringList VolumeChoices();

// Index of the choice equal to text, -1 when none is. Only an exact match selects: a stored "6"
// or "3000" must reopen as it stands, or OK would store a volume ten thousand or ten times
// louder than the user typed. An empty text selects nothing, so an empty volume reopens empty.
int VolumeChoiceFor(const QStringList& choices, const QString& text);

// Days whose name occurs in a weekly rule (case-sensitive substring, as the scheduler tests).
WeekdayTicks DaysInRule(const QString& device);
QString JoinedDays(const WeekdayTicks& ticks);

// Reads "year-month-day hour:minute:second" (any run of blanks between date and time);
// nullopt when the numbers are missing or do not form a real date and time.
std::optional<QDateTime> ScanDateTime(const QString& text);

// What the pickers show for a task handed over from the table.
struct PickerTimes {
    QDate date;
    QTime start;
    QTime end;
};
// A 19-character text carries its own date; an 8-character one is a time of today. A text
// of any other length (or that does not scan) leaves its picker at now. nullopt when
// neither text has one of the two lengths: the pickers are not set at all.
std::optional<PickerTimes> HandOverTimes(const QString& start, const QString& end, const QDateTime& now);

// What the dialog holds when OK is pressed.
struct TaskFormValues {
    QString playMode; // the hidden play-mode field
    QString volume;   // combo text as shown
    bool everyDay = false;
    bool specifyDate = false;
    WeekdayTicks days{};
    QDate date;
    QTime start;
    QTime end;
};

struct CellText {
    int column;
    QString text;
    bool operator==(const CellText&) const = default;
};

// The cells the OK procedure sets, in the order it sets them (the name is set by the caller).
// Weekly with no day ticked, or no rule chosen, sets no time or rule cell.
QList<CellText> CellsFromForm(const TaskFormValues& form);
