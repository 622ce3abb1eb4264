#include "playback/TaskPlayback.h"

#include "platform/AsRunLog.h"
#include "platform/Mixer.h"
#include "playback/TaskVolume.h"
#include "schedule/Decisions.h"
#include "schedule/TimerHost.h"
#include "store/Playlist.h"
#include "store/TaskStore.h"

#include <QFileInfo>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <mutex>

namespace {

constexpr int kStatusPadding = 16;

int Milliseconds(std::chrono::milliseconds period)
{
    return static_cast<int>(period.count());
}

// Random play draws from rand(); seeding it once per process keeps tests that seed it
// themselves, after construction, reproducible.
void SeedRandomOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { std::srand(static_cast<unsigned>(std::time(nullptr))); });
}

} // namespace

TaskPlayback::TaskPlayback(MediaPlayer& player, Mixer& mixer, TimerHost& timers, AsRunLog* log,
                           TimerId advanceTimer, const QString& output)
    : m_player(player), m_mixer(mixer), m_timers(timers), m_log(log), m_advanceTimer(advanceTimer),
      m_onOutput(OnOutputText(output))
{
    SeedRandomOnce();
}

void TaskPlayback::StartTask(const TaskRecord& task)
{
    m_model.SetTask(task.Name, task.PlayMode, TaskVolumeLevel(task.Volume));
    m_storedVolume = task.Volume;
    // Before loading: the load plays the first entry, and that entry counts towards the pass.
    m_model.SetPlayIndex(0);
    m_failedInRow = 0;
    LoadTaskPlaylist(m_model.TaskName(), m_model.TaskMode());
}

void TaskPlayback::LoadTaskPlaylist(const QString& name, const QString& mode)
{
    if (const auto playMode = PlayModeFromWord(mode))
        m_model.SetMode(*playMode);
    m_timers.KillTimer(TimerId::StartCheck);
    const QStringList lines = ReadPlaylist(name);
    m_model.SetPlaylist(lines);
    // Otherwise a task that rings nothing would look, in the log, like one that rang.
    if (const PlaylistState state = PlaylistStateOf(name, lines); state != PlaylistState::Ready)
        Log((state == PlaylistState::Empty ? QStringLiteral("playlist empty: %1")
                                           : QStringLiteral("playlist missing: %1"))
                .arg(PlaylistPath(name)));
    m_timers.SetTimer(TimerId::StartCheck, Milliseconds(kStartCheckPeriod));
    m_player.close();
    m_timers.SetTimer(m_advanceTimer, Milliseconds(kAdvancePeriod));
    // The first entry plays now, at the start second: waiting for the first poll made every
    // bell three seconds late and left a task shorter than the poll silent.
    AdvancePlayback();
}

void TaskPlayback::AdvancePlayback()
{
    QStringList lines = m_model.Playlist();
    if (lines.isEmpty())
        return;
    const double position = m_player.currentPosition();
    m_model.SetPlayCount(static_cast<int>(lines.size()));
    const PlayMode mode = m_model.Mode();

    if (position != 0.0)
        return;
    if (m_model.PlayIndex() >= m_model.PlayCount() && mode == PlayMode::Sequential) {
        m_model.SetPlayIndex(0);
        m_timers.KillTimer(m_advanceTimer);
        // The pass is over once its last entry has ended, not when it started: the log line
        // keeps a restart inside the task's window from ringing the pass again, so a crash
        // while the bell still sounds must find none. Going on would ring line 0 again.
        Log(QStringLiteral("pass finished: \"%1\"").arg(m_model.TaskName()));
        return;
    }

    QString entry;
    if (mode == PlayMode::Random) {
        const int k = std::rand() % m_model.PlayCount();
        m_model.Select(k);
        entry = lines.at(k);
    } else {
        entry = lines.takeFirst();
        lines.append(entry);
        m_model.SetPlaylist(lines);
        m_model.Select(0);
        if (mode == PlayMode::Sequential)
            m_model.SetPlayIndex(m_model.PlayIndex() + 1);
    }

    m_model.SetCurrentTaskText(m_model.TaskName());
    m_player.setAutoStart(true);
    SetStatusText(MediaTitle(entry));
    // Before the entry opens: its first sound must not come out at the last task's volume.
    const int volume = m_model.TaskVolume();
    if (!VolumeOf(m_storedVolume))
        // A guess ("loud" as 0) would silence the computer while the bell counts as rung.
        Log(QStringLiteral("volume not set: \"%1\" is not a volume from 0 to 65535").arg(m_storedVolume));
    else if (m_mixer.SetMasterVolume(static_cast<std::uint32_t>(volume)) != 0)
        Log(QStringLiteral("volume not set: the mixer did not take %1").arg(volume));
    m_player.setURL(entry);
    // Setting the volume leaves the mute switch alone, so a silent bell must be explained.
    if (m_mixer.LastMuteSeen() == 1)
        Log(QStringLiteral("entry started while the output is muted: %1").arg(entry));
    m_model.SetVolume(volume);
}

void TaskPlayback::OnEntryEnded(EntryEnd how)
{
    // Closed is our own doing (a new entry, the end second, the stop button); after the pass or
    // the task the poll is no longer running and nothing follows.
    if (how == EntryEnd::Closed || !m_timers.IsRunning(m_advanceTimer))
        return;
    m_failedInRow = how == EntryEnd::Failed ? m_failedInRow + 1 : 0;
    if (m_failedInRow > 0 && m_failedInRow >= m_model.PlayCount())
        return;
    AdvancePlayback();
}

void TaskPlayback::StopPlayback()
{
    // The scheduler's own line names the end second; this one says what was stopped.
    Stop(QStringLiteral("playback stopped: \"%1\""));
}

void TaskPlayback::OnStopPlaying()
{
    Stop(QStringLiteral("task ended: \"%1\" by the stop button"));
}

void TaskPlayback::Stop(const QString& event)
{
    const bool wasPlaying = IsPlaying();
    m_timers.KillTimer(m_advanceTimer);
    m_player.close();
    // Any task's end second stops playback; only note it when something was going on.
    if (wasPlaying)
        Log(event.arg(m_model.TaskName()));
}

bool TaskPlayback::IsPlaying() const
{
    return m_timers.IsRunning(m_advanceTimer) || m_player.currentPosition() > 0.0;
}

void TaskPlayback::Log(const QString& event) const
{
    if (m_log)
        m_log->Write(event + m_onOutput);
}

void TaskPlayback::SetStatusText(const QString& text)
{
    const QString padding(kStatusPadding, QLatin1Char(' '));
    m_model.SetStatusText(padding + text + padding);
}
