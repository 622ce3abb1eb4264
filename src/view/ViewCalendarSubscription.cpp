#include "store/DaySchedules.h"
#include "store/Holidays.h"
#include "view/CalendarSubscriber.h"
#include "view/MainForm.h"

#include <QListWidget>

void MainForm::OnSubscribeCalendar()
{
    CalendarSubscriptions().Subscribe();
}

CalendarSubscriber& MainForm::CalendarSubscriptions()
{
    if (auto* made = findChild<CalendarSubscriber*>(QString(), Qt::FindDirectChildrenOnly))
        return *made;
    return *new CalendarSubscriber(
        {m_services.clock, m_services.messages, m_services.log,
         [this] { ReplaceDaySchedules(LoadScheduleCalendar()); }, [this] { m_settingsPanel->ShowHolidays(); },
         [this](const WriteResult& failed) { m_settingsPanel->ReportFailedWrite(failed); }},
        this);
}
