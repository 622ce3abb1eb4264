#pragma once

#include "platform/Power.h"

#include <QList>
#include <QString>
#include <utility>

// Test doubles: answer from fields, at once unless told to wait, and count what was asked.
class FakePower final : public Power {
public:
    void canPowerOff(CanDone done) override { done(canAnswer); }
    void powerOff(OffDone done) override
    {
        ++powerOffs;
        pendingOff = std::move(done);
        if (!offAnswersLater)
            answerOff();
    }
    // The pending PowerOff gets its answer now (a logind that took its time, or timed out).
    void answerOff()
    {
        if (OffDone done = std::exchange(pendingOff, nullptr))
            done(offOk, offOk ? QString() : offWhy);
    }

    QString canAnswer = QStringLiteral("yes");
    bool offOk = true;
    QString offWhy = QStringLiteral("permission was refused.");
    int powerOffs = 0;
    bool offAnswersLater = false;
    OffDone pendingOff;
};

class FakeScreenSaver final : public ScreenSaver {
public:
    void inhibit() override
    {
        ++inhibits;
        held = true;
    }
    void release() override { held = false; }

    int inhibits = 0;
    bool held = false;
};
