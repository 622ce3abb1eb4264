#pragma once

#include <memory>

class AsRunLog;
class BusLink;
class LogindPower;
class QString;
class ScreenSaverInhibitor;
class Clock;
class ClockSyncWatch;
class JournalFollower;
class JournalSink;
class RunCounts;
class FilePickers;
class HolidayStore;
class MediaEngine;
class MessageBoxes;
class Mixer;
class Power;
class SchedulingHost;
class ScreenSaver;
class ServiceNotifier;
class SessionAutostart;
class Settings;
class Shell;
class SoundOutputs;
class TaskStore;
struct ViewServices;

// The one place where the real platform adapters are chosen and built, with the objects that
// outlive every window: the stored settings and the scheduling host. Tests build their fakes
// instead; the real power-off adapter exists only here.
class CompositionRoot {
public:
    // sessionBus: the session bus's address as this process found it (see SessionBusAddress).
    explicit CompositionRoot(const QString& sessionBus);
    ~CompositionRoot();

    ViewServices Services();
    MessageBoxes& Messages();
    ServiceNotifier& Notifier();
    SessionAutostart& Autostart();
    Settings& StoredSettings();
    // The task table and the holidays in force, which the scheduler reads in place.
    TaskStore& Tasks();
    HolidayStore& Holidays();
    SchedulingHost& Scheduling();
    AsRunLog& Log();
    const Clock& WallClock() const;
    // Whether timedated keeps the clock synchronised (asked once Start()ed).
    ClockSyncWatch& ClockSync();
    // Starts and failures per output, as the as-run log tells them.
    const RunCounts& Counts() const;
    // The session bus as its link makes it (Connected, once and again after a loss).
    BusLink& SessionBus();
    // Releases what must not outlive the process (display power settings).
    void ReleaseAtExit();

private:
    std::unique_ptr<Clock> m_clock;
    std::unique_ptr<MessageBoxes> m_messages;
    std::unique_ptr<FilePickers> m_pickers;
    std::unique_ptr<Mixer> m_mixer;
    std::unique_ptr<LogindPower> m_power;
    std::unique_ptr<ScreenSaverInhibitor> m_screenSaver;
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<MediaEngine> m_media;
    std::unique_ptr<AsRunLog> m_log;
    std::unique_ptr<SoundOutputs> m_outputs;
    std::unique_ptr<ServiceNotifier> m_notifier;
    std::unique_ptr<SessionAutostart> m_autostart;
    // After the adapters: they are made with them and go first.
    std::unique_ptr<Settings> m_settings;
    std::unique_ptr<TaskStore> m_tasks;
    std::unique_ptr<HolidayStore> m_holidays;
    std::unique_ptr<SchedulingHost> m_scheduling;
    std::unique_ptr<ClockSyncWatch> m_clockSync;
    std::unique_ptr<RunCounts> m_counts;
    // Only under systemd: the as-run lines also go to the journal.
    std::unique_ptr<JournalSink> m_journal;
    std::unique_ptr<JournalFollower> m_journalFollower;
    // Last, so that their workers are joined before anything they report to goes.
    std::unique_ptr<BusLink> m_systemBus;
    std::unique_ptr<BusLink> m_sessionBus;

    void LinkBuses(const QString& sessionBus);
};
