#pragma once

#include "platform/Mixer.h"

#include <QString>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

// Master volume through ALSA's simple mixer, for machines without a sound server. The mixer is
// opened and closed within each call. alsa-lib offers no deadlines, so each call runs on a short
// worker thread and is given up after its budget; while an abandoned call is still stuck, further
// calls answer at once as failed.
class AlsaMixer final : public Mixer {
public:
    static constexpr auto kDefaultBudget = std::chrono::milliseconds(200);

    explicit AlsaMixer(QString card = QStringLiteral("default"), QString element = QStringLiteral("Master"),
                       std::chrono::milliseconds budget = kDefaultBudget);

    int GetMasterVolume() override;
    // 0 on success, -1 on failure.
    int SetMasterVolume(std::uint32_t value) override;
    int LastMuteSeen() const override;

    // Mapping between 0..65535 and the control's own range [low, high].
    static long toRaw(std::uint32_t value, long low, long high);
    static int fromRaw(long raw, long low, long high);

private:
    int bounded(std::function<int()> work);

    QString m_card;
    QString m_element;
    std::chrono::milliseconds m_budget;
    std::shared_ptr<std::atomic<bool>> m_busy = std::make_shared<std::atomic<bool>>(false);
    // Written by the worker, which may outlive a call given up on.
    std::shared_ptr<std::atomic<int>> m_mute = std::make_shared<std::atomic<int>>(-1);
};
