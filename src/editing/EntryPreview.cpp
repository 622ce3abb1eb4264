#include "editing/EntryPreview.h"

#include "platform/MediaEngine.h"
#include "platform/Mixer.h"
#include "platform/SoundOutputs.h"

#include <QTimerEvent>
#include <chrono>
#include <cstdint>

using namespace std::chrono_literals;

namespace {
// How soon a preview gives way to a bell that starts on its output.
constexpr auto kBellWatchPeriod = 250ms;
} // namespace

EntryPreview::EntryPreview(SoundOutputs& outputs, BellOn bellOn, QObject* parent)
    : QObject(parent), m_outputs(outputs), m_bellOn(std::move(bellOn))
{
}

EntryPreview::~EntryPreview()
{
    Stop();
}

EntryPreview::Start EntryPreview::Play(const QString& entry, const QString& output, int volume)
{
    Stop();
    if (m_bellOn && m_bellOn(output))
        return Start::BellPlaying;
    m_output = output;
    m_engine = m_outputs.MakeEngine(output);
    m_mixer = m_outputs.MakeMixer(output);
    // Queued, and only for the engine still playing: an engine may report a failure from inside
    // Open, and a late report must not stop the entry opened after it.
    const int serial = ++m_serial;
    connect(
        m_engine.get(), &MediaEngine::Ended, this,
        [this, serial] {
            if (m_engine && m_serial == serial)
                Finish(QString());
        },
        Qt::QueuedConnection);
    connect(
        m_engine.get(), &MediaEngine::Failed, this,
        [this, serial](const QString& why) {
            if (m_engine && m_serial == serial)
                Finish(why);
        },
        Qt::QueuedConnection);
    // As a bell does: the volume first, so the entry does not start at the output's old level.
    m_mixer->SetMasterVolume(static_cast<std::uint32_t>(volume));
    m_engine->Open(entry);
    m_bellWatch = startTimer(kBellWatchPeriod);
    return Start::Playing;
}

void EntryPreview::Stop()
{
    if (m_bellWatch) {
        killTimer(m_bellWatch);
        m_bellWatch = 0;
    }
    if (!m_engine)
        return;
    m_engine->disconnect(this);
    m_engine->Close();
    m_engine.reset();
    m_mixer.reset();
}

void EntryPreview::Finish(const QString& reason)
{
    Stop();
    Q_EMIT Finished(reason);
}

void EntryPreview::CheckForBell()
{
    if (m_engine && m_bellOn && m_bellOn(m_output))
        Finish(QString());
}

void EntryPreview::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_bellWatch)
        CheckForBell();
    else
        QObject::timerEvent(event);
}
