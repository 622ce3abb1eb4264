// Times SetMasterVolume against a null-sink server of its own: a task start and every slider
// move pay this on the UI thread. Target: under 5 ms.
#include "platform/PulseMixer.h"
#include "support/PrivateServices.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    constexpr int kRounds = 200;
    QTemporaryDir dir;
    PrivatePulse pulse(dir.path());
    if (!dir.isValid() || !pulse.start()) {
        std::fprintf(stderr, "could not start a private PulseAudio server\n");
        return 1;
    }
    PulseMixer mixer(pulse.server());
    if (mixer.SetMasterVolume(0) != 0) { // connects; not counted
        std::fprintf(stderr, "the mixer did not answer\n");
        return 1;
    }
    std::vector<double> ms;
    ms.reserve(kRounds);
    for (int i = 0; i < kRounds; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const int result = mixer.SetMasterVolume(std::uint32_t(i * 300));
        const auto end = std::chrono::steady_clock::now();
        if (result != 0) {
            std::fprintf(stderr, "round %d failed\n", i);
            return 1;
        }
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    std::sort(ms.begin(), ms.end());
    std::printf("SetMasterVolume round trip over %d calls: median %.3f ms, max %.3f ms (target < 5 ms)\n",
                kRounds, ms[ms.size() / 2], ms.back());
    return ms[ms.size() / 2] < 5.0 ? 0 : 2;
}
