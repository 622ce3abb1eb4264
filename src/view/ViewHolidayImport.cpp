#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "schedule/Calendar.h"
#include "store/HolidayCalendar.h"
#include "store/Holidays.h"
#include "view/CVesperView.h"

#include <QDir>
#include <QListWidget>

namespace {

const QString kPickerCaption = QStringLiteral("Import holidays from a calendar file");
const QStringList kPickerFilters = {QStringLiteral("iCalendar files (*.ics)"),
                                    QStringLiteral("All files (*)")};

QString Count(int n, const char* one, const char* many)
{
    return QString::number(n) + u' ' + QString::fromLatin1(n == 1 ? one : many);
}

QString SummaryText(const HolidayMerge& merge, int timedEvents)
{
    QString text = QStringLiteral("Added ") + Count(merge.added, "date", "dates") + QStringLiteral(", ") +
                   Count(merge.alreadyListed, "was", "were") + QStringLiteral(" already listed");
    if (timedEvents > 0)
        text +=
            QStringLiteral("; ") + Count(timedEvents, "event", "events") +
            QString::fromLatin1(timedEvents == 1 ? " with a time of day was not a holiday and was left out"
                                                 : " with a time of day were not holidays and were left out");
    return text;
}

} // namespace

void CVesperView::OnImportHolidays()
{
    const QStringList files = m_services.pickers.openFiles(this, kPickerCaption, kPickerFilters);
    if (files.isEmpty())
        return;
    // Recurring holidays are taken for this year and the next.
    const int year =
        LeadingInt(MakeTickClock(std::chrono::system_clock::to_time_t(m_services.clock.now())).dateText);
    QStringList dates;
    int timedEvents = 0;
    for (const QString& file : files) {
        const CalendarHolidays read = ReadCalendarHolidaysFile(file, year);
        if (!read.error.isEmpty()) {
            m_services.messages.tell(this, QString(),
                                     QStringLiteral("%1 cannot be imported: %2. No holiday was added.")
                                         .arg(QDir::toNativeSeparators(file), read.error),
                                     MessageBoxes::Icon::Warning);
            return;
        }
        dates += read.dates;
        timedEvents += read.timedEvents;
    }
    const HolidayMerge merge = MergeHolidays(g_holidays, dates);
    if (merge.lines.size() > kMaxHolidays) {
        m_services.messages.tell(
            this, QString(),
            QStringLiteral("The holiday list would hold more than %1 dates. No holiday was added.")
                .arg(kMaxHolidays),
            MessageBoxes::Icon::Warning);
        return;
    }
    // Nothing new leaves date.ini as it stands, in its own order.
    if (merge.added > 0) {
        const WriteResult written = SaveHolidays(merge.lines);
        if (!written) {
            ReportFailedWrite(written);
            return;
        }
        m_holidayBox->clear();
        m_holidayBox->addItems(g_holidays);
    }
    m_services.log.Write(
        QStringLiteral("holidays imported from %1: added %2, already listed %3, timed events left out %4")
            .arg(files.join(QStringLiteral(", ")))
            .arg(merge.added)
            .arg(merge.alreadyListed)
            .arg(timedEvents));
    m_services.messages.tell(this, QString(), SummaryText(merge, timedEvents),
                             MessageBoxes::Icon::Information);
}
