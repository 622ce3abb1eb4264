#pragma once

#include <QString>
#include <QStringList>
#include <chrono>
#include <optional>

class AsRunLog;
class Mixer;
class TimerHost;
struct TaskRecord;

enum class PlayMode { Sequential, Loop, Random };

// What task playback needs of the main view's manual-play controls.
class PlaybackView {
public:
    virtual ~PlaybackView() = default;
    virtual PlayMode CheckedPlayMode() const = 0;  // radios 1112 / 1071 / 1110
    virtual void CheckPlayMode(PlayMode mode) = 0; // checks one, unchecks the others
    virtual QStringList PlaylistLines() const = 0; // list box 1037
    virtual void SetPlaylistLines(const QStringList& lines) = 0;
    virtual void SelectPlaylistLine(int index) = 0;
    virtual void SetCurrentTaskText(const QString& text) = 0; // edit 1043
    virtual void ShowStatusText(const QString& text) = 0;     // status line: one segment with this text
    virtual void ShowVolume(unsigned long volume) = 0;        // slider 1056 (no notification) + label 1057
};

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
inline constexpr int kStartCheckTimer = 0;
inline constexpr int kAdvanceTimer = 9;
inline constexpr std::chrono::milliseconds kStartCheckPeriod{1000};
inline constexpr std::chrono::milliseconds kAdvancePeriod{3000};

// The current task and the playing of its playlist: started by the scheduler, moved on
// by timer 9 every 3 s, stopped by the end check or the stop button. UI thread only.
class TaskPlayback {
public:
    // All references outlive this object; log may be null. advanceTimer is the id of this
    // playback's poll (the embedded player's is timer 9; each other output has its own).
    // output is the sink played into, empty for the default output; its log lines name it.
    TaskPlayback(PlaybackView& view, MediaPlayer& player, Mixer& mixer, TimerHost& timers,
                 AsRunLog* log = nullptr, int advanceTimer = kAdvanceTimer, const QString& output = {});

    void StartTask(const TaskRecord& task);
    void LoadTaskPlaylist(const QString& name, const QString& mode);
    // The work of one timer-9 event (the caller has already done the day skips).
    void AdvancePlayback();
    void StopPlayback();
    void OnStopPlaying();
    void SetStatusText(const QString& text);
    // The poll is running or an entry is open.
    bool IsPlaying() const;

    const QString& TaskName() const { return m_taskName; }
    const QString& TaskMode() const { return m_taskMode; }
    int TaskVolume() const { return m_taskVolume; }
    int PlayIndex() const { return m_playIndex; }
    int PlayCount() const { return m_playCount; }
    const QString& CurrentTaskText() const { return m_currentTaskText; }
    const QString& StatusText() const { return m_statusText; }
    const QString& VolumeText() const { return m_volumeText; }

private:
    void Stop(const QString& event);
    void Log(const QString& event) const;

    PlaybackView& m_view;
    MediaPlayer& m_player;
    Mixer& m_mixer;
    TimerHost& m_timers;
    AsRunLog* m_log;
    int m_advanceTimer;
    QString m_onOutput; // OnOutputText of the output

    QString m_taskName;
    QString m_taskMode;
    int m_taskVolume = 0;
    int m_playIndex = 0;
    int m_playCount = 0;
    QString m_currentTaskText;
    QString m_statusText;
    QString m_volumeText;
};
