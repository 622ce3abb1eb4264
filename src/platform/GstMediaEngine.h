#pragma once

#include "platform/MediaEngine.h"

#include <QString>
#include <chrono>
#include <memory>

// An entry that has not started playing by then fails like any unplayable entry.
inline constexpr std::chrono::milliseconds kOpenLimit{10000};

// MediaEngine over GStreamer's playbin. The bus is read on the UI thread; every state change
// (and so every file-system call on an entry) runs on the playbin's own thread, so an entry
// that blocks (a FIFO, a hung mount) never holds up the UI thread: after kOpenLimit it fails,
// and the next entry gets a fresh playbin while the stuck one waits on its own. A stopped
// playbin is reused. On end-of-stream and on error the entry stops at once, so the position
// reads 0 afterwards (raw GStreamer keeps reporting the duration). GStreamer is loaded by the
// first Prepare or Open, not when the engine is made (about 8 MB the program need not hold from
// start-up on when the day's first bell is hours away).
class GstMediaEngine final : public MediaEngine {
    Q_OBJECT
public:
    // The real program's sinks: the sound server's output, and RGB frames for the widget.
    static QString DefaultAudioSink();
    static QString DefaultVideoSink();

    // Sinks are gst-launch descriptions ("fakesink sync=true" in tests). A video sink
    // holding an appsink named "frames" delivers its frames through LastFrame().
    GstMediaEngine(QString audioSink, QString videoSink, QObject* parent = nullptr);
    ~GstMediaEngine() override;
    // Audio only, into the sound server's sink of this name (server: an address, empty for the
    // usual one). The name is set as the sink's device property, never parsed as part of a
    // pipeline description. An empty name plays into the default output, as the default engine
    // does, still without a picture.
    // It is prepared at once: an output is made when a task needs it.
    static std::unique_ptr<GstMediaEngine> ForOutput(const QString& sinkName, const QString& server = {});

    void Prepare() override;
    void Open(const QString& entry, bool startPaused = false) override;
    void Close() override;
    bool IsActive() const override;
    double Position() const override;
    double Duration() const override;
    void SetPaused(bool paused) override;
    bool IsPaused() const override;
    QString ErrorReason() const override;
    void SetVideoSize(int width, int height) override;
    VideoFrame LastFrame() const override;

    // file:// URI for a local path; an address passes as it stands.
    static QString EntryToUri(const QString& entry);
    // Tests shorten the time an entry may take to start playing.
    void SetOpenLimit(std::chrono::milliseconds limit);
    // "did not open within 10 s"
    static QString OpenTimeoutReason(std::chrono::milliseconds limit);

private:
    GstMediaEngine(QString audioSink, QString videoSink, QString device, QString server,
                   QObject* parent = nullptr);
    void PollBus();
    void OnOpenTimeout();
    void Fail(const QString& reason);

    struct Impl;
    std::unique_ptr<Impl> d;
};
