#include "app/FrameWiring.h"

#include "app/AboutDialog.h"
#include "app/Commands.h"
#include "app/HelpCommands.h"
#include "app/MainWindow.h"
#include "app/SchedulingHost.h"
#include "app/TrayController.h"
#include "editing/TaskCommands.h"
#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/MediaEngine.h"
#include "platform/TimeFormat.h"
#include "schedule/TimerHost.h"
#include "store/AppFolder.h"
#include "view/Backup.h"
#include "view/FailureNotice.h"
#include "view/MainForm.h"
#include "view/TodaySchedule.h"
#include "view/ViewServices.h"

#include <QAction>
#include <QCoreApplication>
#include <QPointer>

namespace {
// The status bar's second pane says which bell rings next.
constexpr int kNextBellPane = 1;
constexpr int kFailurePane = 0;
} // namespace

TodaySchedule& WireCommands(MainWindow& frame, MainForm& view, const ViewServices& services,
                            SchedulingHost& scheduling, const Settings& settings)
{
    auto on = [&frame](int id, auto&& handler) {
        QObject::connect(frame.Action(id), &QAction::triggered, &frame, handler);
    };
    on(Command::AddTask, [&view] { view.Commands().OnAddTask(); });
    on(Command::ModifyTask, [&view] { view.Commands().OnModifyTask(); });
    on(Command::DeleteTask, [&view] { view.Commands().OnDeleteTask(); });
    TaskTablePanel& table = view.Table();
    on(Command::DeleteRow, [&table] { Editing::OnDeleteRowOnly(table); });
    on(Command::RingNow, [&view] { view.OnRingNow(); });
    on(Command::ShowToday, [&table] { table.Show(TaskFilter::Today); });
    on(Command::ShowWeek, [&table] { table.Show(TaskFilter::Week); });
    on(Command::ShowMonth, [&table] { table.Show(TaskFilter::Month); });
    on(Command::ShowAll, [&table] { table.Show(TaskFilter::All); });
    QObject::connect(&table, &TaskTablePanel::FilterShown, &frame, [&frame](TaskFilter filter) {
        const int ids[] = {Command::ShowAll, Command::ShowToday, Command::ShowWeek, Command::ShowMonth};
        frame.Action(ids[static_cast<int>(filter)])->setChecked(true);
    });
    on(Command::Email, [] {});
    Shell& shell = services.shell;
    MessageBoxes& messages = services.messages;
    FilePickers& pickers = services.pickers;
    on(Command::HomePage, [&shell] { OnHomePage(shell); });
    on(Command::Help,
       [&shell, &frame] { OnHelp(shell, AppFolder(), QCoreApplication::applicationDirPath(), &frame); });
    on(Command::About, [&frame, &shell, &messages] {
        AboutDialog about(shell, messages, &frame);
        about.exec();
    });
    on(Command::Backup, [&view, &messages, &pickers] { Backup::OnBackup(&view, messages, pickers); });
    on(Command::Import, [&view, &messages, &pickers] {
        Backup::OnImport(&view, messages, pickers, [&view] { Q_EMIT view.BackupImported(); });
    });
    on(Command::ImportHolidays, [&view] { view.Commands().OnImportHolidays(); });
    on(Command::SubscribeCalendar, [&view] { view.Commands().OnSubscribeCalendar(); });
    on(Command::DaySchedules, [&view] { view.Commands().OnDaySchedules(); });
    auto* today = new TodaySchedule(view, scheduling.Timers(), scheduling.Playback(), settings, services,
                                    *frame.StatusPane(kNextBellPane), frame);
    on(Command::TodaySchedule, [today] { today->OnOpen(); });
    QObject::connect(today, &TodaySchedule::BellNear, &services.media, &MediaEngine::Prepare);

    // A bell that went wrong shows in the first pane and on the tray icon until seen or the day ends.
    TrayController* tray = frame.Tray();
    auto* failures = new FailureNotice(
        *frame.StatusPane(kFailurePane), [tray](const QString& text) { tray->ShowWarning(text); }, &frame);
    // The log outlives the window: a line written after it has gone reaches nobody.
    services.log.OnEvent(
        [watch = QPointer<FailureNotice>(failures), &clock = services.clock](const QString& event) {
            if (!watch)
                return;
            const std::time_t now = std::chrono::system_clock::to_time_t(clock.now());
            watch->OnLogLine(FormatLocalTime(now, "%Y-%m-%d %H:%M:%S") + QLatin1Char(' ') + event);
        });
    QObject::connect(&scheduling.Timers(), &TimerHost::Timer, failures,
                     [failures](TimerId, const TickClock& tick) { failures->OnDay(tick.dateText); });
    return *today;
}
