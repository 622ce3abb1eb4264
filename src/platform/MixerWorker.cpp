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
        m_retrySet.reset();
    }
    m_wake.notify_one();
    return 0;
}

bool MixerWorker::Idle() const
{
    const std::lock_guard<std::mutex> hold(m_lock);
    return !m_busy && !m_pendingSet && !m_pendingGet && !m_retrySet;
}

void MixerWorker::Post(const std::function<void()>& onUiThread)
{
    QMetaObject::invokeMethod(this, onUiThread, Qt::QueuedConnection);
}

void MixerWorker::Run()
{
    std::unique_lock<std::mutex> hold(m_lock);
    for (;;) {
        const auto work = [this] { return m_stop || m_pendingSet || m_pendingGet; };
        if (m_retrySet)
            m_wake.wait_until(hold, m_retryAt, work);
        else
            m_wake.wait(hold, work);
        if (m_stop)
            return;
        if (!m_pendingSet && m_retrySet && Clock::now() >= m_retryAt)
            m_pendingSet = std::exchange(m_retrySet, std::nullopt);
        if (!m_pendingSet && !m_pendingGet)
            continue;
        m_busy = true;
        // A set first: it is what the next sound needs; a read after it reads it back anyway.
        const std::optional<std::uint32_t> set = std::exchange(m_pendingSet, std::nullopt);
        if (!set)
            m_pendingGet = false;
        hold.unlock();
        if (set)
            Set(*set);
        else
            Get();
        hold.lock();
        m_busy = false;
    }
}

void MixerWorker::Set(std::uint32_t value)
{
    const bool taken = m_mixer->SetMasterVolume(value) == 0;
    m_mute = m_mixer->LastMuteSeen();
    if (taken) {
        m_volume = static_cast<int>(value);
        if (const auto since = std::exchange(m_unsetSince, std::nullopt)) {
            const double late = std::chrono::duration<double>(Clock::now() - *since).count();
            Post([this, value, late] {
                if (m_log)
                    m_log->Write(
                        QStringLiteral("volume set: %1%2, %3 s late (the sound server answered again)")
                            .arg(value)
                            .arg(OnOutputText(m_output))
                            .arg(late, 0, 'f', 1));
            });
        }
        return;
    }
    if (m_unsetSince && Clock::now() - *m_unsetSince > kRetryFor) {
        m_unsetSince.reset();
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        if (!m_pendingSet) {
            m_retrySet = value;
            m_retryAt = Clock::now() + kRetryAfter;
        }
    }
    // Said once, not at every try.
    if (m_unsetSince)
        return;
    m_unsetSince = Clock::now();
    Post([this, value] {
        if (m_log)
            m_log->Write(QStringLiteral("volume not set: %1%2 (the sound server did not take it)")
                             .arg(value)
                             .arg(OnOutputText(m_output)));
        Q_EMIT SetFailed(value);
    });
}

void MixerWorker::Get()
{
    const int value = m_mixer->GetMasterVolume();
    m_mute = m_mixer->LastMuteSeen();
    if (m_volume.exchange(value) != value)
        Post([this, value] {
            if (m_seen)
                m_seen(value);
            Q_EMIT VolumeRead(value);
        });
}
