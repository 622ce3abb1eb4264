#include "platform/MixerWorker.h"

#include "platform/AsRunLog.h"

#include <QMetaObject>

MixerWorker::MixerWorker(std::unique_ptr<Mixer> mixer, QString output, AsRunLog* log, QObject* parent)
    : QObject(parent), m_mixer(std::move(mixer)), m_output(std::move(output)), m_log(log), m_pendingGet(true),
      m_thread([this] { Run(); })
{
}

MixerWorker::~MixerWorker()
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

int MixerWorker::GetMasterVolume()
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_pendingGet = true;
    }
    m_wake.notify_one();
    return m_volume.load();
}

int MixerWorker::SetMasterVolume(std::uint32_t value)
{
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        m_pendingSet = value;
    }
    m_wake.notify_one();
    return 0;
}

bool MixerWorker::Idle() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return !m_busy && !m_pendingSet && !m_pendingGet;
}

void MixerWorker::Post(const std::function<void()>& onUiThread)
{
    QMetaObject::invokeMethod(this, onUiThread, Qt::QueuedConnection);
}

void MixerWorker::Run()
{
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        m_wake.wait(hold, [this] { return m_stop || m_pendingSet || m_pendingGet; });
        if (m_stop)
            return;
        m_busy = true;
        // A set first: it is what the next sound needs; a read after it reads it back anyway.
        const std::optional<std::uint32_t> set = std::exchange(m_pendingSet, std::nullopt);
        if (!set)
            m_pendingGet = false;
        hold.unlock();
        if (set) {
            const bool taken = m_mixer->SetMasterVolume(*set) == 0;
            m_mute = m_mixer->LastMuteSeen();
            if (taken) {
                m_volume = static_cast<int>(*set);
            } else {
                const std::uint32_t value = *set;
                Post([this, value] {
                    if (m_log)
                        m_log->Write(QStringLiteral("volume not set: %1%2 (the sound server did not take it)")
                                         .arg(value)
                                         .arg(m_output.isEmpty()
                                                  ? QString()
                                                  : QStringLiteral(" on output \"%1\"").arg(m_output)));
                    Q_EMIT SetFailed(value);
                });
            }
        } else {
            const int value = m_mixer->GetMasterVolume();
            m_mute = m_mixer->LastMuteSeen();
            if (m_volume.exchange(value) != value)
                Post([this, value] {
                    if (m_seen)
                        m_seen(value);
                    Q_EMIT VolumeRead(value);
                });
        }
        hold.lock();
        m_busy = false;
    }
}
