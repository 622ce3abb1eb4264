#include "view/ScheduleCommands.h"

#include "editing/DaySchedulesDialog.h"
#include "editing/TaskCommands.h"
#include "playback/Playback.h"
#include "store/TaskStore.h"
#include "view/HolidayImport.h"
#include "view/SettingsPanel.h"
#include "view/TaskTablePanel.h"

namespace {
// A preview from the dialogs never sounds over a bell.
EntryPreview::BellOn BellsOf(const Playback& playback)
{
    return [&playback](const QString& output) { return playback.IsPlayingOn(output); };
}
} // namespace

ScheduleCommands::ScheduleCommands(QWidget& form, TaskTablePanel& table, SettingsPanel& settings,
                                   const ViewServices& services, const Playback& playback)
    : QObject(&form), m_form(form), m_table(table), m_settings(settings), m_services(services),
      m_playback(playback)
{
}

// The task commands live with the dialogs; the form hands them its table and seams.
void ScheduleCommands::OnAddTask()
{
    if (!m_editable)
        return;
    Editing::OnAddTask(&m_form, m_table, m_services.messages, m_services.pickers, m_services.clock,
                       m_services.outputs, m_daySchedules.names, BellsOf(m_playback));
}

void ScheduleCommands::OnModifyTask()
{
    if (!m_editable)
        return;
    Editing::OnModifyTask(&m_form, m_table, m_services.messages, m_services.pickers, m_services.clock,
                          m_services.outputs, m_daySchedules.names, BellsOf(m_playback));
}

void ScheduleCommands::OnDeleteTask()
{
    if (!m_editable)
        return;
    // The command removes the deleted record's row only once song.ini no longer holds it.
    m_table.SetRemovingStored(true);
    Editing::OnDeleteTask(&m_form, m_table, m_services.messages);
    m_table.SetRemovingStored(false);
}

void ScheduleCommands::OnModifyRecord(int record)
{
    if (m_table.PickRecord(record))
        OnModifyTask();
}

void ScheduleCommands::OnDaySchedules()
{
    DaySchedulesDialog dialog(m_daySchedules, ReadAllRows(), m_table.Stored(), m_services.messages, &m_form);
    if (dialog.exec() != QDialog::Accepted)
        return;
    ReplaceDaySchedules(dialog.Calendar());
    // A rename or a delete may have changed tasks' schedules: the table shows them.
    m_table.RefillAll();
}

void ScheduleCommands::OnImportHolidays()
{
    if (!m_editable)
        return;
    HolidayImport::Run(m_form, m_services.pickers, CalendarServices());
}

void ScheduleCommands::OnSubscribeCalendar()
{
    Subscriber().Subscribe();
}

void ScheduleCommands::StartSubscriptions()
{
    Subscriber().Start();
}

CalendarSubscriber& ScheduleCommands::Subscriber()
{
    if (!m_subscriber)
        m_subscriber = new CalendarSubscriber(CalendarServices(), &m_form);
    return *m_subscriber;
}

CalendarSubscriber::Services ScheduleCommands::CalendarServices()
{
    return {m_services.clock,
            m_services.messages,
            m_services.log,
            m_settings.Holidays(),
            [this] { ReplaceDaySchedules(LoadScheduleCalendar()); },
            [this] { m_settings.ShowHolidays(); },
            [this](const WriteResult& failed) { m_settings.ReportFailedWrite(failed); }};
}

void ScheduleCommands::ReplaceDaySchedules(const ScheduleCalendar& calendar)
{
    m_daySchedules = calendar;
    Q_EMIT DaySchedulesReplaced(&m_daySchedules);
}
