#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

enum class PlayMode { Sequential, Loop, Random };

// How an open entry stopped playing.
enum class EntryEnd {
    EndOfStream, // it played to its end
    Failed,      // the engine could not play it (missing, corrupt, unreachable)
    Closed,      // it was closed while playing: a stop, an end second, the next task's start
};

// What one output is playing, for any view to watch: the task, its playlist in the order it
// plays (a rotating queue in Sequential and Loop), the line shown selected, the play mode and
// the texts the form shows. The output's TaskPlayback writes it; a view reads it, follows its
// signals and sends its commands to the playback. UI thread only.
class PlaybackModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    const QString& TaskName() const { return m_taskName; }
    // The play-mode word stored with the task.
    const QString& TaskMode() const { return m_taskMode; }
    int TaskVolume() const { return m_taskVolume; }
    PlayMode Mode() const { return m_mode; }
    const QStringList& Playlist() const { return m_playlist; }
    // -1 when no line is selected.
    int SelectedLine() const { return m_selected; }
    // Entries started in this Sequential pass, and the playlist's length at the last advance.
    int PlayIndex() const { return m_playIndex; }
    int PlayCount() const { return m_playCount; }
    const QString& CurrentTaskText() const { return m_currentTaskText; }
    const QString& StatusText() const { return m_statusText; }
    const QString& VolumeText() const { return m_volumeText; }

    void SetTask(const QString& name, const QString& modeWord, int volume);
    void SetMode(PlayMode mode);
    // A new list selects no line.
    void SetPlaylist(const QStringList& lines);
    void Select(int line);
    void SetPlayIndex(int index) { m_playIndex = index; }
    void SetPlayCount(int count) { m_playCount = count; }
    void SetCurrentTaskText(const QString& text);
    void SetStatusText(const QString& text);
    void SetVolume(int volume);

Q_SIGNALS:
    void ModeChanged(PlayMode mode);
    void PlaylistChanged(const QStringList& lines);
    void SelectionChanged(int line);
    void CurrentTaskTextChanged(const QString& text);
    // Sent for every entry, also when the text stays the same: the line starts it again.
    void StatusTextChanged(const QString& text);
    void VolumeShown(int volume);

private:
    QString m_taskName;
    QString m_taskMode;
    int m_taskVolume = 0;
    PlayMode m_mode = PlayMode::Sequential;
    QStringList m_playlist;
    int m_selected = -1;
    int m_playIndex = 0;
    int m_playCount = 0;
    QString m_currentTaskText;
    QString m_statusText;
    QString m_volumeText;
};
