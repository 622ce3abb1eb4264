#pragma once

#include "platform/PulseMixer.h"
#include "platform/SoundOutputs.h"

class AsRunLog;

// The PulseAudio (or PipeWire) server's sinks: listed over a connection of their own, played
// into by pulsesink with the sink's name as its device, their volume set by name on a worker
// (MixerWorker), so that a hung server never holds the caller.
class PulseOutputs final : public SoundOutputs {
public:
    // server: as for PulseMixer; empty means the library's usual choice (PULSE_SERVER and so on).
    // log (may be null) is told of a volume the server did not take.
    explicit PulseOutputs(QString server = {}, AsRunLog* log = nullptr);

    QList<SoundOutput> List() override;
    std::unique_ptr<MediaEngine> MakeEngine(const QString& sink) override;
    std::unique_ptr<Mixer> MakeMixer(const QString& sink) override;

private:
    QString m_server;
    AsRunLog* m_log;
    PulseMixer m_lister;
};
