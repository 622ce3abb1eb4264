#pragma once

#include "playback/PlaybackModel.h"
#include "schedule/TimerId.h"

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

class AsRunLog;
class Mixer;
class TimerHost;
struct TaskRecord;

// The operations of the embedded player that playback uses (PlayerWidget provides them).
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual void close() = 0;
    virtual double currentPosition() const = 0;
    virtual void setAutoStart(bool on) = 0;
    virtual void setURL(const QString& entry) = 0;
};

QString MediaTitle(const QString& entry);

// The play-mode word stored in a task's PlayMode; nothing for any other word.
std::optional<PlayMode> PlayModeFromWord(const QString& word);

// Timer ids and periods of the view that playback starts and stops.
inline constexpr std::chrono::milliseconds kStartCheckPeriod{1000};
inline constexpr std::chrono::milliseconds kAdvancePeriod{3000};

// The current task of one output and the playing of its playlist: started by the scheduler,
// moved on when an entry ends (and by its poll every 3 s, should an end go unseen), stopped by the
// end check or the stop button. Its state lives in Model(), which views watch. UI thread only.
class TaskPlayback {
public:
    // All references outlive this object; log may be null. advanceTimer is the id of this
    // playback's poll (TimerId::DefaultOutput for the default output; each other output has its own).
    // output is the sink played into, empty for the default output; its log lines name it.
    TaskPlayback(MediaPlayer& player, Mixer& mixer, TimerHost& timers, AsRunLog* log = nullptr,
                 TimerId advanceTimer = TimerId::DefaultOutput, const QString& output = {});

    void StartTask(const TaskRecord& task);
    void LoadTaskPlaylist(const QString& name, const QString& mode);
    // The work of one timer-9 event (the caller has already done the day skips).
    void AdvancePlayback();
    // The player's entry ended or failed: the next one starts now, not at the next poll, so a
    // programme of music has no gap. Entries that fail one after another, as many as the playlist
    // holds, are left to the poll (a list of missing files is not retried fifty times a second).
    void OnEntryEnded(EntryEnd how);
    void StopPlayback();
    void OnStopPlaying();
    void SetStatusText(const QString& text);
    // The user's choice of play mode, at any time: the next advance plays in it.
    void SetPlayMode(PlayMode mode) { m_model.SetMode(mode); }
    // The poll is running or an entry is open.
    bool IsPlaying() const;

    const PlaybackModel& Model() const { return m_model; }
    const QString& TaskName() const { return m_model.TaskName(); }
    const QString& TaskMode() const { return m_model.TaskMode(); }
    int TaskVolume() const { return m_model.TaskVolume(); }
    int PlayIndex() const { return m_model.PlayIndex(); }
    int PlayCount() const { return m_model.PlayCount(); }
    const QString& CurrentTaskText() const { return m_model.CurrentTaskText(); }
    const QString& StatusText() const { return m_model.StatusText(); }
    const QString& VolumeText() const { return m_model.VolumeText(); }

private:
    void Stop(const QString& event);
    void Log(const QString& event) const;

    MediaPlayer& m_player;
    Mixer& m_mixer;
    TimerHost& m_timers;
    AsRunLog* m_log;
    TimerId m_advanceTimer;
    QString m_onOutput; // OnOutputText of the output
    PlaybackModel m_model;
    QString m_storedVolume; // the task's volume as stored: only a whole number 0..65535 is set
    int m_failedInRow = 0;  // entries that failed since one last played to its end
};
