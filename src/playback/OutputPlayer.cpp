#include "playback/OutputPlayer.h"

#include "platform/MediaEngine.h"
#include "platform/Mixer.h"

OutputPlayer::OutputPlayer(MediaEngine& engine, Mixer& mixer, TimerHost& timers, AsRunLog* log, int timerId,
                           const QString& output)
    : m_player(engine, log, output), m_playback(m_player, mixer, timers, log, timerId, output),
      m_timerId(timerId)
{
}

OutputPlayer::OutputPlayer(std::unique_ptr<MediaEngine> engine, std::unique_ptr<Mixer> mixer,
                           TimerHost& timers, AsRunLog* log, int timerId, const QString& output)
    : m_ownEngine(std::move(engine)), m_ownMixer(std::move(mixer)), m_player(*m_ownEngine, log, output),
      m_playback(m_player, *m_ownMixer, timers, log, timerId, output), m_timerId(timerId)
{
    m_ownMixer->GetMasterVolume(); // connects now, not at the first entry
}

OutputPlayer::~OutputPlayer() = default;
