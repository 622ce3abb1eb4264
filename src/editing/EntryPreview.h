#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class MediaEngine;
class Mixer;
class SoundOutputs;

// Plays one playlist entry for the person editing a task: on the output the task would use, at
// its volume, through an engine of its own, so nothing the scheduler plays is touched. It never
// plays over a bell: it does not start on an output a bell is playing on, and it gives way when
// a bell starts there. UI thread only.
class EntryPreview final : public QObject {
    Q_OBJECT
public:
    // Whether a bell is playing on this output ("" is the default one) now.
    using BellOn = std::function<bool(const QString& output)>;
    enum class Start { Playing, BellPlaying };

    // outputs makes the chosen output's engine and mixer and outlives this object.
    EntryPreview(SoundOutputs& outputs, BellOn bellOn, QObject* parent = nullptr);
    ~EntryPreview() override;

    Start Play(const QString& entry, const QString& output, int volume);
    // Stops and lets the stream go; a no-op when nothing plays.
    void Stop();
    bool IsPlaying() const { return m_engine != nullptr; }

Q_SIGNALS:
    // It stopped by itself: the entry ended, or failed (reason: the engine's words), or a bell
    // started on its output.
    void Finished(const QString& reason);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void Finish(const QString& reason);
    void CheckForBell();

    SoundOutputs& m_outputs;
    BellOn m_bellOn;
    std::unique_ptr<MediaEngine> m_engine;
    std::unique_ptr<Mixer> m_mixer;
    QString m_output;
    int m_bellWatch = 0; // the timer that looks for a bell starting on the output
    int m_serial = 0;    // of the entry opened last
};
