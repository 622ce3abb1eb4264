#include "playback/OutputPlayback.h"

#include "platform/AsRunLog.h"
#include "platform/MediaEngine.h"
#include "platform/Mixer.h"
#include "platform/SoundOutputs.h"
#include "playback/EnginePlayer.h"
#include "playback/TaskPlayback.h"
#include "schedule/TimerHost.h"
#include "store/TaskStore.h"

#include <algorithm>

namespace {

// Long enough for every start of one second, short enough that a sink switched off since is seen.
constexpr auto kListKeptFor = std::chrono::milliseconds(500);

// The manual-play area of an output that has no window: the same state, kept in memory.
class HeadlessPlaybackView final : public PlaybackView {
public:
    PlayMode CheckedPlayMode() const override { return m_mode; }
    void CheckPlayMode(PlayMode mode) override { m_mode = mode; }
    QStringList PlaylistLines() const override { return m_lines; }
    void SetPlaylistLines(const QStringList& lines) override { m_lines = lines; }
    void SelectPlaylistLine(int) override {}
    void SetCurrentTaskText(const QString&) override {}
    void ShowStatusText(const QString&) override {}
    void ShowVolume(unsigned long) override {}

private:
    PlayMode m_mode = PlayMode::Sequential;
    QStringList m_lines;
};

} // namespace

struct OutputPlayback::Output {
    Output(SoundOutputs& outputs, const QString& sink, TimerHost& timers, AsRunLog* log, int timer)
        : engine(outputs.MakeEngine(sink)), player(*engine, log, sink), mixer(outputs.MakeMixer(sink)),
          playback(view, player, *mixer, timers, log, timer, sink), timerId(timer)
    {
        mixer->GetMasterVolume(); // connects now, not at the first entry
    }

    HeadlessPlaybackView view;
    std::unique_ptr<MediaEngine> engine;
    EnginePlayer player;
    std::unique_ptr<Mixer> mixer;
    TaskPlayback playback;
    int timerId;
};

OutputPlayback::OutputPlayback(SoundOutputs& outputs, TimerHost& timers, const QList<TaskRecord>& tasks,
                               AsRunLog* log)
    : m_outputs(outputs), m_timers(timers), m_tasks(tasks), m_log(log)
{
}

OutputPlayback::~OutputPlayback() = default;

bool OutputPlayback::IsPlayingOn(const QString& output) const
{
    const auto found = m_players.find(output);
    return found != m_players.end() && found->second->playback.IsPlaying();
}

void OutputPlayback::StartTaskOn(const QString& output, int slot, StartReason why)
{
    Q_UNUSED(why); // the scheduler notes the reason in the as-run log
    if (slot < 0 || slot >= m_tasks.size())
        return;
    if (!Listed(output)) {
        StopPlaybackOn(output);
        if (m_log)
            m_log->Write(QStringLiteral("entry failed: output %1 is not available").arg(output));
        return;
    }
    PlayerOf(output).playback.StartTask(m_tasks.at(slot));
}

bool OutputPlayback::Listed(const QString& output)
{
    const auto now = std::chrono::steady_clock::now();
    if (now - m_listedAt > kListKeptFor) {
        m_listed = m_outputs.List();
        m_listedAt = now;
    }
    return std::any_of(m_listed.begin(), m_listed.end(),
                       [&](const SoundOutput& o) { return o.name == output; });
}

OutputPlayback::Output& OutputPlayback::PlayerOf(const QString& output)
{
    auto found = m_players.find(output);
    if (found == m_players.end()) {
        const int timer = kFirstTimerId + static_cast<int>(m_players.size());
        found = m_players.emplace(output, std::make_unique<Output>(m_outputs, output, m_timers, m_log, timer))
                    .first;
    }
    return *found->second;
}

void OutputPlayback::Prepare(const QStringList& outputs)
{
    for (const QString& output : outputs)
        PlayerOf(output);
}

void OutputPlayback::StopPlaybackOn(const QString& output)
{
    if (const auto found = m_players.find(output); found != m_players.end())
        found->second->playback.StopPlayback();
}

void OutputPlayback::StopByUserOn(const QString& output)
{
    if (const auto found = m_players.find(output); found != m_players.end())
        found->second->playback.OnStopPlaying();
}

bool OutputPlayback::OnOutputTimer(int id)
{
    for (auto& [name, output] : m_players) {
        if (output->timerId == id) {
            output->playback.AdvancePlayback();
            return true;
        }
    }
    return false;
}

void OutputPlayback::StopAll()
{
    for (auto& [name, output] : m_players)
        output->playback.StopPlayback();
}

const TaskPlayback* OutputPlayback::PlaybackOn(const QString& output) const
{
    const auto found = m_players.find(output);
    return found == m_players.end() ? nullptr : &found->second->playback;
}

QStringList OutputPlayback::OutputsPlayed() const
{
    QStringList names;
    for (const auto& [name, output] : m_players)
        names.append(name);
    return names;
}
