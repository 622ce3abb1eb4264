#pragma once

#include "platform/Mixer.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class AsRunLog;

// A Mixer whose calls never wait on the sound server: the real mixer (a client of the server
// with its own main loop) runs on a thread of its own, and this object answers from what that
// thread last found. A set is queued and only the latest value waits; a read answers the last
// value at once and asks for a fresh one. A hung or stopped server delays only the worker, whose
// every call stays bounded by the real mixer's own budget; a set it did not take is logged and
// tried again until it is taken or a newer value replaces it, so a bell held back by a stopped
// server does not come out at the last task's volume when the server answers again. Called on one
// thread (the UI thread); its signals come on that thread.
class MixerWorker final : public QObject, public Mixer {
    Q_OBJECT
public:
    // output names the mixer in the log's lines ("" for the default output); log may be null.
    MixerWorker(std::unique_ptr<Mixer> mixer, QString output = {}, AsRunLog* log = nullptr,
                QObject* parent = nullptr);
    ~MixerWorker() override;

    // The last value read or set, -1 before the first answer; a fresh read is asked for.
    int GetMasterVolume() override;
    // Queued; 0 at once. A value the server does not take is logged and signalled, and tried again.
    int SetMasterVolume(std::uint32_t value) override;
    int LastMuteSeen() const override { return m_mute.load(); }
    void OnVolumeRead(std::function<void(int volume)> seen) override { m_seen = std::move(seen); }
    // Nothing queued and nothing running on the worker.
    bool Idle() const;

    // How long a set the server did not take waits before it is tried again.
    static constexpr std::chrono::milliseconds kRetryAfter{100};
    // After this the value is left: the next task sets its own.
    static constexpr std::chrono::minutes kRetryFor{5};

Q_SIGNALS:
    // A read found a value other than the one held before.
    void VolumeRead(int value);
    void SetFailed(std::uint32_t value);

private:
    using Clock = std::chrono::steady_clock;
    void Run();
    // Worker thread, m_lock not held.
    void Set(std::uint32_t value);
    void Get();
    void Post(const std::function<void()>& onUiThread);

    std::unique_ptr<Mixer> m_mixer;
    QString m_output;
    AsRunLog* m_log;
    std::function<void(int)> m_seen;
    std::atomic<int> m_volume{-1};
    std::atomic<int> m_mute{-1};
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
    std::optional<std::uint32_t> m_pendingSet;
    std::optional<std::uint32_t> m_retrySet; // not taken; pending again at m_retryAt
    Clock::time_point m_retryAt{};
    std::optional<Clock::time_point> m_unsetSince; // worker only: the first refusal of the wanted volume
    bool m_pendingGet = false;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread; // last: started once everything above exists
};
