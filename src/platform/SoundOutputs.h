#pragma once

#include <QList>
#include <QString>
#include <memory>

class MediaEngine;
class Mixer;

// One output the sound server offers (a sink): its name is what a task stores, its
// description what a person reads.
struct SoundOutput {
    QString name;
    QString description;
    bool operator==(const SoundOutput&) const = default;
};

// The sound server's outputs other than the default one, and what plays into each.
class SoundOutputs {
public:
    virtual ~SoundOutputs() = default;
    // The sinks the server lists now, in its order; empty when it does not answer in time.
    virtual QList<SoundOutput> List() = 0;
    // An audio-only engine whose sound goes to this sink and nowhere else; an empty name is the
    // default output.
    virtual std::unique_ptr<MediaEngine> MakeEngine(const QString& sink) = 0;
    // The volume of this sink on the master volume's scale; an empty name is the default output.
    virtual std::unique_ptr<Mixer> MakeMixer(const QString& sink) = 0;
};
