#include "platform/MasterVolume.h"

#include "platform/AlsaMixer.h"
#include "platform/PulseMixer.h"

using namespace std::chrono_literals;

namespace {

// Both budgets together stay under half a second, the most a slider move may wait.
constexpr auto kServerBudget = 250ms;
constexpr auto kCardBudget = 200ms;

} // namespace

MasterVolume::MasterVolume(std::unique_ptr<Mixer> first, std::unique_ptr<Mixer> fallback)
    : m_first(std::move(first)), m_fallback(std::move(fallback))
{
}

std::unique_ptr<MasterVolume> MasterVolume::forThisComputer()
{
    return std::make_unique<MasterVolume>(std::make_unique<PulseMixer>(QString(), kServerBudget),
                                          std::make_unique<AlsaMixer>("default", "Master", kCardBudget));
}

int MasterVolume::GetMasterVolume()
{
    m_answered = nullptr;
    if (m_first) {
        const int value = m_first->GetMasterVolume();
        if (value >= 0) {
            m_answered = m_first.get();
            return value;
        }
    }
    const int value = m_fallback ? m_fallback->GetMasterVolume() : -1;
    if (value >= 0)
        m_answered = m_fallback.get();
    return value;
}

int MasterVolume::SetMasterVolume(std::uint32_t value)
{
    m_answered = nullptr;
    if (m_first && m_first->SetMasterVolume(value) == 0) {
        m_answered = m_first.get();
        return 0;
    }
    if (!m_fallback || m_fallback->SetMasterVolume(value) != 0)
        return -1;
    m_answered = m_fallback.get();
    return 0;
}

int MasterVolume::LastMuteSeen() const
{
    return m_answered ? m_answered->LastMuteSeen() : -1;
}
