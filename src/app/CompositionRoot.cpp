#include "app/CompositionRoot.h"

#include "app/SchedulingHost.h"
#include "platform/AsRunLog.h"
#include "platform/BusLink.h"
#include "platform/BusProbe.h"
#include "platform/Clock.h"
#include "platform/ClockSync.h"
#include "platform/GstMediaEngine.h"
#include "platform/Journal.h"
#include "platform/LogindPower.h"
#include "platform/MasterVolume.h"
#include "platform/MixerWorker.h"
#include "platform/PulseOutputs.h"
#include "platform/QtDialogs.h"
#include "platform/RunCounts.h"
#include "platform/ScreenSaverInhibitor.h"
#include "platform/ServiceNotifier.h"
#include "platform/SessionAutostart.h"
#include "platform/XdgShell.h"
#include "store/AppFolder.h"
#include "store/Holidays.h"
#include "store/Settings.h"
#include "store/TaskStore.h"
#include "view/ViewServices.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QStandardPaths>

namespace {
// A connection by a name that is never connected: calls on it fail at once, until a link answers.
QDBusConnection NoBus()
{
    return QDBusConnection(QStringLiteral("tocsin-no-bus"));
}
} // namespace

CompositionRoot::CompositionRoot(const QString& sessionBus)
    : m_clock(std::make_unique<SystemClock>()), m_messages(std::make_unique<QtMessageBoxes>()),
      m_pickers(std::make_unique<QtFilePickers>()), m_power(std::make_unique<LogindPower>(NoBus())),
      m_screenSaver(std::make_unique<ScreenSaverInhibitor>(
          NoBus(), QStringLiteral("Tocsin"), QStringLiteral("Timed playback over the loudspeakers"))),
      m_shell(std::make_unique<XdgShell>()),
      m_media(std::make_unique<GstMediaEngine>(GstMediaEngine::DefaultAudioSink(),
                                               GstMediaEngine::DefaultVideoSink())),
      m_log(std::make_unique<AsRunLog>(*m_clock, AppFile(QStringLiteral("tocsin.log")))),
      m_outputs(std::make_unique<PulseOutputs>(QString(), m_log.get())),
      m_notifier(std::make_unique<ServiceNotifier>()),
      m_autostart(std::make_unique<SessionAutostart>(SessionAutostart::ForThisSession(
          QCoreApplication::applicationFilePath(),
          QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
          qEnvironmentVariable("XDG_RUNTIME_DIR"),
          // Installed beside the program's prefix: /usr/bin/tocsin -> /usr/lib/systemd/user.
          QDir::cleanPath(QCoreApplication::applicationDirPath() +
                          QStringLiteral("/../lib/systemd/user/tocsin.service"))))),
      m_clockSync(std::make_unique<ClockSyncWatch>(NoBus(), *m_clock, m_log.get())),
      m_counts(std::make_unique<RunCounts>(*m_clock))
{
    // Its calls run on a worker: a hung sound server costs the UI thread nothing.
    m_mixer = std::make_unique<MixerWorker>(MasterVolume::forThisComputer(), QString(), m_log.get());
    m_log->OnEvent([counts = m_counts.get()](const QString& event) { counts->Follow(event); });
    if (SystemdJournal::RunningUnderSystemd()) {
        m_journal = std::make_unique<SystemdJournal>();
        m_journalFollower = std::make_unique<JournalFollower>(*m_journal);
        m_log->OnEvent([journal = m_journalFollower.get()](const QString& event) { journal->Follow(event); });
    }
    m_settings = std::make_unique<Settings>();
    m_tasks = std::make_unique<TaskStore>();
    m_holidays = std::make_unique<HolidayStore>();
    m_scheduling =
        std::make_unique<SchedulingHost>(Services(), m_tasks->Rows(), m_holidays->Dates(), *m_settings);
    LinkBuses(sessionBus);
}

// Made on workers, so that a bus that accepts and never answers costs no bell; whatever uses a
// bus before it is known waits for it, or is told it is not there.
void CompositionRoot::LinkBuses(const QString& sessionBus)
{
    m_systemBus = std::make_unique<BusLink>(SystemBusAddress(), QStringLiteral("tocsin-system"));
    LogindPower* power = m_power.get();
    AsRunLog* log = m_log.get();
    power->WaitForBus();
    QObject::connect(m_systemBus.get(), &BusLink::Connected, power,
                     [power, log](const QDBusConnection& bus, bool late) {
                         power->SetBus(bus);
                         if (late)
                             log->Write(QStringLiteral("system bus answered: power-off possible again"));
                     });
    QObject::connect(m_systemBus.get(), &BusLink::Unavailable, power, [power, log](const QString& why) {
        power->BusUnavailable();
        log->Write(QStringLiteral("system bus did not answer (%1): no power-off until it does").arg(why));
    });
    ClockSyncWatch* clockSync = m_clockSync.get();
    QObject::connect(m_systemBus.get(), &BusLink::Connected, clockSync,
                     [clockSync](const QDBusConnection& bus) { clockSync->SetBus(bus); });
    m_sessionBus = std::make_unique<BusLink>(sessionBus, QStringLiteral("tocsin-session"));
    ScreenSaverInhibitor* screenSaver = m_screenSaver.get();
    QObject::connect(m_sessionBus.get(), &BusLink::Connected, screenSaver,
                     [screenSaver, log](const QDBusConnection& bus, bool late) {
                         screenSaver->SetBus(bus);
                         if (late)
                             log->Write(
                                 QStringLiteral("session bus answered: the screen saver is held off again"));
                     });
    QObject::connect(m_sessionBus.get(), &BusLink::Unavailable, screenSaver, [log](const QString& why) {
        log->Write(
            QStringLiteral("session bus did not answer (%1): the screen saver is not held off until it does")
                .arg(why));
    });
    m_systemBus->Start();
    m_sessionBus->Start();
}

CompositionRoot::~CompositionRoot() = default;

Settings& CompositionRoot::StoredSettings()
{
    return *m_settings;
}

TaskStore& CompositionRoot::Tasks()
{
    return *m_tasks;
}

HolidayStore& CompositionRoot::Holidays()
{
    return *m_holidays;
}

SchedulingHost& CompositionRoot::Scheduling()
{
    return *m_scheduling;
}

ViewServices CompositionRoot::Services()
{
    return ViewServices{*m_clock,       *m_messages, *m_pickers, *m_mixer, *m_power,
                        *m_screenSaver, *m_shell,    *m_media,   *m_log,   m_outputs.get()};
}

MessageBoxes& CompositionRoot::Messages()
{
    return *m_messages;
}

SessionAutostart& CompositionRoot::Autostart()
{
    return *m_autostart;
}

AsRunLog& CompositionRoot::Log()
{
    return *m_log;
}

const Clock& CompositionRoot::WallClock() const
{
    return *m_clock;
}

ClockSyncWatch& CompositionRoot::ClockSync()
{
    return *m_clockSync;
}

const RunCounts& CompositionRoot::Counts() const
{
    return *m_counts;
}

BusLink& CompositionRoot::SessionBus()
{
    return *m_sessionBus;
}

ServiceNotifier& CompositionRoot::Notifier()
{
    return *m_notifier;
}

void CompositionRoot::ReleaseAtExit()
{
    m_screenSaver->release();
}
