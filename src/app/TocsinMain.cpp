#include "app/TocsinMain.h"

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ProcessMemory.h"
#include "app/RemoteClient.h"
#include "app/SingleInstance.h"
#include "app/WindowSystem.h"
#include "store/AppFolder.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <cstdio>
#include <vector>

namespace {

int RunCommand(int argc, char** argv, const CommandLine& line)
{
    QCoreApplication app(argc, argv);
    Application::SetNames();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString folder = AppFolder();
    return RunRemoteCommand(line, folder + u'/' + QLatin1String(SingleInstance::kSocketName), folder, out,
                            err);
}

// Hands the display to the user manager and starts the unit, so that the copy that runs is
// the supervised one (restarted after a crash, watched for a hang). False where no user manager
// takes it: then this process runs the bells itself.
bool StartTheUnit(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString systemctl = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (systemctl.isEmpty())
        return false;
    QProcess::execute(systemctl, {QStringLiteral("--user"), QStringLiteral("import-environment"),
                                  QStringLiteral("DISPLAY"), QStringLiteral("XAUTHORITY"),
                                  QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("XDG_CURRENT_DESKTOP")});
    return QProcess::execute(systemctl, {QStringLiteral("--user"), QStringLiteral("start"),
                                         QStringLiteral("tocsin.service")}) == 0;
}

} // namespace

int TocsinMain(int argc, char** argv)
{
    LimitMallocArenas();
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine line = ParseCommandLine(args);
    switch (line.verb) {
    case CommandLine::Verb::Help:
        std::fputs(HelpText().toLocal8Bit().constData(), stdout);
        return kExitOk;
    case CommandLine::Verb::Version:
        std::fputs(VersionText().toLocal8Bit().constData(), stdout);
        return kExitOk;
    case CommandLine::Verb::Error:
        std::fputs(QStringLiteral("tocsin: %1\n%2\n")
                       .arg(line.error, QCoreApplication::translate("CommandLine", "Try tocsin --help."))
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return kExitUsage;
    case CommandLine::Verb::Status:
    case CommandLine::Verb::Ring:
    case CommandLine::Verb::Stop:
        return RunCommand(argc, argv, line);
    case CommandLine::Verb::StartUnit:
        if (StartTheUnit(argc, argv))
            return kExitOk;
        break;
    case CommandLine::Verb::Run:
        break;
    }
    // Qt sees only its own options; ours are read above.
    std::vector<char*> qtArgs{argv[0]};
    std::vector<QByteArray> kept;
    kept.reserve(static_cast<std::size_t>(line.passOn.size()));
    for (const QString& arg : line.passOn) {
        kept.push_back(arg.toLocal8Bit());
        qtArgs.push_back(kept.back().data());
    }
    qtArgs.push_back(nullptr);
    int qtArgc = static_cast<int>(qtArgs.size()) - 1;
    // The unit's environment may name the folder too (systemctl --user edit tocsin).
    const QString metricsDir =
        line.metricsDir.isEmpty() ? qEnvironmentVariable("TOCSIN_METRICS_DIR") : line.metricsDir;
    PrepareWindowSystem();
    Application app(qtArgc, qtArgs.data(), metricsDir);
    return app.Run();
}
