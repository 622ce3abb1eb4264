#pragma once

#include "playback/PlaybackModel.h"
#include "playback/TaskPlayback.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

class AsRunLog;
class MediaEngine;

// The player's four operations over a MediaEngine, with no widget: the one player type of
// every output. PlayerWidget shows the default output's player in the form.
class EnginePlayer final : public QObject, public MediaPlayer {
    Q_OBJECT
public:
    // engine and log (may be null) outlive the player; output is the sink it plays into, empty
    // for the default output, and is named in its log lines.
    explicit EnginePlayer(MediaEngine& engine, AsRunLog* log = nullptr, QString output = {},
                          QObject* parent = nullptr);

    void close() override;
    // Above 0 from setURL until the entry ends, fails or is closed (a stream still
    // loading counts as playing, so the 3 s poll does not skip it); exactly 0 otherwise.
    double currentPosition() const override;
    void setAutoStart(bool on) override;
    void setURL(const QString& entry) override;
    QString URL() const { return m_url; }
    bool autoStart() const { return m_autoStart; }
    void setAsRunLog(AsRunLog* log) { m_log = log; }
    MediaEngine& engine() const { return m_engine; }

    // An entry whose sound could begin only this long after it was opened is said to be late.
    static constexpr std::chrono::milliseconds kLateStart{1000};

Q_SIGNALS:
    void EntryOpened(const QString& entry);
    // The entry opened last stopped playing: it ended, failed or was closed while open.
    void EntryEnded(const QString& entry, EntryEnd how);

private:
    void OnPlaying();
    void OnEnded();
    void OnFailed(const QString& reason);

    MediaEngine& m_engine;
    AsRunLog* m_log;
    QString m_onOutput; // OnOutputText of the output
    QString m_url;
    bool m_autoStart = true;
    bool m_opening = false;
    bool m_failedOpening = false;
    // When the entry playing on its own was opened, until it began to play.
    std::optional<std::chrono::steady_clock::time_point> m_openedAt;
};
