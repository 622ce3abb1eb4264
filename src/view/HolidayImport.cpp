#include "view/HolidayImport.h"

#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "schedule/Calendar.h"
#include "store/CalendarImport.h"
#include "store/DaySchedules.h"
#include "store/Holidays.h"
#include "store/ImportedSchedules.h"
#include "view/CalendarPreviewDialog.h"

#include <QDir>
#include <QListWidget>
#include <QProgressDialog>
#include <QTimer>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// A quick file shows no progress window at all.
constexpr auto kProgressDelay = 400ms;

QString SummaryText(const HolidayMerge& merge, int scheduleDays, int timedEvents)
{
    QString text =
        (merge.added == 1 ? HolidayImport::tr("Added 1 date")
                          : HolidayImport::tr("Added %1 dates").arg(merge.added)) +
        (merge.alreadyListed == 1 ? HolidayImport::tr(", 1 was already listed")
                                  : HolidayImport::tr(", %1 were already listed").arg(merge.alreadyListed));
    if (scheduleDays == 1)
        text += HolidayImport::tr("; 1 day goes to a day schedule");
    else if (scheduleDays > 1)
        text += HolidayImport::tr("; %1 days go to day schedules").arg(scheduleDays);
    if (timedEvents == 1)
        text += HolidayImport::tr("; 1 event with a time of day was not a holiday and was left out");
    else if (timedEvents > 1)
        text += HolidayImport::tr("; %1 events with a time of day were not holidays and were left out")
                    .arg(timedEvents);
    return text;
}

int DaysOf(const QList<ScheduleDays>& runs)
{
    qint64 days = 0;
    for (const ScheduleDays& run : runs)
        days += run.from.daysTo(run.to) + 1;
    return static_cast<int>(days);
}

} // namespace

void HolidayImport::Run(QWidget& window, FilePickers& pickers, const CalendarSubscriber::Services& services)
{
    if (window.findChild<CalendarImport*>() != nullptr ||
        window.findChild<CalendarPreviewDialog*>() != nullptr)
        return; // one import at a time
    const QStringList files = pickers.openFiles(&window, tr("Import holidays from a calendar file"),
                                                {tr("iCalendar files (*.ics)"), tr("All files (*)")});
    if (files.isEmpty())
        return;
    const QDate today = QDate::fromString(
        MakeTickClock(std::chrono::system_clock::to_time_t(services.clock.now())).dateText, Qt::ISODate);
    // Recurring holidays are taken for this year and the next.
    auto* import = new CalendarImport(files, today.year(), &window);
    auto* progress = new QProgressDialog(tr("Reading the calendar…"), tr("Cancel"), 0, 0, &window);
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoClose(false);
    progress->setAutoReset(false);
    progress->setMinimumDuration(0);
    progress->hide();
    QTimer::singleShot(kProgressDelay, progress, [import, progress] {
        if (import->IsRunning())
            progress->show();
    });
    QObject::connect(progress, &QProgressDialog::canceled, import, &CalendarImport::Cancel);

    // Saves what the choices give: date.ini and schedules.ini, each once, and says what happened.
    const auto save = [&window, services, files](const CalendarImportResult& read,
                                                 const QList<CalendarChoice>& choices) {
        const CalendarOutcome outcome = ApplyCalendarChoices(read.events, choices);
        const HolidayMerge merge = MergeHolidays(services.holidays.Dates(), outcome.holidays);
        if (merge.lines.size() > kMaxHolidays) {
            services.messages.tell(
                &window, QString(),
                tr("The holiday list would hold more than %1 dates. No holiday was added.").arg(kMaxHolidays),
                MessageBoxes::Icon::Warning);
            return;
        }
        // Nothing new leaves date.ini as it stands, in its own order.
        if (merge.added > 0) {
            const WriteResult written = services.holidays.Save(merge.lines);
            if (!written) {
                services.writeFailed(written);
                return;
            }
            services.holidaysChanged();
        }
        if (!outcome.schedules.isEmpty()) {
            const WriteResult written = SaveImportedScheduleDays(outcome.schedules);
            if (!written) {
                services.writeFailed(written);
                return;
            }
            services.schedulesChanged();
        }
        const int timed = static_cast<int>(read.timedEvents.size());
        const int scheduleDays = DaysOf(outcome.schedules);
        services.log.Write(QStringLiteral("holidays imported from %1: added %2, already listed %3, "
                                          "to day schedules %4, timed events left out %5")
                               .arg(files.join(QStringLiteral(", ")))
                               .arg(merge.added)
                               .arg(merge.alreadyListed)
                               .arg(scheduleDays)
                               .arg(timed));
        services.messages.tell(&window, QString(), SummaryText(merge, scheduleDays, timed),
                               MessageBoxes::Icon::Information);
    };

    QObject::connect(
        import, &CalendarImport::Finished, &window,
        [&window, services, import, progress, today, save](const CalendarImportResult& read) {
            progress->deleteLater();
            import->deleteLater();
            if (read.cancelled)
                return;
            if (!read.error.isEmpty()) {
                services.messages.tell(&window, QString(),
                                       tr("%1 cannot be imported: %2. No holiday was added.")
                                           .arg(QDir::toNativeSeparators(read.failedFile), read.error),
                                       MessageBoxes::Icon::Warning);
                return;
            }
            if (read.events.isEmpty()) {
                save(read, {});
                return;
            }
            auto* preview = new CalendarPreviewDialog(
                {read.events, read.timedEvents, ImportScheduleNames(), services.holidays.Dates(), today, {}},
                &window);
            preview->setAttribute(Qt::WA_DeleteOnClose);
            preview->setWindowModality(Qt::WindowModal);
            QObject::connect(preview, &QDialog::accepted, &window,
                             [preview, read, save] { save(read, preview->Choices()); });
            preview->open();
        });
    import->Start();
}
