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
    const auto holidaysChanged = [this] {
        m_holidayBox->clear();
        m_holidayBox->addItems(m_holidays.Dates());
    };
    return *new CalendarSubscriber({m_services.clock, m_services.messages, m_services.log, m_holidays,
                                    [this] { ReplaceDaySchedules(LoadScheduleCalendar()); }, holidaysChanged,
                                    [this](const WriteResult& failed) { ReportFailedWrite(failed); }},
                                   this);
}
