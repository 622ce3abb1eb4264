#include "platform/PulseOutputs.h"

#include "platform/GstMediaEngine.h"
#include "platform/MixerWorker.h"

PulseOutputs::PulseOutputs(QString server, AsRunLog* log)
    : m_server(server), m_log(log), m_lister(std::move(server))
{
}

QList<SoundOutput> PulseOutputs::List()
{
    return m_lister.ListSinks();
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
