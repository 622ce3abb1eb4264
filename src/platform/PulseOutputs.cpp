#include "platform/PulseOutputs.h"

#include "platform/GstMediaEngine.h"
#include "platform/MixerWorker.h"
#include "platform/PulseMixer.h"
#include "platform/PulseWatch.h"

#include <QMetaObject>

PulseOutputs::PulseOutputs(QString server, AsRunLog* log) : m_server(server), m_log(log)
{
    m_watch =
        std::make_unique<PulseWatch>(std::move(server), [this](const QString& sink, const QString& why) {
            QMetaObject::invokeMethod(
                &m_receiver,
                [this, sink, why] {
                    if (m_lost)
                        m_lost(sink, why);
                },
                Qt::QueuedConnection);
        });
}

PulseOutputs::~PulseOutputs() = default;

QList<SoundOutput> PulseOutputs::List()
{
    return m_watch->Sinks();
}

bool PulseOutputs::Listed() const
{
    return m_watch->Listed();
}

std::unique_ptr<MediaEngine> PulseOutputs::MakeEngine(const QString& sink)
{
    return GstMediaEngine::ForOutput(sink, m_server);
}

std::unique_ptr<Mixer> PulseOutputs::MakeMixer(const QString& sink)
{
    return std::make_unique<MixerWorker>(
        std::make_unique<PulseMixer>(m_server, PulseMixer::kDefaultBudget, sink), sink, m_log);
}
