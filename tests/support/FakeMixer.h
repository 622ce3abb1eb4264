#pragma once

#include "platform/Mixer.h"

#include <QList>
#include <functional>

// Test double: a mixer that holds one value, or answers nothing when absent.
class FakeMixer final : public Mixer {
public:
    int GetMasterVolume() override
    {
        ++reads;
        return present ? int(value) : -1;
    }
    int SetMasterVolume(std::uint32_t v) override
    {
        sets.append(v);
        if (!present)
            return -1;
        value = v;
        return 0;
    }
    int LastMuteSeen() const override { return present ? mute : -1; }
    void OnVolumeRead(std::function<void(int)> seen) override { announce = std::move(seen); }

    bool present = true;
    std::uint32_t value = 0;
    int mute = 0;              // the switch as a present mixer reports it
    QList<std::uint32_t> sets; // every value asked for, in order
    int reads = 0;
    std::function<void(int)> announce; // what the mixer calls when a later read finds a new value
};
