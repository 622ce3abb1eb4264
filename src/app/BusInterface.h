#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

class RemoteControl;

// org.example.Tocsin on the session bus, for desktop tools: the same calls as `tocsin status`,
// `ring` and `stop`, at the object /org/example/Tocsin. A refusal is a D-Bus error
// org.example.Tocsin.Error.Refused carrying the reason.
class BusInterface : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Tocsin")
public:
    static constexpr const char* kService = "org.example.Tocsin";
    static constexpr const char* kPath = "/org/example/Tocsin";

    explicit BusInterface(RemoteControl& control, QObject* parent = nullptr);
    // Serves the object and asks for the name without waiting for the bus (another Tocsin of this
    // session, on another data folder, may hold it: then only the socket serves this one).
    void Register(QDBusConnection bus);

public Q_SLOTS:
    // The fields of `tocsin status --json`, as JSON text.
    Q_SCRIPTABLE QString Status();
    // output: empty for the task's own output.
    Q_SCRIPTABLE void Ring(const QString& task, const QString& output, bool allOutputs);
    // output: empty for the default output.
    Q_SCRIPTABLE void Stop(const QString& output);

private:
    void Answer(const QString& refusal);

    RemoteControl& m_control;
};
