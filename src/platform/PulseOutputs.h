#pragma once

#include "platform/PulseMixer.h"
#include "platform/SoundOutputs.h"

// The PulseAudio (or PipeWire) server's sinks: listed over a connection of their own, played
// into by pulsesink with the sink's name as its device, their volume set by name.
class PulseOutputs final : public SoundOutputs {
public:
    // server: as for PulseMixer; empty means the library's usual choice (PULSE_SERVER and so on).
    explicit PulseOutputs(QString server = {});

    QList<SoundOutput> List() override;
    std::unique_ptr<MediaEngine> MakeEngine(const QString& sink) override;
    std::unique_ptr<Mixer> MakeMixer(const QString& sink) override;

private:
    QString m_server;
    PulseMixer m_lister;
};
