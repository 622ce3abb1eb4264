#pragma once

#include <QString>
#include <QStringList>

class AsRunLog;
class Mixer;
class TimerHost;

enum class PlayMode { Sequential, Loop, Random };

// What task playback needs of the main view's manual-play controls.
class PlaybackView {
public:
    virtual ~PlaybackView() = default;
    virtual PlayMode CheckedPlayMode() const = 0;           // radios 1112 / 1071 / 1110
    virtual void CheckPlayMode(PlayMode mode) = 0;          // checks one, unchecks the others
    virtual QStringList PlaylistLines() const = 0;          // list box 1037
    virtual void SetPlaylistLines(const QStringList& lines) = 0;
    virtual void SelectPlaylistLine(int index) = 0;
    virtual void SetCurrentTaskText(const QString& text) = 0; // edit 1043
    virtual void ShowStatusText(const QString& text) = 0;     // status line: one segment with this text
    virtual void ShowVolume(unsigned long volume) = 0;        // slider 1056 (no notification) + label 1057
};

// The operations of the embedded player that playback uses (CWMPPlayer4 provides them).
class MediaPlayer {
public:
    virtual ~MediaPlayer() = default;
    virtual void close() = 0;
    virtual double currentPosition() const = 0;
    virtual void setAutoStart(bool on) = 0;
    virtual void setURL(const QString& entry) = 0;
};

QString MediaTitle(const QString& entry);
