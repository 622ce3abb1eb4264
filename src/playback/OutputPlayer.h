#pragma once

#include "playback/EnginePlayer.h"
#include "playback/TaskPlayback.h"

#include <QString>
#include <memory>

class AsRunLog;
class MediaEngine;
class Mixer;
class TimerHost;

// One output's player, the same for every output: its engine, the player over it, its mixer
// and the playing of its tasks with its own poll. The default output plays through the engine
// and mixer of the composition root (the form shows that engine's video); every other output
// through an engine and a mixer of its own sink.
class OutputPlayer {
public:
    // engine, mixer, timers and log (may be null) outlive the player.
    OutputPlayer(MediaEngine& engine, Mixer& mixer, TimerHost& timers, AsRunLog* log, TimerId timerId,
                 const QString& output);
    // An output whose engine and mixer are its own.
    OutputPlayer(std::unique_ptr<MediaEngine> engine, std::unique_ptr<Mixer> mixer, TimerHost& timers,
                 AsRunLog* log, TimerId timerId, const QString& output);
    ~OutputPlayer();

    EnginePlayer& Player() { return m_player; }
    TaskPlayback& Playback() { return m_playback; }
    const TaskPlayback& Playback() const { return m_playback; }
    TimerId Timer() const { return m_timerId; }

private:
    // Each end of an entry moves the output's task on at once.
    void FollowEntryEnds();

    std::unique_ptr<MediaEngine> m_ownEngine;
    std::unique_ptr<Mixer> m_ownMixer;
    EnginePlayer m_player;
    TaskPlayback m_playback;
    TimerId m_timerId;
};
