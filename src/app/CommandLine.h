#pragma once

#include <QString>
#include <QStringList>

// What the program was asked to do by its arguments. A bell computer is often reached over SSH
// only: --help, --version and the commands for a running instance need no display.
struct CommandLine {
    enum class Verb { Run, StartUnit, Help, Version, Status, Ring, Stop, Error };
    Verb verb = Verb::Run;
    bool json = false;       // status --json
    QString task;            // ring <task>
    QString output;          // --output <name>; empty: the default output
    bool allOutputs = false; // ring --all-outputs
    QString metricsDir;      // --metrics-dir <dir>
    QString error;           // Verb::Error: what was wrong, for the user
    QStringList passOn;      // Verb::Run: the arguments left for Qt (-platform, -display, ...)
};

// args without the program's own name.
CommandLine ParseCommandLine(const QStringList& args);
QString HelpText();
QString VersionText();

// Exit codes of the commands, documented in the man page.
inline constexpr int kExitOk = 0;
inline constexpr int kExitRefused = 1; // the instance answered, but could not do it
inline constexpr int kExitUsage = 2;   // the arguments were wrong
inline constexpr int kExitNoInstance = 3;
