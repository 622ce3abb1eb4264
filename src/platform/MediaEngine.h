#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

// One decoded video frame as packed 24-bit RGB rows, ready to wrap in a QImage.
struct VideoFrame {
    QByteArray rgb;
    int width = 0;
    int height = 0;
    int stride = 0;
    bool isNull() const { return width <= 0 || height <= 0 || rgb.isEmpty(); }
};

// Plays one entry at a time. Every call and signal happens on the UI thread.
class MediaEngine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~MediaEngine() override = default;

    // Loads what playing needs ahead of the first entry, so that entry costs no set-up; Open does it
    // too when nothing did. Until then an engine holds no media framework.
    virtual void Prepare() {}
    // Opens a local path or an address (anything with "://") and starts it, paused if asked.
    virtual void Open(const QString& entry, bool startPaused = false) = 0;
    // Stops at once and releases the media; a no-op when nothing is open.
    virtual void Close() = 0;
    // True from Open until the entry ends, fails or is closed, including while it loads.
    virtual bool IsActive() const = 0;
    // Seconds into the entry as the engine knows it; 0 while unknown or not active.
    virtual double Position() const = 0;
    // Seconds; 0 while unknown (streams, still loading).
    virtual double Duration() const = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool IsPaused() const = 0;
    // Why the last entry failed, in the engine's words; empty when it did not fail.
    virtual QString ErrorReason() const = 0;
    // Area video frames are scaled into (aspect kept); 0 x 0 leaves the stream's size.
    virtual void SetVideoSize(int width, int height) = 0;
    // The newest frame of the open entry; null when there is none.
    virtual VideoFrame LastFrame() const = 0;

Q_SIGNALS:
    // The open entry began to play: from here its sound can come out (once per entry).
    void Playing();
    void Ended();
    void Failed(const QString& reason);
    void FrameReady();
};
