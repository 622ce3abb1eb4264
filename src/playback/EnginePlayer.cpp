#include "playback/EnginePlayer.h"

#include "platform/AsRunLog.h"
#include "platform/MediaEngine.h"

#include <algorithm>

namespace {

// Reported while an entry is open but has no position yet (opening, loading a stream,
// buffering): the poll must see it as playing, not as over.
constexpr double kOpenPosition = 0.001;

} // namespace

EnginePlayer::EnginePlayer(MediaEngine& engine, AsRunLog* log, QString output, QObject* parent)
    : QObject(parent), m_engine(engine), m_log(log), m_onOutput(OnOutputText(output))
{
    connect(&m_engine, &MediaEngine::Failed, this, &EnginePlayer::OnFailed);
}

void EnginePlayer::close()
{
    m_engine.Close();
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
    m_engine.Open(entry, !m_autoStart);
}

void EnginePlayer::OnFailed(const QString& reason)
{
    if (m_log)
        m_log->Write(QStringLiteral("entry failed: %1 (%2)%3").arg(m_url, reason, m_onOutput));
}
