#pragma once

#include "editing/TaskDialog.h"
#include "store/TaskStore.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimeEdit>
#include <functional>

// Drives a task dialog through its controls, found by role, as a user would.
using DialogScript = std::function<void(TaskDialog&)>;
Q_DECLARE_METATYPE(DialogScript)

template <typename W> W* Ctl(const TaskDialog& d, TaskDialogId id)
{
    auto* w = qobject_cast<W*>(d.Control(id));
    Q_ASSERT(w);
    return w;
}

inline void Click(TaskDialog& d, TaskDialogId id)
{
    Ctl<QAbstractButton>(d, id)->click();
}
inline void SetName(TaskDialog& d, const QString& name)
{
    Ctl<QLineEdit>(d, TaskDialogId::Name)->setText(name);
}
inline void SetVolumeText(TaskDialog& d, const QString& text)
{
    Ctl<QComboBox>(d, TaskDialogId::Volume)->setEditText(text);
}
inline void SetTimes(TaskDialog& d, QTime start, QTime end)
{
    Ctl<QTimeEdit>(d, TaskDialogId::StartTime)->setTime(start);
    Ctl<QTimeEdit>(d, TaskDialogId::EndTime)->setTime(end);
}
// As a user sets the end: the hour of the end time one up, so the task has an hour's window.
inline void EndAnHourLater(TaskDialog& d)
{
    QTest::keyClick(Ctl<QTimeEdit>(d, TaskDialogId::EndTime), Qt::Key_Up);
}
inline void SetDate(TaskDialog& d, QDate date)
{
    Ctl<QDateEdit>(d, TaskDialogId::Date)->setDate(date);
}
inline QString TickedDays(const TaskDialog& d)
{
    WeekdayTicks ticks{};
    for (int i = 0; i < kDaysInWeek; ++i)
        ticks[static_cast<size_t>(i)] = Ctl<QAbstractButton>(d, DayBox(i))->isChecked();
    return JoinedDays(ticks);
}
inline bool DayBoxesEnabled(const TaskDialog& d)
{
    bool all = true;
    for (int i = 0; i < kDaysInWeek; ++i)
        all = all && Ctl<QWidget>(d, DayBox(i))->isEnabled();
    return all;
}
// The id of the checked radio among ids, TaskDialogId{} when none is checked.
inline TaskDialogId CheckedOf(const TaskDialog& d, std::initializer_list<TaskDialogId> ids)
{
    for (TaskDialogId id : ids)
        if (Ctl<QAbstractButton>(d, id)->isChecked())
            return id;
    return {};
}

inline QStringList Fields(const TaskRecord& r)
{
    return {r.Name, r.Start, r.End, r.Volume, r.Days, r.PlayMode};
}
