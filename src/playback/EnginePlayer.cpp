#include "playback/EnginePlayer.h"

#include "platform/AsRunLog.h"
#include "platform/MediaEngine.h"

#include <algorithm>
#include <utility>

namespace {

// Reported while an entry is open but has no position yet (opening, loading a stream,
// buffering): the poll must see it as playing, not as over.
constexpr double kOpenPosition = 0.001;

} // namespace

EnginePlayer::EnginePlayer(MediaEngine& engine, AsRunLog* log, QString output, QObject* parent)
    : QObject(parent), m_engine(engine), m_log(log), m_onOutput(OnOutputText(output))
{
    connect(&m_engine, &MediaEngine::Playing, this, &EnginePlayer::OnPlaying);
    connect(&m_engine, &MediaEngine::Ended, this, &EnginePlayer::OnEnded);
    connect(&m_engine, &MediaEngine::Failed, this, &EnginePlayer::OnFailed);
}

void EnginePlayer::close()
{
    const bool open = m_engine.IsActive();
    m_engine.Close();
    if (open)
        Q_EMIT EntryEnded(m_url, EntryEnd::Closed);
}

double EnginePlayer::currentPosition() const
{
    if (!m_engine.IsActive())
        return 0.0;
    return std::max(m_engine.Position(), kOpenPosition);
}

void EnginePlayer::setAutoStart(bool on)
{
    m_autoStart = on;
}

void EnginePlayer::setURL(const QString& entry)
{
    m_url = entry;
    if (m_log)
        m_log->Write(QStringLiteral("entry opened: %1%2").arg(entry, m_onOutput));
    m_opening = true;
    m_openedAt.reset();
    if (m_autoStart)
        m_openedAt = std::chrono::steady_clock::now();
    m_engine.Open(entry, !m_autoStart);
    m_opening = false;
    Q_EMIT EntryOpened(entry);
    // An entry the engine refuses at once has still been opened first, for whoever watches.
    if (std::exchange(m_failedOpening, false))
        Q_EMIT EntryEnded(entry, EntryEnd::Failed);
}

// The log's "entry opened" names the second the bell was due; a sound server that was stopped or
// slow to answer can hold the sound back for seconds, and the log must not pass that in silence.
void EnginePlayer::OnPlaying()
{
    if (!m_openedAt)
        return;
    const auto late = std::chrono::steady_clock::now() - *std::exchange(m_openedAt, std::nullopt);
    if (late <= kLateStart || !m_log)
        return;
    const double seconds = std::chrono::duration<double>(late).count();
    m_log->Write(QStringLiteral("entry started late: its sound began %1 s after it was opened: %2%3")
                     .arg(seconds, 0, 'f', 1)
                     .arg(m_url, m_onOutput));
}

void EnginePlayer::OnEnded()
{
    Q_EMIT EntryEnded(m_url, EntryEnd::EndOfStream);
}

void EnginePlayer::OnFailed(const QString& reason)
{
    if (m_log)
        m_log->Write(QStringLiteral("entry failed: %1 (%2)%3").arg(m_url, reason, m_onOutput));
    if (m_opening)
        m_failedOpening = true;
    else
        Q_EMIT EntryEnded(m_url, EntryEnd::Failed);
}
