#pragma once

#include <QString>

class QTextStream;
struct CommandLine;

// Sends one status, ring or stop request to the instance listening on serverName (the socket
// of the data folder dataFolder), prints what it answered, and returns the exit code.
int RunRemoteCommand(const CommandLine& line, const QString& serverName, const QString& dataFolder,
                     QTextStream& out, QTextStream& err);
