#include "view/TodaySchedule.h"

#include "controls/DayTimelineWidget.h"
#include "platform/AsRunLog.h"
#include "platform/AsRunReadBack.h"
#include "platform/MessageBoxes.h"
#include "playback/Playback.h"
#include "playback/TaskPlayback.h"
#include "schedule/LocalSeconds.h"
#include "schedule/Outputs.h"
#include "schedule/TimerHost.h"
#include "store/Holidays.h"
#include "store/Playlist.h"
#include "store/Settings.h"
#include "view/DayHeading.h"
#include "view/MainForm.h"
#include "view/TodayExport.h"
#include "view/TodayScheduleDialog.h"

#include <QFileInfo>
#include <QLabel>
#include <QPrinter>

namespace {

// Far enough ahead that the media framework is loaded (half a second on a new account) long before
// the bell, with a plan made every minute; near enough that a computer with a few bells a day does
// not hold it from start-up on.
constexpr int kBellNear = 5 * 60;

} // namespace

DayInputs TodayInputs(const Settings& settings, const HolidayStore& holidays, const Playback& playback,
                      const AsRunLog& log, const ScheduleCalendar* calendar, const QString& nowText)
{
    DayInputs in;
    in.nowText = nowText;
    for (int i = 0; i < static_cast<int>(in.boxes.size()); ++i)
        in.boxes[static_cast<std::size_t>(i)] = settings.WeekdayOff(i);
    in.holidays = holidays.Dates();
    in.shutdownTime = settings.ShutdownTime();
    in.shutdownBox = settings.IsChecked(Settings::Box::Shutdown);
    for (const QString& output : QStringList{QString()} + playback.OutputsPlayed())
        if (playback.IsPlayingOn(output))
            in.playing.insert(output, playback.PlaybackOn(output)->TaskName());
    in.events = ReadTodaysEvents(log.Path(), nowText.left(10));
    in.playlist = [](const QString& name) { return CheckPlaylist(name); };
    in.calendar = calendar;
    // As the starts will find it: a task on an output the server does not list plays nowhere.
    in.outputAvailable = [listed = playback.ListedOutputs()](const QString& output) {
        return OutputListed(output, listed);
    };
    return in;
}

TodaySchedule::TodaySchedule(MainForm& view, TimerHost& timers, Playback& playback, const Settings& settings,
                             const ViewServices& services, QLabel& nextPane, QWidget& windowParent)
    : QObject(&windowParent), m_view(view), m_playback(playback), m_settings(settings), m_log(services.log),
      m_services(services), m_nextPane(nextPane), m_windowParent(windowParent)
{
    connect(&timers, &TimerHost::Timer, this, &TodaySchedule::OnTimer);
}

bool TodaySchedule::DefaultPlaying() const
{
    return m_playback.IsPlayingOn(QString());
}

TodaySchedule::~TodaySchedule() = default;

void TodaySchedule::OnOpen()
{
    if (!m_window) {
        m_window = new TodayScheduleDialog(&m_windowParent);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_window, &TodayScheduleDialog::ModifyRequested, this, &TodaySchedule::OnModifyRequested);
        connect(m_window, &TodayScheduleDialog::StopRequested, this, &TodaySchedule::OnStopRequested);
        connect(m_window, &TodayScheduleDialog::RingRequested, this, &TodaySchedule::OnRingRequested);
        connect(m_window, &TodayScheduleDialog::DayChosen, this, &TodaySchedule::OnDayChosen);
        connect(m_window, &TodayScheduleDialog::PrintRequested, this, &TodaySchedule::OnPrint);
        connect(m_window, &TodayScheduleDialog::ExportRequested, this, &TodaySchedule::OnExport);
        m_day = {};
        if (!m_now.isEmpty())
            Replan(m_now);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

void TodaySchedule::OnTimer(TimerId id, const TickClock& tick)
{
    if (id != TimerId::ResumeCheck) // the last of the second's checks
        return;
    NoteEvaluated(tick);
    m_now = tick.dateTimeText;
    const bool playing = DefaultPlaying();
    const bool due = m_plannedAt != m_now.left(16) || playing != m_playing ||
                     (!m_nextDue.isEmpty() && m_now >= m_nextDue) ||
                     QFileInfo(m_log.Path()).size() != m_logSize || m_view.DaySchedules() != m_calendarSeen;
    if (due)
        Replan(m_now);
    else if (m_window && (!m_day.isValid() || m_day.toString(Qt::ISODate) == tick.dateText))
        m_window->ShowNow(WallSecond(tick.timeText));
}

void TodaySchedule::NoteEvaluated(const TickClock& tick)
{
    constexpr qsizetype kStretchesKept = 100; // a clock that jumps all day keeps the latest
    const bool sameDay = !m_evaluated.isEmpty() && m_evaluated.last().second.left(10) == tick.dateText;
    if (!sameDay)
        m_evaluated.clear();
    const bool next =
        sameDay && SecondOfLocalText(m_evaluated.last().second) + 1 == SecondOfLocalText(tick.dateTimeText);
    if (next)
        m_evaluated.last().second = tick.dateTimeText;
    else
        m_evaluated.append({tick.dateTimeText, tick.dateTimeText});
    if (m_evaluated.size() > kStretchesKept)
        m_evaluated.removeFirst();
}

void TodaySchedule::Replan(const QString& nowText)
{
    m_plannedAt = nowText.left(16);
    m_playing = DefaultPlaying();
    m_logSize = QFileInfo(m_log.Path()).size();
    DayInputs in =
        TodayInputs(m_settings, m_view.Holidays(), m_playback, m_log, &m_view.DaySchedules(), nowText);
    in.evaluated = m_evaluated;
    m_plan = PlanDay(m_view.Tasks().Rows(), in);
    m_nextDue.clear();
    if (m_plan.next >= 0) {
        m_nextDue = m_plan.dateText + u' ' + ClockText(m_plan.bars.at(m_plan.next).start);
    }
    m_calendarSeen = m_view.DaySchedules();
    QStringList pane{DayHeading::TodayText(m_plan), NextBellText(m_plan)};
    pane.removeAll(QString());
    m_nextPane.setText(pane.join(QStringLiteral("   ")));
    if (BellWithin(m_plan, WallSecond(nowText), kBellNear))
        Q_EMIT BellNear();
    if (m_window)
        ShowWindow(nowText);
}

void TodaySchedule::ShowWindow(const QString& nowText)
{
    const QDate today = QDate::fromString(nowText.left(10), Qt::ISODate);
    m_window->ShowOutputs(m_playback.ListedOutputs());
    if (!m_day.isValid() || m_day == today) {
        m_shown = m_plan;
        m_shownIsToday = true;
        m_window->ShowDay(today);
        m_window->ShowPlan(m_plan);
        m_window->ShowNow(WallSecond(nowText));
        return;
    }
    // Another day as it will run (or would have run) from its first second; only today's log
    // is read back, so nothing of that day is known as done.
    DayInputs in = m_view.TodayInputs(m_day.toString(Qt::ISODate) + QStringLiteral(" 00:00:00"));
    in.events.clear();
    in.playing.clear();
    in.anotherDay = true;
    m_shown = PlanDay(m_view.Tasks().Rows(), in);
    m_shownIsToday = false;
    m_window->ShowDay(m_day);
    m_window->ShowPlan(m_shown, false);
    m_window->ShowNow(-1);
}

void TodaySchedule::OnExport()
{
    if (!m_window)
        return;
    const QString path =
        m_services.pickers.saveFile(m_window, tr("Export the day"), TodayExport::CsvFileName(m_shown),
                                    {tr("CSV files (*.csv)"), tr("All files (*)")});
    if (path.isEmpty())
        return;
    const WriteResult written =
        TodayExport::SaveCsv(path, TodayExport::RowsOf(m_shown, m_playback.ListedOutputs()));
    if (!written)
        m_services.messages.tell(m_window, QString(), written.message, MessageBoxes::Icon::Critical);
}

void TodaySchedule::OnPrint()
{
    if (!m_window)
        return;
    QPrinter printer;
    printer.setPageOrientation(QPageLayout::Landscape); // the day is wide
    printer.setDocName(DayHeading::Of(m_shown, m_shownIsToday));
    if (!m_services.pickers.choosePrinter(m_window, printer))
        return;
    TodayExport::Print(printer, DayHeading::Of(m_shown, m_shownIsToday),
                       DayHeading::Summary(m_shown, m_shownIsToday), m_window->Timeline()->grab().toImage(),
                       TodayExport::RowsOf(m_shown, m_playback.ListedOutputs()));
}

void TodaySchedule::OnDayChosen(const QDate& day)
{
    m_day = day;
    if (m_window && !m_now.isEmpty())
        ShowWindow(m_now);
}

void TodaySchedule::OnStopRequested(const QString& output)
{
    m_playback.StopByUserOn(output);
    if (!m_now.isEmpty())
        Replan(m_now);
}

void TodaySchedule::OnRingRequested(int slot)
{
    m_view.RingOnItsOutput(slot);
    if (!m_now.isEmpty())
        Replan(m_now);
}

void TodaySchedule::OnModifyRequested(int slot)
{
    m_view.Commands().OnModifyRecord(slot);
    // The table may have changed under the plan.
    if (!m_now.isEmpty())
        Replan(m_now);
}
