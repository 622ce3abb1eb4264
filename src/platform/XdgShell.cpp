#include "platform/XdgShell.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kOpened = 33;
constexpr int kFileNotFound = 2;
constexpr int kNoApplication = 31;
// xdg-open's own exit codes.
constexpr int kXdgFileMissing = 2;
constexpr int kXdgNoMethod = 3;
constexpr int kXdgActionFailed = 4;

// A target with a scheme of two or more letters is an address; anything else names a local file
// (a single letter would be a Windows drive).
bool IsAddress(const QString& target)
{
    const QUrl url(target, QUrl::StrictMode);
    return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile();
}

} // namespace

XdgShell::XdgShell(QObject* parent) : XdgShell(QStringLiteral("xdg-open"), parent) {}

XdgShell::XdgShell(const QString& program, QObject* parent) : QObject(parent), m_program(program) {}

int XdgShell::CodeForExit(int exitCode)
{
    switch (exitCode) {
    case 0:
        return kOpened;
    case kXdgFileMissing:
        return kFileNotFound;
    case kXdgNoMethod:
        return kNoApplication;
    default:
        return exitCode;
    }
}

void XdgShell::Report(Done done, int code)
{
    // Always from the event loop, so a caller never sees its callback before open() returns.
    QTimer::singleShot(0, this, [done = std::move(done), code] {
        if (done)
            done(code);
    });
}

void XdgShell::open(const QString& target, Done done)
{
    QString argument = target;
    if (!IsAddress(target)) {
        const QUrl url(target);
        const QString path = url.isLocalFile() ? url.toLocalFile() : target;
        const QFileInfo file(path);
        if (path.isEmpty() || !file.exists()) {
            Report(std::move(done), kFileNotFound);
            return;
        }
        // Absolute, so a name starting with "-" can never read as an option.
        argument = file.absoluteFilePath();
    }
    const QString program =
        m_program.contains(QLatin1Char('/')) ? m_program : QStandardPaths::findExecutable(m_program);
    if (program.isEmpty()) {
        Report(std::move(done), kNoApplication);
        return;
    }

    auto* process = new QProcess(this);
    process->setProgram(program);
    process->setArguments({argument});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    auto finish = std::make_shared<Done>(std::move(done));
    connect(process, &QProcess::finished, this, [process, finish](int exitCode, QProcess::ExitStatus status) {
        process->deleteLater();
        if (*finish)
            (*finish)(status == QProcess::NormalExit ? CodeForExit(exitCode) : kXdgActionFailed);
        *finish = nullptr;
    });
    connect(process, &QProcess::errorOccurred, this, [process, finish](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        process->deleteLater();
        if (*finish)
            (*finish)(kNoApplication);
        *finish = nullptr;
    });
    process->start();
}
