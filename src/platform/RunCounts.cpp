#include "platform/RunCounts.h"

#include "platform/Clock.h"

void RunCounts::Follow(const QString& event)
{
    const std::optional<AsRunEvent> parsed = m_follower.Follow(event);
    if (!parsed)
        return;
    if (parsed->kind == AsRunEvent::Kind::Started) {
        ++m_started[parsed->output];
        m_lastStart = std::chrono::system_clock::to_time_t(m_clock.now());
    } else if (parsed->kind == AsRunEvent::Kind::EntryFailed) {
        ++m_failed[parsed->output];
    }
}
