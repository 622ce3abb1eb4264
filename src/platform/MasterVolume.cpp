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
    const int value = m_first ? m_first->GetMasterVolume() : -1;
    if (value >= 0 || !m_fallback)
        return value;
    return m_fallback->GetMasterVolume();
}

int MasterVolume::SetMasterVolume(std::uint32_t value)
{
    if (m_first && m_first->SetMasterVolume(value) == 0)
        return 0;
    return m_fallback ? m_fallback->SetMasterVolume(value) : -1;
}
