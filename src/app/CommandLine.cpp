#include "app/CommandLine.h"

#include <QCoreApplication>

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// Qt's own options that take a value, handed on to the application object untouched.
bool QtOptionTakesValue(const QString& arg)
{
    static const QStringList kWithValue{QStringLiteral("-platform"),
                                        QStringLiteral("-display"),
                                        QStringLiteral("-style"),
                                        QStringLiteral("-qwindowgeometry"),
                                        QStringLiteral("-qwindowtitle"),
                                        QStringLiteral("-qwindowicon"),
                                        QStringLiteral("-platformpluginpath"),
                                        QStringLiteral("-plugin")};
    return kWithValue.contains(arg);
}

CommandLine Error(const QString& text)
{
    CommandLine line;
    line.verb = CommandLine::Verb::Error;
    line.error = text;
    return line;
}

// The options of status, ring and stop, after the verb (and ring's task).
CommandLine ParseVerbOptions(CommandLine line, const QStringList& rest)
{
    for (qsizetype i = 0; i < rest.size(); ++i) {
        const QString& arg = rest[i];
        if (arg == QStringLiteral("--json") && line.verb == CommandLine::Verb::Status) {
            line.json = true;
        } else if (arg == QStringLiteral("--output") && line.verb != CommandLine::Verb::Status) {
            if (i + 1 >= rest.size() || rest[i + 1].isEmpty())
                return Error(Tr("--output needs the name of an output"));
            line.output = rest[++i];
        } else if (arg == QStringLiteral("--all-outputs") && line.verb == CommandLine::Verb::Ring) {
            line.allOutputs = true;
        } else {
            return Error(Tr("unknown option for this command: %1").arg(arg));
        }
    }
    if (line.allOutputs && !line.output.isEmpty())
        return Error(Tr("--output and --all-outputs cannot be used together"));
    return line;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& args)
{
    if (!args.isEmpty()) {
        const QString& verb = args.first();
        const QStringList rest = args.mid(1);
        CommandLine line;
        if (verb == QStringLiteral("status")) {
            line.verb = CommandLine::Verb::Status;
            return ParseVerbOptions(line, rest);
        }
        if (verb == QStringLiteral("stop")) {
            line.verb = CommandLine::Verb::Stop;
            return ParseVerbOptions(line, rest);
        }
        if (verb == QStringLiteral("ring")) {
            if (rest.isEmpty() || rest.first().isEmpty() || rest.first().startsWith(QStringLiteral("--")))
                return Error(Tr("ring needs the name of a task"));
            line.verb = CommandLine::Verb::Ring;
            line.task = rest.first();
            return ParseVerbOptions(line, rest.mid(1));
        }
    }
    CommandLine line;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == QStringLiteral("--help") || arg == QStringLiteral("-h")) {
            line.verb = CommandLine::Verb::Help;
            return line;
        }
        if (arg == QStringLiteral("--version")) {
            line.verb = CommandLine::Verb::Version;
            return line;
        }
        if (arg == QStringLiteral("--start-unit")) {
            // The autostart entry's way in: the user unit runs the program, supervised.
            line.verb = CommandLine::Verb::StartUnit;
        }
        if (arg == QStringLiteral("--metrics-dir")) {
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return Error(Tr("--metrics-dir needs a folder"));
            line.metricsDir = args[++i];
        } else if (arg.startsWith(QStringLiteral("--metrics-dir="))) {
            line.metricsDir = arg.mid(arg.indexOf(u'=') + 1);
            if (line.metricsDir.isEmpty())
                return Error(Tr("--metrics-dir needs a folder"));
        } else if (arg.startsWith(u'-') && !arg.startsWith(QStringLiteral("--"))) {
            line.passOn.append(arg);
            if (QtOptionTakesValue(arg) && i + 1 < args.size())
                line.passOn.append(args[++i]);
        } else {
            return Error(Tr("unknown argument: %1").arg(arg));
        }
    }
    return line;
}

QString HelpText()
{
    return Tr(
        "Usage:\n"
        "  tocsin [--metrics-dir <dir>]     run the bell scheduler (needs a display)\n"
        "  tocsin status [--json]           what the running Tocsin is doing\n"
        "  tocsin ring <task> [--output <name> | --all-outputs]\n"
        "                                   play a task now; --all-outputs interrupts every output\n"
        "  tocsin stop [--output <name>]    stop what plays (on the default output, or on <name>)\n"
        "  tocsin --start-unit              start the systemd user unit with this display, or run here\n"
        "  tocsin --help | --version\n"
        "\n"
        "The commands reach the Tocsin that runs on this account's data folder, also over SSH.\n"
        "Exit status: 0 done, 1 refused by the running Tocsin, 2 wrong arguments, 3 no Tocsin runs.\n");
}

QString VersionText()
{
    return QStringLiteral("tocsin %1\n").arg(QStringLiteral(TOCSIN_VERSION));
}
