#include "editing/DaySchedulesDialog.h"
#include "editing/ScheduleEdits.h"
#include "editing/ScheduleWeekBox.h"
#include "editing/TaskWrites.h"
#include "platform/MessageBoxes.h"
#include "schedule/DaySchedule.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// The edits of the "Day schedules" dialog: each changes the working copy, then shows it again.

void DaySchedulesDialog::OnAddSchedule()
{
    const QString name = m_nameEdit->text().trimmed();
    if (const QString problem = ScheduleEdits::NameProblem(m_calendar, name); !problem.isEmpty()) {
        m_messages.tell(this, QString(), problem, MessageBoxes::Icon::Warning);
        return;
    }
    m_calendar.names.append(name);
    ShowCalendar();
    m_scheduleList->setCurrentRow(m_scheduleList->count() - 1);
}

void DaySchedulesDialog::OnRenameSchedule()
{
    const QString from = SelectedSchedule();
    if (from.isEmpty())
        return;
    if (SameScheduleName(from, kNormalSchedule)) {
        m_messages.tell(this, QString(), tr("\"Normal\" is built in and keeps its name."),
                        MessageBoxes::Icon::Information);
        return;
    }
    const QString to = m_nameEdit->text().trimmed();
    if (const QString problem = ScheduleEdits::NameProblem(m_calendar, to, from); !problem.isEmpty()) {
        m_messages.tell(this, QString(), problem, MessageBoxes::Icon::Warning);
        return;
    }
    const QList<TaskRecord> before = m_tasks;
    ScheduleEdits::Rename(m_calendar, m_tasks, from, to);
    m_tasksChanged = m_tasksChanged || m_tasks != before;
    ShowCalendar();
}

void DaySchedulesDialog::OnDeleteSchedule()
{
    const QString name = SelectedSchedule();
    if (name.isEmpty())
        return;
    if (SameScheduleName(name, kNormalSchedule)) {
        m_messages.tell(this, QString(), tr("\"Normal\" is built in and cannot be deleted."),
                        MessageBoxes::Icon::Information);
        return;
    }
    if (const ScheduleEdits::Uses uses = ScheduleEdits::UsesOf(m_calendar, m_tasks, name); uses.any()) {
        const QString question = tr("\"%1\" is used by %2 task(s) and %3 weekday or dated entry(s). Delete "
                                    "it anyway? Its tasks then "
                                    "ring on Normal days (unless they belong to another schedule too), its "
                                    "weekdays run Normal and its "
                                    "dated entries are removed.")
                                     .arg(name)
                                     .arg(uses.tasks)
                                     .arg(uses.entries);
        if (m_messages.ask(this, tr("Delete schedule"), question, MessageBoxes::Icon::Question,
                           MessageBoxes::Answer::No) != MessageBoxes::Answer::Yes)
            return;
    }
    const QList<TaskRecord> before = m_tasks;
    ScheduleEdits::Delete(m_calendar, m_tasks, name);
    m_tasksChanged = m_tasksChanged || m_tasks != before;
    ShowCalendar();
}

void DaySchedulesDialog::OnWeekChanged()
{
    m_week->Read(m_calendar);
    ShowMonth();
}

bool DaySchedulesDialog::EntryFromFields(DatedSchedule* entry)
{
    const QString from = m_from->date().toString(Qt::ISODate);
    const QString to = m_isRange->isChecked() ? m_to->date().toString(Qt::ISODate) : from;
    if (to < from) {
        m_messages.tell(this, QString(),
                        tr("The range ends before it starts: %1 comes before %2.").arg(to, from),
                        MessageBoxes::Icon::Warning);
        return false;
    }
    *entry = ParseDatedSchedule(DatedKey(from, to), m_dateSchedule->currentText());
    return true;
}

void DaySchedulesDialog::OnAddDate()
{
    DatedSchedule entry;
    if (!EntryFromFields(&entry))
        return;
    m_calendar.dates.append(entry);
    ShowDates();
    m_dateList->setCurrentRow(m_dateList->count() - 1);
    m_dateHint->clear();
    ShowMonth();
}

void DaySchedulesDialog::OnChangeDate()
{
    const int row = m_dateList->currentRow();
    if (row < 0 || row >= m_calendar.dates.size()) {
        m_messages.tell(this, QString(), tr("Choose the entry to change in the list first."),
                        MessageBoxes::Icon::Information);
        return;
    }
    DatedSchedule entry;
    if (!EntryFromFields(&entry))
        return;
    m_calendar.dates[row] = entry;
    ShowDates();
    ShowMonth();
}

void DaySchedulesDialog::OnDeleteDate()
{
    const int row = m_dateList->currentRow();
    if (row < 0 || row >= m_calendar.dates.size())
        return;
    m_calendar.dates.removeAt(row);
    ShowDates();
    ShowMonth();
}

void DaySchedulesDialog::OnDateRow(int row)
{
    if (m_showing || row < 0 || row >= m_calendar.dates.size())
        return;
    const DatedSchedule& entry = m_calendar.dates.at(row);
    if (entry.from.isEmpty())
        return;
    m_from->setDate(QDate::fromString(entry.from, Qt::ISODate));
    m_isRange->setChecked(entry.from != entry.to);
    m_to->setDate(QDate::fromString(entry.to, Qt::ISODate));
    if (const int at = m_dateSchedule->findText(entry.schedule, Qt::MatchFixedString); at >= 0)
        m_dateSchedule->setCurrentIndex(at);
    m_month->setSelectedDate(QDate::fromString(entry.from, Qt::ISODate));
}

void DaySchedulesDialog::OnMonthClicked(const QDate& date)
{
    const QString text = date.toString(Qt::ISODate);
    const DaySchedule day = ScheduleOfDate(m_calendar, text);
    if (day.entry >= 0) {
        m_dateList->setCurrentRow(day.entry);
        m_dateHint->setText(tr("%1 runs %2, by the entry selected in the list.").arg(text, day.name));
        return;
    }
    m_from->setDate(date);
    m_isRange->setChecked(false);
    m_dateList->setCurrentRow(-1);
    m_dateHint->setText(
        tr("No entry covers %1 (it runs %2). Choose a schedule and press \"Add date\" to give it one.")
            .arg(text, day.name));
}

void DaySchedulesDialog::OnOK()
{
    m_week->Read(m_calendar);
    const SongIniSnapshot before = SongIniSnapshot::Take();
    if (m_tasksChanged && !ReportWrite(this, m_messages, m_stored.Save(m_tasks)))
        return;
    if (!ReportWrite(this, m_messages, SaveScheduleCalendar(m_calendar))) {
        // Tasks renamed without the calendar that names them would ring on no day.
        if (m_tasksChanged)
            ReportWrite(this, m_messages, before.Restore(m_stored));
        return;
    }
    accept();
}
