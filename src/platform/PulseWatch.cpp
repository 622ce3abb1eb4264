#include "platform/PulseWatch.h"

#include <algorithm>
#include <cstdint>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/subscribe.h>

namespace {

using Clock = std::chrono::steady_clock;
// A server that went away is looked for again this often.
constexpr auto kReconnectAfter = std::chrono::seconds(1);

// Connected, the loop sleeps until the server speaks or the watch is ended (pa_mainloop_wakeup):
// a bell computer idles all day, and a wake-up twice a second for nothing is its largest cost.
// Without a server it wakes only for the next attempt.
int PollTimeoutMicroseconds(bool connected, Clock::time_point nextConnect)
{
    if (connected)
        return -1;
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(nextConnect - Clock::now());
    return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, 1'000'000));
}

void Unref(pa_operation* op)
{
    if (op)
        pa_operation_unref(op);
}

} // namespace

PulseWatch::PulseWatch(QString server, Lost lost)
    : m_server(std::move(server)), m_lost(std::move(lost)), m_loop(pa_mainloop_new()),
      m_thread([this] { Run(); })
{
}

PulseWatch::~PulseWatch()
{
    m_stop = true;
    if (m_loop)
        pa_mainloop_wakeup(m_loop);
    m_thread.join();
    if (m_loop)
        pa_mainloop_free(m_loop);
}

QList<SoundOutput> PulseWatch::Sinks() const
{
    const std::lock_guard<std::mutex> hold(m_mutex);
    return m_sinks;
}

bool PulseWatch::Listed() const
{
    const std::lock_guard<std::mutex> hold(m_mutex);
    return m_listed;
}

void PulseWatch::Run()
{
    if (!m_loop)
        return;
    while (!m_stop) {
        if (!m_context && Clock::now() >= m_nextConnect)
            Connect();
        if (pa_mainloop_prepare(m_loop, PollTimeoutMicroseconds(m_context != nullptr, m_nextConnect)) < 0 ||
            pa_mainloop_poll(m_loop) < 0 || pa_mainloop_dispatch(m_loop) < 0)
            break;
        if (m_failed)
            Drop();
    }
    Drop();
}

void PulseWatch::Connect()
{
    m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Tocsin outputs");
    if (!m_context) {
        m_nextConnect = Clock::now() + kReconnectAfter;
        return;
    }
    auto onState = [](pa_context* context, void* self) {
        const pa_context_state_t state = pa_context_get_state(context);
        if (state == PA_CONTEXT_READY)
            static_cast<PulseWatch*>(self)->OnReady();
        else if (!PA_CONTEXT_IS_GOOD(state))
            static_cast<PulseWatch*>(self)->m_failed = true; // not unref'd inside its own callback
    };
    pa_context_set_state_callback(m_context, onState, this);
    const QByteArray server = m_server.toUtf8();
    if (pa_context_connect(m_context, server.isEmpty() ? nullptr : server.constData(), PA_CONTEXT_NOAUTOSPAWN,
                           nullptr) < 0)
        m_failed = true;
}

void PulseWatch::Drop()
{
    m_failed = false;
    if (!m_context)
        return;
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
    m_nextConnect = Clock::now() + kReconnectAfter;
    m_known.clear();
    m_building.clear();
    // No server, no outputs: a bell for one of them fails, said, rather than waiting on nothing.
    const std::lock_guard<std::mutex> hold(m_mutex);
    m_sinks.clear();
    m_listed = false;
}

void PulseWatch::OnReady()
{
    auto onEvent = [](pa_context*, pa_subscription_event_type_t type, std::uint32_t index, void* self) {
        static_cast<PulseWatch*>(self)->OnEvent(type, index);
    };
    pa_context_set_subscribe_callback(m_context, onEvent, this);
    const auto mask =
        static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SINK_INPUT);
    Unref(pa_context_subscribe(m_context, mask, nullptr, nullptr));
    ListSinks();
    // Streams that were already playing when the watch connected are looked at too. Replies come
    // in the order asked, so the sinks are known by then.
    auto onInput = [](pa_context*, const pa_sink_input_info* info, int eol, void* self) {
        if (eol == 0 && info)
            static_cast<PulseWatch*>(self)->OnInput(info);
    };
    Unref(pa_context_get_sink_input_info_list(m_context, onInput, this));
}

void PulseWatch::OnEvent(unsigned type, std::uint32_t index)
{
    const unsigned facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    const unsigned kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    if (facility == PA_SUBSCRIPTION_EVENT_SINK) {
        ListSinks();
    } else if (facility == PA_SUBSCRIPTION_EVENT_SINK_INPUT && kind != PA_SUBSCRIPTION_EVENT_REMOVE) {
        // A stream moved off a removed sink is told as a change, before the sink's removal.
        auto onInput = [](pa_context*, const pa_sink_input_info* info, int eol, void* self) {
            if (eol == 0 && info)
                static_cast<PulseWatch*>(self)->OnInput(info);
        };
        Unref(pa_context_get_sink_input_info(m_context, index, onInput, this));
    }
}

void PulseWatch::ListSinks()
{
    auto onSink = [](pa_context*, const pa_sink_info* info, int eol, void* self) {
        static_cast<PulseWatch*>(self)->OnSink(info, eol);
    };
    Unref(pa_context_get_sink_info_list(m_context, onSink, this));
}

void PulseWatch::OnSink(const pa_sink_info* info, int eol)
{
    if (eol == 0 && info) {
        m_building.append(
            {info->index, {QString::fromUtf8(info->name), QString::fromUtf8(info->description)}});
        return;
    }
    if (eol < 0) {
        m_building.clear();
        return;
    }
    QStringList gone;
    for (const Sink& known : m_known)
        if (std::none_of(m_building.begin(), m_building.end(),
                         [&](const Sink& s) { return s.output.name == known.output.name; }))
            gone.append(known.output.name);
    m_known = std::exchange(m_building, {});
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        m_sinks.clear();
        for (const Sink& sink : m_known)
            m_sinks.append(sink.output);
        m_listed = true;
    }
    for (const QString& name : gone)
        m_lost(name, QStringLiteral("its sink was removed"));
}

void PulseWatch::OnInput(const pa_sink_input_info* info)
{
    const char* wanted = info->proplist ? pa_proplist_gets(info->proplist, kOutputProperty) : nullptr;
    if (!wanted)
        return;
    // PipeWire makes a stream first and links it to its sink after.
    if (info->sink == PA_INVALID_INDEX)
        return;
    const QString sink = QString::fromUtf8(wanted);
    const auto byIndex = [&](const Sink& s) { return s.index == info->sink; };
    const auto byName = [&](const Sink& s) { return s.output.name == sink; };
    const auto on = std::find_if(m_known.begin(), m_known.end(), byIndex);
    const bool named = std::any_of(m_known.begin(), m_known.end(), byName);
    // On its own sink, or on one not listed yet while its own is still there: left alone.
    if ((on != m_known.end() && on->output.name == sink) || (on == m_known.end() && named))
        return;
    // Ended by the server at once; the player that fed it is told and stops.
    Unref(pa_context_kill_sink_input(m_context, info->index, nullptr, nullptr));
    m_lost(sink, QStringLiteral("the sound server moved its stream to another output; it was ended there"));
}
