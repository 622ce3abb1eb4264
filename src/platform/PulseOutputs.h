#pragma once

#include "platform/SoundOutputs.h"

#include <QObject>
#include <memory>

class AsRunLog;
class PulseWatch;

// The PulseAudio (or PipeWire) server's sinks: followed on a thread of their own (PulseWatch), so
// that listing them answers from memory; played into by pulsesink with the sink's name as its
// device, each stream tagged so that the watch ends it should the server move it elsewhere; their
// volume set by name on a worker (MixerWorker). A hung server never holds the caller.
class PulseOutputs final : public SoundOutputs {
public:
    // server: as for PulseMixer; empty means the library's usual choice (PULSE_SERVER and so on).
    // log (may be null) is told of a volume the server did not take.
    explicit PulseOutputs(QString server = {}, AsRunLog* log = nullptr);
    ~PulseOutputs() override;

    // The sinks as the watch last saw them: empty before the server first answered.
    QList<SoundOutput> List() override;
    std::unique_ptr<MediaEngine> MakeEngine(const QString& sink) override;
    std::unique_ptr<Mixer> MakeMixer(const QString& sink) override;
    void OnOutputLost(LostHandler lost) override { m_lost = std::move(lost); }

    // The server has been listed since the watch last connected (tests wait for it).
    bool Listed() const;

private:
    QString m_server;
    AsRunLog* m_log;
    LostHandler m_lost;
    QObject m_receiver;                  // where the watch's news reach the caller's thread
    std::unique_ptr<PulseWatch> m_watch; // after m_receiver: stopped before it goes
};
