#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "schedule/Calendar.h"
#include "store/CalendarImport.h"
#include "store/Holidays.h"
#include "view/CVesperView.h"

#include <QDir>
#include <QListWidget>
#include <QProgressDialog>
#include <QTimer>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// A quick file shows no progress window at all.
constexpr auto kProgressDelay = 400ms;

QString SummaryText(const HolidayMerge& merge, int timedEvents)
{
    QString text =
        (merge.added == 1 ? CVesperView::tr("Added 1 date")
                          : CVesperView::tr("Added %1 dates").arg(merge.added)) +
        (merge.alreadyListed == 1 ? CVesperView::tr(", 1 was already listed")
                                  : CVesperView::tr(", %1 were already listed").arg(merge.alreadyListed));
    if (timedEvents == 1)
        text += CVesperView::tr("; 1 event with a time of day was not a holiday and was left out");
    else if (timedEvents > 1)
        text += CVesperView::tr("; %1 events with a time of day were not holidays and were left out")
                    .arg(timedEvents);
    return text;
}

} // namespace

void CVesperView::OnImportHolidays()
{
    if (findChild<CalendarImport*>() != nullptr)
        return; // one import at a time
    const QStringList files =
        m_services.pickers.openFiles(this, tr("Import holidays from a calendar file"),
                                     {tr("iCalendar files (*.ics)"), tr("All files (*)")});
    if (files.isEmpty())
        return;
    // Recurring holidays are taken for this year and the next.
    const int year =
        LeadingInt(MakeTickClock(std::chrono::system_clock::to_time_t(m_services.clock.now())).dateText);
    auto* import = new CalendarImport(files, year, this);
    auto* progress = new QProgressDialog(tr("Reading the calendar…"), tr("Cancel"), 0, 0, this);
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    progress->hide();
    QTimer::singleShot(kProgressDelay, progress, [import, progress] {
        if (import->IsRunning())
            progress->show();
    });
    connect(progress, &QProgressDialog::canceled, import, &CalendarImport::Cancel);
    connect(import, &CalendarImport::Finished, this,
            [this, import, progress, files](const CalendarImportResult& read) {
                progress->deleteLater();
                import->deleteLater();
                if (read.cancelled)
                    return;
                if (!read.error.isEmpty()) {
                    m_services.messages.tell(this, QString(),
                                             tr("%1 cannot be imported: %2. No holiday was added.")
                                                 .arg(QDir::toNativeSeparators(read.failedFile), read.error),
                                             MessageBoxes::Icon::Warning);
                    return;
                }
                const HolidayMerge merge = MergeHolidays(g_holidays, CalendarDates(read.events));
                if (merge.lines.size() > kMaxHolidays) {
                    m_services.messages.tell(
                        this, QString(),
                        tr("The holiday list would hold more than %1 dates. No holiday was added.")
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
                const int timed = static_cast<int>(read.timedEvents.size());
                m_services.log.Write(
                    QStringLiteral(
                        "holidays imported from %1: added %2, already listed %3, timed events left out %4")
                        .arg(files.join(QStringLiteral(", ")))
                        .arg(merge.added)
                        .arg(merge.alreadyListed)
                        .arg(timed));
                m_services.messages.tell(this, QString(), SummaryText(merge, timed),
                                         MessageBoxes::Icon::Information);
            });
    import->Start();
}
