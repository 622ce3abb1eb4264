#pragma once

#include "platform/SoundOutputs.h"
#include "playback/PlaybackModel.h"
#include "schedule/SchedulerCore.h"

#include <QList>
#include <QObject>
#include <QString>
#include <map>
#include <memory>

class AsRunLog;
class EnginePlayer;
class MediaEngine;
class Mixer;
class OutputPlayer;
class TaskPlayback;
class TimerHost;
struct TaskRecord;

// The playing of every output, each through its own OutputPlayer with its own playlist, play
// mode, position and volume: the default output (named "") over the composition root's engine
// and mixer, each other output over its own sink, made on its first use. The scheduler hands it
// starts, ends and polls; views watch the outputs' models and send the user's commands here.
// UI thread only.
class Playback final : public QObject, public OutputPlayers {
    Q_OBJECT
public:
    // All references outlive this object; tasks is the scheduler's table; log may be null;
    // without outputs, tasks that name an output do not play.
    Playback(MediaEngine& defaultEngine, Mixer& defaultMixer, TimerHost& timers,
             const QList<TaskRecord>& tasks, AsRunLog* log = nullptr, SoundOutputs* outputs = nullptr,
             QObject* parent = nullptr);
    ~Playback() override;

    bool PlaysNamedOutputs() const override { return m_outputs != nullptr; }
    bool IsPlayingOn(const QString& output) const override;
    // A task whose output the server does not list plays nowhere: a bell in the wrong building
    // is worse than none. What played there before stops either way.
    void StartTaskOn(const QString& output, int slot, StartReason why) override;
    void StopPlaybackOn(const QString& output) override;
    bool OnOutputTimer(TimerId id) override;
    void Prepare(const QStringList& outputs) override;

    // Starts this task on this output now, as a start second does.
    void StartOn(const QString& output, const TaskRecord& task);
    // The stop button of an output ("Stop the Currently Playing" for the default one).
    void StopByUserOn(const QString& output);
    // The user's choice of play mode for what plays on an output.
    void SetPlayModeOn(const QString& output, PlayMode mode);
    // The daily shutdown: every output falls silent.
    void StopAll();

    // The default output: what the form shows and its player widget plays through.
    const PlaybackModel& DefaultModel() const;
    EnginePlayer& DefaultPlayer();
    // The playback of an output that has played ("" is the default one), nullptr for one that
    // never has.
    const TaskPlayback* PlaybackOn(const QString& output) const;
    // The sinks the sound server lists now, as the starts find them (from memory, never a wait).
    QList<SoundOutput> ListedOutputs() const;
    // The other outputs that have a player, in name order.
    QStringList OutputsPlayed() const;

Q_SIGNALS:
    // An entry an output opened stopped playing: it ended, failed or was closed while open.
    void EntryEnded(const QString& output, const QString& entry, EntryEnd how);

private:
    OutputPlayer* Find(const QString& output) const;
    OutputPlayer& PlayerOf(const QString& output);
    void Watch(OutputPlayer& player, const QString& output);
    bool Listed(const QString& output);
    // The output's sink went away or its stream was moved off it: it falls silent at once, said.
    void OnOutputLost(const QString& output, const QString& why);

    TimerHost& m_timers;
    const QList<TaskRecord>& m_tasks;
    AsRunLog* m_log;
    SoundOutputs* m_outputs;
    std::unique_ptr<OutputPlayer> m_default;
    std::map<QString, std::unique_ptr<OutputPlayer>> m_players;
};
