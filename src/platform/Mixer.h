#pragma once

#include <cstdint>
#include <functional>

// The computer's master output volume on the scale 0..65535.
class Mixer {
public:
    virtual ~Mixer() = default;
    // -1 when the volume cannot be read.
    virtual int GetMasterVolume() = 0;
    // Result code: 0 on success; callers do not look at it.
    virtual int SetMasterVolume(std::uint32_t value) = 0;
    // The output's mute switch as the last Get or Set found it: 1 muted, 0 not, -1 unknown.
    // Only read, never changed: a muted output is worth a note, not an override.
    virtual int LastMuteSeen() const { return -1; }
    // Called with each new value that a later read finds (a mixer that answers off the caller's
    // thread, late): whoever shows the volume shows that. A mixer that answers at once never calls it.
    virtual void OnVolumeRead(std::function<void(int volume)> seen) { static_cast<void>(seen); }
};
