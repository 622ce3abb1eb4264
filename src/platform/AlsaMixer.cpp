#include "platform/AlsaMixer.h"

#include <algorithm>
#include <alsa/asoundlib.h>
#include <future>
#include <thread>

namespace {

constexpr long long kFull = 65535;

// alsa-lib prints every failed lookup on stderr; a missing mixer is an ordinary answer here.
void quiet(const char*, int, const char*, int, const char*, ...) {}

struct Handle {
    snd_mixer_t* mixer = nullptr;
    ~Handle()
    {
        if (mixer)
            snd_mixer_close(mixer);
    }
};

snd_mixer_elem_t* openElement(Handle& handle, const QByteArray& card, const QByteArray& element)
{
    if (snd_mixer_open(&handle.mixer, 0) < 0)
        return nullptr;
    if (snd_mixer_attach(handle.mixer, card.constData()) < 0 ||
        snd_mixer_selem_register(handle.mixer, nullptr, nullptr) < 0 || snd_mixer_load(handle.mixer) < 0)
        return nullptr;
    snd_mixer_selem_id_t* id = nullptr;
    snd_mixer_selem_id_alloca(&id);
    snd_mixer_selem_id_set_index(id, 0);
    snd_mixer_selem_id_set_name(id, element.constData());
    snd_mixer_elem_t* elem = snd_mixer_find_selem(handle.mixer, id);
    if (!elem || !snd_mixer_selem_has_playback_volume(elem))
        return nullptr;
    return elem;
}

// Muted when every channel's switch is off; a control without a switch cannot be muted.
int muteOf(snd_mixer_elem_t* elem)
{
    if (!snd_mixer_selem_has_playback_switch(elem))
        return 0;
    bool seen = false;
    for (int c = 0; c <= SND_MIXER_SCHN_LAST; ++c) {
        const auto channel = static_cast<snd_mixer_selem_channel_id_t>(c);
        int on = 0;
        if (!snd_mixer_selem_has_playback_channel(elem, channel) ||
            snd_mixer_selem_get_playback_switch(elem, channel, &on) < 0)
            continue;
        if (on)
            return 0;
        seen = true;
    }
    return seen ? 1 : -1;
}

int readVolume(const QByteArray& card, const QByteArray& element, std::atomic<int>& mute)
{
    Handle handle;
    snd_mixer_elem_t* elem = openElement(handle, card, element);
    long low = 0;
    long high = 0;
    if (!elem || snd_mixer_selem_get_playback_volume_range(elem, &low, &high) < 0 || high <= low)
        return -1;
    mute = muteOf(elem);
    long loudest = -1;
    for (int c = 0; c <= SND_MIXER_SCHN_LAST; ++c) {
        const auto channel = static_cast<snd_mixer_selem_channel_id_t>(c);
        long raw = 0;
        if (snd_mixer_selem_has_playback_channel(elem, channel) &&
            snd_mixer_selem_get_playback_volume(elem, channel, &raw) >= 0)
            loudest = std::max(loudest, raw);
    }
    return loudest < 0 ? -1 : AlsaMixer::fromRaw(loudest, low, high);
}

int writeVolume(const QByteArray& card, const QByteArray& element, std::uint32_t value,
                std::atomic<int>& mute)
{
    Handle handle;
    snd_mixer_elem_t* elem = openElement(handle, card, element);
    long low = 0;
    long high = 0;
    if (!elem || snd_mixer_selem_get_playback_volume_range(elem, &low, &high) < 0 || high <= low)
        return -1;
    mute = muteOf(elem);
    return snd_mixer_selem_set_playback_volume_all(elem, AlsaMixer::toRaw(value, low, high)) < 0 ? -1 : 0;
}

} // namespace

AlsaMixer::AlsaMixer(QString card, QString element, std::chrono::milliseconds budget)
    : m_card(std::move(card)), m_element(std::move(element)), m_budget(budget)
{
    snd_lib_error_set_handler(quiet);
}

long AlsaMixer::toRaw(std::uint32_t value, long low, long high)
{
    const long long v = std::min<long long>(value, kFull);
    const long long range = static_cast<long long>(high) - low;
    return static_cast<long>(low + (v * range + kFull / 2) / kFull);
}

int AlsaMixer::fromRaw(long raw, long low, long high)
{
    const long long range = static_cast<long long>(high) - low;
    const long long r = std::clamp<long long>(static_cast<long long>(raw) - low, 0, range);
    return static_cast<int>(std::min((r * kFull + range / 2) / range, kFull));
}

int AlsaMixer::bounded(std::function<int()> work)
{
    if (m_busy->exchange(true))
        return -1; // an earlier call is still stuck inside alsa-lib
    auto promise = std::make_shared<std::promise<int>>();
    std::future<int> result = promise->get_future();
    std::thread([promise, busy = m_busy, work = std::move(work)] {
        const int value = work();
        // Free the mixer before answering: a caller that asks again at once must not find it busy.
        busy->store(false);
        promise->set_value(value);
    }).detach();
    if (result.wait_for(m_budget) != std::future_status::ready)
        return -1;
    return result.get();
}

int AlsaMixer::GetMasterVolume()
{
    m_mute->store(-1);
    return bounded([card = m_card.toUtf8(), element = m_element.toUtf8(), mute = m_mute] {
        return readVolume(card, element, *mute);
    });
}

int AlsaMixer::SetMasterVolume(std::uint32_t value)
{
    m_mute->store(-1);
    return bounded([card = m_card.toUtf8(), element = m_element.toUtf8(), value, mute = m_mute] {
        return writeVolume(card, element, value, *mute);
    });
}

int AlsaMixer::LastMuteSeen() const
{
    return m_mute->load();
}
