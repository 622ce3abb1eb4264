#pragma once

#include "platform/SoundOutputs.h"

#include <QList>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

struct pa_context;
struct pa_mainloop;
struct pa_sink_info;
struct pa_sink_input_info;

// The sound server's sinks, followed from a thread of its own with its own main loop: the list is
// kept up to date from the server's events, so whoever asks is answered from memory and a hung
// server holds no one. The same thread keeps each stream of a named output on its sink: when a
// sink goes away PulseAudio moves its streams to the default sink (a bell in the wrong building),
// and pulsesink has no way to ask it not to. A stream tagged with kOutputProperty found on any
// other sink is ended there at once, and told.
class PulseWatch {
public:
    // The stream property naming the only sink a stream may play on.
    static constexpr const char* kOutputProperty = "tocsin.output";
    // Called on the watch thread: the output's stream was moved (and ended), or its sink went away.
    using Lost = std::function<void(const QString& sink, const QString& why)>;

    // server: as for PulseMixer; empty means the library's usual choice.
    PulseWatch(QString server, Lost lost);
    ~PulseWatch();
    PulseWatch(const PulseWatch&) = delete;
    PulseWatch& operator=(const PulseWatch&) = delete;

    // The sinks as the server last listed them, in its order; empty until it has, and while the
    // server is gone.
    QList<SoundOutput> Sinks() const;
    // Listed since the last connection was made.
    bool Listed() const;

private:
    struct Sink {
        std::uint32_t index;
        SoundOutput output;
    };

    void Run();
    void Connect();
    void Drop();
    void OnReady();
    void OnEvent(unsigned type, std::uint32_t index);
    void ListSinks();
    void OnSink(const pa_sink_info* info, int eol);
    void OnInput(const pa_sink_input_info* info);
    void Publish(QList<Sink> sinks);

    QString m_server;
    Lost m_lost;
    // Watch thread only, from here:
    pa_mainloop* m_loop;
    pa_context* m_context = nullptr;
    bool m_failed = false; // the context failed inside a callback; dropped once out of it
    std::chrono::steady_clock::time_point m_nextConnect{};
    QList<Sink> m_known;    // the last complete list, with the server's indexes
    QList<Sink> m_building; // a list on its way (replies never interleave)
    // Shared with the callers:
    mutable std::mutex m_mutex;
    QList<SoundOutput> m_sinks;
    bool m_listed = false;
    std::atomic<bool> m_stop{false};
    std::thread m_thread; // last: started once everything above exists
};
