#pragma once

#include <QList>
#include <QString>
#include <functional>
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
    using LostHandler = std::function<void(const QString& output, const QString& why)>;

    virtual ~SoundOutputs() = default;
    // The sinks the server lists, in its order; answered at once, never waiting on the server.
    virtual QList<SoundOutput> List() = 0;
    // An audio-only engine whose sound goes to this sink and nowhere else; an empty name is the
    // default output.
    virtual std::unique_ptr<MediaEngine> MakeEngine(const QString& sink) = 0;
    // The volume of this sink on the master volume's scale; an empty name is the default output.
    virtual std::unique_ptr<Mixer> MakeMixer(const QString& sink) = 0;
    // Told on the caller's thread when an output's sink goes away, or when the server moved a
    // stream of that output to another one (and it was ended there): what plays on it must stop,
    // since a sound server left to itself plays it elsewhere.
    virtual void OnOutputLost(LostHandler lost) { static_cast<void>(lost); }
};
