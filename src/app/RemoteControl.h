#pragma once

#include <QJsonObject>
#include <QString>

// What `tocsin status`, `ring` and `stop` and the session bus's org.example.Tocsin ask of the
// running instance. Both reach it through this one interface, so the two ways never differ.
class RemoteControl {
public:
    virtual ~RemoteControl() = default;
    // The fields of `tocsin status --json`.
    virtual QJsonObject Status() const = 0;
    // An empty text when it was done, else why not (for the user, translated).
    virtual QString Ring(const QString& task, const QString& output, bool allOutputs) = 0;
    virtual QString Stop(const QString& output) = 0;
};
