#pragma once

#include "platform/Mixer.h"

#include <memory>

// The computer's master volume: the sound server first, the sound card's own mixer when no
// server answers, -1 when neither does.
class MasterVolume final : public Mixer {
public:
    MasterVolume(std::unique_ptr<Mixer> first, std::unique_ptr<Mixer> fallback);
    // PulseAudio (or PipeWire) on the default sink, then ALSA's "Master" on the default card.
    static std::unique_ptr<MasterVolume> forThisComputer();

    int GetMasterVolume() override;
    int SetMasterVolume(std::uint32_t value) override;
    // The switch of whichever mixer answered the last call.
    int LastMuteSeen() const override;

private:
    std::unique_ptr<Mixer> m_first;
    std::unique_ptr<Mixer> m_fallback;
    Mixer* m_answered = nullptr;
};
