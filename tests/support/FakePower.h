#pragma once

#include "platform/Power.h"

#include <QList>
#include <QString>

// Test doubles: answer at once from fields, and count what was asked.
class FakePower final : public Power {
public:
    void canPowerOff(CanDone done) override { done(canAnswer); }
    void powerOff(OffDone done) override
    {
        ++powerOffs;
        done(offOk, offOk ? QString() : offWhy);
    }

    QString canAnswer = QStringLiteral("yes");
    bool offOk = true;
    QString offWhy = QStringLiteral("permission was refused.");
    int powerOffs = 0;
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
