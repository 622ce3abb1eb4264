#pragma once

#include "platform/MediaEngine.h"

#include <QStringList>

// Test double: an engine that plays nothing and notes every entry it is asked to open.
class FakeMediaEngine final : public MediaEngine {
public:
    void Prepare() override { ++prepared; }
    void Open(const QString& entry, bool) override
    {
        opened.append(entry);
        active = true;
    }
    void Close() override { active = false; }
    bool IsActive() const override { return active; }
    double Position() const override { return active ? position : 0; }
    double Duration() const override { return active ? duration : 0; }
    void SetPaused(bool p) override { paused = p; }
    bool IsPaused() const override { return paused; }
    QString ErrorReason() const override { return {}; }
    void SetVideoSize(int, int) override {}
    VideoFrame LastFrame() const override { return {}; }

    QStringList opened;
    int prepared = 0;
    bool active = false;
    bool paused = false;
    double position = 0; // seconds into the open entry, as the test moves it
    double duration = 0;
};
