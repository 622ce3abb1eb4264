#include "playback/Playback.h"

#include "platform/AsRunLog.h"
#include "platform/MediaEngine.h"
#include "platform/Mixer.h"
#include "platform/SoundOutputs.h"
#include "playback/EnginePlayer.h"
#include "playback/OutputPlayer.h"
#include "playback/TaskPlayback.h"
#include "schedule/TimerHost.h"
#include "store/TaskStore.h"

#include <algorithm>

Playback::Playback(MediaEngine& defaultEngine, Mixer& defaultMixer, TimerHost& timers,
                   const QList<TaskRecord>& tasks, AsRunLog* log, SoundOutputs* outputs, QObject* parent)
    : QObject(parent), m_timers(timers), m_tasks(tasks), m_log(log), m_outputs(outputs),
      m_default(std::make_unique<OutputPlayer>(defaultEngine, defaultMixer, timers, log,
                                               TimerId::DefaultOutput, QString()))
{
    Watch(*m_default, QString());
    if (m_outputs)
        m_outputs->OnOutputLost(
            [this](const QString& output, const QString& why) { OnOutputLost(output, why); });
}

Playback::~Playback() = default;

void Playback::Watch(OutputPlayer& player, const QString& output)
{
    connect(&player.Player(), &EnginePlayer::EntryEnded, this,
            [this, output](const QString& entry, EntryEnd how) { Q_EMIT EntryEnded(output, entry, how); });
}

OutputPlayer* Playback::Find(const QString& output) const
{
    if (output.isEmpty())
        return m_default.get();
    const auto found = m_players.find(output);
    return found == m_players.end() ? nullptr : found->second.get();
}

bool Playback::IsPlayingOn(const QString& output) const
{
    const OutputPlayer* player = Find(output);
    return player && player->Playback().IsPlaying();
}

void Playback::StartTaskOn(const QString& output, int slot, StartReason why)
{
    Q_UNUSED(why); // the scheduler notes the reason in the as-run log
    if (slot < 0 || slot >= m_tasks.size())
        return;
    StartOn(output, m_tasks.at(slot));
}

void Playback::StartOn(const QString& output, const TaskRecord& task)
{
    if (!output.isEmpty() && !Listed(output)) {
        StopPlaybackOn(output);
        if (m_log)
            m_log->Write(QStringLiteral("entry failed: output %1 is not available").arg(output));
        return;
    }
    PlayerOf(output).Playback().StartTask(task);
}

QList<SoundOutput> Playback::ListedOutputs() const
{
    if (!m_outputs)
        return {};
    return m_outputs->List(); // from memory: the server is never asked here
}

bool Playback::Listed(const QString& output)
{
    return OutputListed(output, ListedOutputs());
}

OutputPlayer& Playback::PlayerOf(const QString& output)
{
    if (OutputPlayer* player = Find(output))
        return *player;
    const TimerId timer = OutputTimer(static_cast<int>(m_players.size()));
    auto made = std::make_unique<OutputPlayer>(m_outputs->MakeEngine(output), m_outputs->MakeMixer(output),
                                               m_timers, m_log, timer, output);
    Watch(*made, output);
    return *m_players.emplace(output, std::move(made)).first->second;
}

void Playback::Prepare(const QStringList& outputs)
{
    if (!m_outputs)
        return;
    for (const QString& output : outputs)
        PlayerOf(output);
}

void Playback::StopPlaybackOn(const QString& output)
{
    if (OutputPlayer* player = Find(output))
        player->Playback().StopPlayback();
}

void Playback::OnOutputLost(const QString& output, const QString& why)
{
    OutputPlayer* player = Find(output);
    // What was playing there failed, and says so where every failure is shown (status bar, journal).
    if (m_log && player && player->Playback().IsPlaying())
        m_log->Write(QStringLiteral("entry failed: %1 (output lost: %2)%3")
                         .arg(player->Player().URL(), why, OnOutputText(output)));
    else if (m_log)
        m_log->Write(QStringLiteral("output lost: \"%1\": %2").arg(output, why));
    StopPlaybackOn(output);
}

void Playback::StopByUserOn(const QString& output)
{
    if (OutputPlayer* player = Find(output))
        player->Playback().OnStopPlaying();
}

void Playback::SetPlayModeOn(const QString& output, PlayMode mode)
{
    if (OutputPlayer* player = Find(output))
        player->Playback().SetPlayMode(mode);
}

bool Playback::OnOutputTimer(TimerId id)
{
    if (m_default->Timer() == id) {
        m_default->Playback().AdvancePlayback();
        return true;
    }
    for (auto& [name, player] : m_players) {
        if (player->Timer() == id) {
            player->Playback().AdvancePlayback();
            return true;
        }
    }
    return false;
}

void Playback::StopAll()
{
    // The default output's poll is stopped with the scheduler's timers; its player closes here.
    m_default->Player().close();
    for (auto& [name, player] : m_players)
        player->Playback().StopPlayback();
}

const PlaybackModel& Playback::DefaultModel() const
{
    return m_default->Playback().Model();
}

EnginePlayer& Playback::DefaultPlayer()
{
    return m_default->Player();
}

const TaskPlayback* Playback::PlaybackOn(const QString& output) const
{
    const OutputPlayer* player = Find(output);
    return player ? &player->Playback() : nullptr;
}

QStringList Playback::OutputsPlayed() const
{
    QStringList names;
    for (const auto& [name, player] : m_players)
        names.append(name);
    return names;
}
