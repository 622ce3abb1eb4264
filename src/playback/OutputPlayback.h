#pragma once

#include "platform/SoundOutputs.h"
#include "schedule/SchedulerCore.h"

#include <QList>
#include <QString>
#include <chrono>
#include <map>
#include <memory>

class AsRunLog;
class TaskPlayback;
class TimerHost;
struct TaskRecord;

// The players of the outputs other than the default one: each output in use gets its own
// audio-only engine, its own playlist, play mode and position, and sets its own sink's volume;
// the play modes and the poll are TaskPlayback's, unchanged. Made on an output's first start.
class OutputPlayback final : public OutputPlayers {
public:
    // Ids of the outputs' playlist polls: this one, then upwards, one per output.
    static constexpr int kFirstTimerId = 100;

    // All references outlive this object; tasks is the scheduler's table; log may be null.
    OutputPlayback(SoundOutputs& outputs, TimerHost& timers, const QList<TaskRecord>& tasks,
                   AsRunLog* log = nullptr);
    ~OutputPlayback() override;

    bool IsPlayingOn(const QString& output) const override;
    // A task whose output the server does not list plays nowhere: a bell in the wrong building
    // is worse than none. What played there before stops either way.
    void StartTaskOn(const QString& output, int slot, StartReason why) override;
    void StopPlaybackOn(const QString& output) override;
    bool OnOutputTimer(int id) override;
    void Prepare(const QStringList& outputs) override;

    // The stop button of an output: as "Stop the Currently Playing" does for the default one.
    void StopByUserOn(const QString& output);
    // The daily shutdown: every output falls silent.
    void StopAll();
    // The playback of an output that has played, nullptr for one that never has.
    const TaskPlayback* PlaybackOn(const QString& output) const;
    QStringList OutputsPlayed() const;

private:
    struct Output;
    Output& PlayerOf(const QString& output);
    bool Listed(const QString& output);

    SoundOutputs& m_outputs;
    TimerHost& m_timers;
    const QList<TaskRecord>& m_tasks;
    AsRunLog* m_log;
    std::map<QString, std::unique_ptr<Output>> m_players;
    // The server's list as the last start found it: the starts of one second share one question.
    QList<SoundOutput> m_listed;
    std::chrono::steady_clock::time_point m_listedAt{};
};
