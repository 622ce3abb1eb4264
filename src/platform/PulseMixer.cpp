#include "platform/PulseMixer.h"

#include <QCoreApplication>
#include <algorithm>
#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/mainloop.h>
#include <pulse/volume.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRetryAfterTimeout = std::chrono::seconds(2);
constexpr const char* kDefaultSink = "@DEFAULT_SINK@";
constexpr std::uint64_t kFull = 65535;

struct Flag {
    bool done = false;
    bool ok = false;
};

void onSuccess(pa_context*, int success, void* userdata)
{
    auto* flag = static_cast<Flag*>(userdata);
    flag->ok = success != 0;
    flag->done = true;
}

} // namespace

PulseMixer::PulseMixer(QString server, std::chrono::milliseconds budget, QString sink)
    : m_server(std::move(server)), m_budget(budget),
      m_sink(sink.isEmpty() ? QByteArray(kDefaultSink) : sink.toUtf8())
{
}

PulseMixer::~PulseMixer()
{
    disconnect();
}

std::uint32_t PulseMixer::toPulse(std::uint32_t value)
{
    const std::uint64_t v = std::min<std::uint64_t>(value, kFull);
    return static_cast<std::uint32_t>((v * PA_VOLUME_NORM + kFull / 2) / kFull);
}

int PulseMixer::fromPulse(std::uint32_t pulse)
{
    const std::uint64_t v = (std::uint64_t{pulse} * kFull + PA_VOLUME_NORM / 2) / PA_VOLUME_NORM;
    return static_cast<int>(std::min(v, kFull));
}

bool PulseMixer::ready() const
{
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

void PulseMixer::disconnect()
{
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }
    if (m_loop) {
        pa_mainloop_free(m_loop);
        m_loop = nullptr;
    }
}

bool PulseMixer::connect(Deadline deadline)
{
    if (ready())
        return true;
    disconnect();
    if (Clock::now() < m_nextAttempt)
        return false;
    m_loop = pa_mainloop_new();
    if (!m_loop)
        return false;
    m_context = pa_context_new(pa_mainloop_get_api(m_loop), "Tocsin");
    if (!m_context) {
        disconnect();
        return false;
    }
    const QByteArray server = m_server.toUtf8();
    if (pa_context_connect(m_context, server.isEmpty() ? nullptr : server.constData(), PA_CONTEXT_NOAUTOSPAWN,
                           nullptr) < 0) {
        disconnect();
        return false;
    }
    runUntil(nullptr, deadline);
    if (ready())
        return true;
    if (Clock::now() >= deadline)
        m_nextAttempt = Clock::now() + kRetryAfterTimeout;
    disconnect();
    return false;
}

bool PulseMixer::runUntil(const bool* flag, Deadline deadline)
{
    for (;;) {
        if (flag && *flag)
            return true;
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (!PA_CONTEXT_IS_GOOD(state))
            return false;
        if (!flag && state == PA_CONTEXT_READY)
            return true;
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        if (pa_mainloop_prepare(m_loop, static_cast<int>(left.count())) < 0 || pa_mainloop_poll(m_loop) < 0 ||
            pa_mainloop_dispatch(m_loop) < 0)
            return false;
    }
}

bool PulseMixer::finish(pa_operation* op, const bool* done, Deadline deadline)
{
    if (!op)
        return false;
    const bool finished = runUntil(done, deadline);
    if (!finished)
        pa_operation_cancel(op);
    pa_operation_unref(op);
    return finished;
}

bool PulseMixer::readSink(Sink* sink, Deadline deadline)
{
    auto onInfo = [](pa_context*, const pa_sink_info* info, int eol, void* userdata) {
        auto* s = static_cast<Sink*>(userdata);
        if (eol != 0) {
            s->done = true;
            return;
        }
        s->found = true;
        s->channels = info->volume.channels;
        s->loudest = pa_cvolume_max(&info->volume);
        s->muted = info->mute != 0;
    };
    pa_operation* op = pa_context_get_sink_info_by_name(m_context, m_sink.constData(), onInfo, sink);
    return finish(op, &sink->done, deadline) && sink->found && sink->channels > 0;
}

bool PulseMixer::tryGet(int* value, Deadline deadline)
{
    if (!connect(deadline))
        return false;
    Sink sink;
    if (!readSink(&sink, deadline))
        return false;
    m_lastMute = sink.muted ? 1 : 0;
    *value = fromPulse(sink.loudest);
    return true;
}

bool PulseMixer::trySet(std::uint32_t value, Deadline deadline)
{
    if (!connect(deadline))
        return false;
    Sink sink;
    if (!readSink(&sink, deadline))
        return false;
    m_lastMute = sink.muted ? 1 : 0;
    pa_cvolume volume;
    pa_cvolume_set(&volume, static_cast<unsigned>(sink.channels), toPulse(value));
    Flag flag;
    pa_operation* op =
        pa_context_set_sink_volume_by_name(m_context, m_sink.constData(), &volume, onSuccess, &flag);
    return finish(op, &flag.done, deadline) && flag.ok;
}

// A kept connection may have died since the last call (the server restarted); one fresh attempt
// within the same deadline makes the restart invisible to the caller.
bool PulseMixer::withRetry(const std::function<bool(Deadline)>& attempt)
{
    const Deadline deadline = Clock::now() + m_budget;
    const bool wasReady = ready();
    return attempt(deadline) || (wasReady && !ready() && attempt(deadline));
}

int PulseMixer::GetMasterVolume()
{
    m_lastMute = -1;
    int value = -1;
    return withRetry([&](Deadline deadline) { return tryGet(&value, deadline); }) ? value : -1;
}

int PulseMixer::SetMasterVolume(std::uint32_t value)
{
    m_lastMute = -1;
    return withRetry([&](Deadline deadline) { return trySet(value, deadline); }) ? 0 : -1;
}

int ServerPercent(int volume)
{
    const std::uint64_t pulse =
        PulseMixer::toPulse(static_cast<std::uint32_t>(std::clamp(volume, 0, int{kFull})));
    return static_cast<int>((pulse * 100 + PA_VOLUME_NORM / 2) / PA_VOLUME_NORM);
}

QString VolumeWithPercent(int volume)
{
    return QCoreApplication::translate("Volume", "%1 (%2 %)").arg(volume).arg(ServerPercent(volume));
}
