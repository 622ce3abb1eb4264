#include "app/CompositionRoot.h"

#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/ClockSync.h"
#include "platform/GstMediaEngine.h"
#include "platform/Journal.h"
#include "platform/LogindPower.h"
#include "platform/MasterVolume.h"
#include "platform/PulseOutputs.h"
#include "platform/QtDialogs.h"
#include "platform/RunCounts.h"
#include "platform/ScreenSaverInhibitor.h"
#include "platform/ServiceNotifier.h"
#include "platform/SessionAutostart.h"
#include "platform/XdgShell.h"
#include "store/AppFolder.h"
#include "view/ViewServices.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QStandardPaths>

CompositionRoot::CompositionRoot()
    : m_clock(std::make_unique<SystemClock>()), m_messages(std::make_unique<QtMessageBoxes>()),
      m_pickers(std::make_unique<QtFilePickers>()), m_mixer(MasterVolume::forThisComputer()),
      m_power(std::make_unique<LogindPower>(QDBusConnection::systemBus())),
      m_screenSaver(
          std::make_unique<ScreenSaverInhibitor>(QDBusConnection::sessionBus(), QStringLiteral("Tocsin"),
                                                 QStringLiteral("Timed playback over the loudspeakers"))),
      m_shell(std::make_unique<XdgShell>()),
      m_media(std::make_unique<GstMediaEngine>(GstMediaEngine::DefaultAudioSink(),
                                               GstMediaEngine::DefaultVideoSink())),
      m_log(std::make_unique<AsRunLog>(*m_clock, AppFile(QStringLiteral("tocsin.log")))),
      m_outputs(std::make_unique<PulseOutputs>()), m_notifier(std::make_unique<ServiceNotifier>()),
      m_autostart(std::make_unique<SessionAutostart>(SessionAutostart::ForThisSession(
          QCoreApplication::applicationFilePath(),
          QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
          qEnvironmentVariable("XDG_RUNTIME_DIR"),
          // Installed beside the program's prefix: /usr/bin/tocsin -> /usr/lib/systemd/user.
          QDir::cleanPath(QCoreApplication::applicationDirPath() +
                          QStringLiteral("/../lib/systemd/user/tocsin.service"))))),
      m_clockSync(std::make_unique<ClockSyncWatch>(QDBusConnection::systemBus(), *m_clock, m_log.get())),
      m_counts(std::make_unique<RunCounts>(*m_clock))
{
    m_log->OnEvent([counts = m_counts.get()](const QString& event) { counts->Follow(event); });
    if (SystemdJournal::RunningUnderSystemd()) {
        m_journal = std::make_unique<SystemdJournal>();
        m_journalFollower = std::make_unique<JournalFollower>(*m_journal);
        m_log->OnEvent([journal = m_journalFollower.get()](const QString& event) { journal->Follow(event); });
    }
}

CompositionRoot::~CompositionRoot() = default;

ViewServices CompositionRoot::Services()
{
    return ViewServices{*m_clock,       *m_messages, *m_pickers, *m_mixer, *m_power,
                        *m_screenSaver, *m_shell,    *m_media,   *m_log,   m_outputs.get()};
}

MessageBoxes& CompositionRoot::Messages()
{
    return *m_messages;
}

Shell& CompositionRoot::DesktopShell()
{
    return *m_shell;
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

ServiceNotifier& CompositionRoot::Notifier()
{
    return *m_notifier;
}

void CompositionRoot::ReleaseAtExit()
{
    m_screenSaver->release();
}
