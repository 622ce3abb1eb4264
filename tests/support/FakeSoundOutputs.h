#pragma once

#include "platform/SoundOutputs.h"
#include "support/FakeMediaEngine.h"
#include "support/FakeMixer.h"

#include <QMap>
#include <QPointer>
#include <memory>

// The sound server's other outputs: those listed are available; every engine and mixer made for
// a sink is kept here (by sink name, the last one made; an engine that was let go reads null) so
// that a test can see what played where and how loud.
class FakeSoundOutputs final : public SoundOutputs {
public:
    QList<SoundOutput> List() override { return listed; }
    std::unique_ptr<MediaEngine> MakeEngine(const QString& sink) override
    {
        auto engine = std::make_unique<FakeMediaEngine>();
        engines[sink] = engine.get();
        return engine;
    }
    std::unique_ptr<Mixer> MakeMixer(const QString& sink) override
    {
        auto mixer = std::make_unique<FakeMixer>();
        mixers[sink] = mixer.get();
        return mixer;
    }

    QList<SoundOutput> listed;
    QMap<QString, QPointer<FakeMediaEngine>> engines;
    QMap<QString, FakeMixer*> mixers;
};
