#include "app/DataFollower.h"

#include "view/MainForm.h"
#include "view/SettingsPanel.h"
#include "view/TaskTablePanel.h"

DataFollower::DataFollower(QString folder, MainForm& view, Settings& settings, TaskStore& tasks,
                           HolidayStore& holidays, AsRunLog& log, MessageBoxes& messages,
                           DataWatch::Millis now, QObject* parent)
    : QObject(parent), m_watch(std::move(folder), std::move(now)),
      m_reload(
          settings, tasks, holidays, log,
          DataReload::DaySchedulesInForce{
              [&view]() -> const ScheduleCalendar& { return view.DaySchedules(); },
              [&view](const ScheduleCalendar& calendar) { view.Commands().ReplaceDaySchedules(calendar); }}),
      m_refusalBox(messages)
{
    connect(&m_watch, &DataWatch::Changed, &m_reload, &DataReload::Reload);
    connect(&m_reload, &DataReload::TasksReplaced, &view.Table(), &TaskTablePanel::ShowStored);
    connect(&m_reload, &DataReload::HolidaysReplaced, &view.SettingsArea(), &SettingsPanel::ShowHolidays);
    connect(&m_reload, &DataReload::SettingsReplaced, &view.SettingsArea(),
            &SettingsPanel::ShowSettingsInForce);
    // From the event loop: the box is modal, and the look at the folder that found the file must
    // not wait inside it.
    connect(
        &m_reload, &DataReload::Refused, &view,
        [this, &view](const QString& text) {
            m_refusalBox.Tell(&view, QString(), text, MessageBoxes::Icon::Warning);
        },
        Qt::QueuedConnection);
    // Before the import's message, so that the next edit already works on what was imported.
    connect(&view, &MainForm::BackupImported, &m_reload, &DataReload::ReloadAll);
}

void DataFollower::Start()
{
    m_watch.Start();
}
