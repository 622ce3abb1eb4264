#pragma once

#include "platform/Mixer.h"

#include <QString>
#include <chrono>
#include <functional>

struct pa_mainloop;
struct pa_context;
struct pa_operation;

// Master volume of one PulseAudio (or PipeWire) sink, the default one unless named. One connection is kept
// and made again when the sound server goes away; every call is bounded by a deadline so a missing or hung
// server cannot freeze the caller.
class PulseMixer final : public Mixer {
public:
    static constexpr auto kDefaultBudget = std::chrono::milliseconds(450);

    // server: a PulseAudio server address ("unix:/path"); empty means the library's usual choice.
    // sink: a sink's name; empty means the server's default sink.
    explicit PulseMixer(QString server = {}, std::chrono::milliseconds budget = kDefaultBudget,
                        QString sink = {});
    ~PulseMixer() override;
    PulseMixer(const PulseMixer&) = delete;
    PulseMixer& operator=(const PulseMixer&) = delete;

    int GetMasterVolume() override;
    // 0 on success, -1 when the server did not take the value.
    int SetMasterVolume(std::uint32_t value) override;
    int LastMuteSeen() const override { return m_lastMute; }

    // The mapping between 0..65535 and PulseAudio's 0..PA_VOLUME_NORM; every value round-trips.
    static std::uint32_t toPulse(std::uint32_t value);
    static int fromPulse(std::uint32_t pulse);

private:
    using Deadline = std::chrono::steady_clock::time_point;
    struct Sink {
        bool done = false;
        bool found = false;
        int channels = 0;
        std::uint32_t loudest = 0;
        bool muted = false;
    };

    bool connect(Deadline deadline);
    void disconnect();
    bool ready() const;
    // Runs the main loop until *flag is set, the connection fails or the deadline passes.
    bool runUntil(const bool* flag, Deadline deadline);
    // Runs op until *done is set (as runUntil); an unfinished op is cancelled. False for a null op.
    bool finish(pa_operation* op, const bool* done, Deadline deadline);
    // One attempt within the budget, and a second one when a kept connection died meanwhile.
    bool withRetry(const std::function<bool(Deadline)>& attempt);
    bool readSink(Sink* sink, Deadline deadline);
    bool tryGet(int* value, Deadline deadline);
    bool trySet(std::uint32_t value, Deadline deadline);

    QString m_server;
    std::chrono::milliseconds m_budget;
    QByteArray m_sink;
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    // After a connection attempt ran into its deadline, further attempts wait a little so that a
    // hung server does not stall every slider move.
    Deadline m_nextAttempt{};
    int m_lastMute = -1;
};
