#pragma once

#include "platform/Shell.h"

#include <QObject>

// Opens files and addresses with the desktop's default application through xdg-open, started
// directly (the target is one argument, never part of a shell command line). The result arrives
// from the event loop: 33 when xdg-open succeeded, 2 for a missing local file (xdg-open is not run
// then), 31 when there is no xdg-open or no application for the target, otherwise xdg-open's own
// exit code.
class XdgShell final : public QObject, public Shell {
    Q_OBJECT
public:
    explicit XdgShell(QObject* parent = nullptr);
    // `program` is looked up on PATH when it is not a path itself.
    explicit XdgShell(const QString& program, QObject* parent = nullptr);

    void open(const QString& target, Done done) override;

    // The code reported for an exit code of xdg-open.
    static int CodeForExit(int exitCode);

private:
    void Report(Done done, int code);

    QString m_program;
};
