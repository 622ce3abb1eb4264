#include "playback/OutputPlayer.h"

#include "platform/MediaEngine.h"
#include "platform/Mixer.h"

#include <QTimer>

OutputPlayer::OutputPlayer(MediaEngine& engine, Mixer& mixer, TimerHost& timers, AsRunLog* log,
                           TimerId timerId, const QString& output)
    : m_player(engine, log, output), m_playback(m_player, mixer, timers, log, timerId, output),
      m_timerId(timerId)
{
    FollowEntryEnds();
}

OutputPlayer::OutputPlayer(std::unique_ptr<MediaEngine> engine, std::unique_ptr<Mixer> mixer,
                           TimerHost& timers, AsRunLog* log, TimerId timerId, const QString& output)
    : m_ownEngine(std::move(engine)), m_ownMixer(std::move(mixer)), m_player(*m_ownEngine, log, output),
      m_playback(m_player, *m_ownMixer, timers, log, timerId, output), m_timerId(timerId)
{
    m_ownMixer->GetMasterVolume(); // connects now, not at the first entry
    FollowEntryEnds();
}

void OutputPlayer::FollowEntryEnds()
{
    // From the event loop, not from inside the engine's or the player's own call that told it
    // (an entry refused at once is told from inside the advance that opened it).
    QObject::connect(&m_player, &EnginePlayer::EntryEnded, &m_player, [this](const QString&, EntryEnd how) {
        QTimer::singleShot(0, &m_player, [this, how] { m_playback.OnEntryEnded(how); });
    });
}

OutputPlayer::~OutputPlayer() = default;
