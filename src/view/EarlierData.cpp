#include "view/EarlierData.h"

#include "store/AppFolderRule.h"
#include "view/Backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

QStringList IniEntries(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*.ini")},
                                  QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden |
                                      QDir::System,
                                  QDir::Name | QDir::IgnoreCase);
}

QString ErrnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

void SyncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The data folder already has other files (an earlier run's log): each staged file is linked in
// under its name, which fails rather than replaces when a file of that name appeared meanwhile.
// On an error the files linked so far are taken out again, so the set arrives whole or not at all.
QStringList LinkEach(const QString& staging, const QString& to, QString* problem)
{
    QStringList linked;
    for (const QString& name : IniEntries(staging)) {
        const QByteArray from = QFile::encodeName(staging + u'/' + name);
        const QByteArray into = QFile::encodeName(to + u'/' + name);
        const bool done = QFileInfo(staging + u'/' + name).isDir()
                              ? !QFileInfo::exists(to + u'/' + name) && std::rename(from, into) == 0
                              : ::link(from, into) == 0;
        if (done) {
            linked.append(name);
        } else if (errno != EEXIST) {
            *problem = to + u'/' + name + QStringLiteral(": ") + ErrnoText();
            for (const QString& undo : linked) {
                const QString path = to + u'/' + undo;
                if (QFileInfo(path).isDir())
                    QDir(path).removeRecursively();
                else
                    QFile::remove(path);
            }
            return {};
        }
    }
    return linked;
}

} // namespace

QString EarlierDataCopy::Notice() const
{
    if (!Happened())
        return {};
    if (!problem.isEmpty())
        return QCoreApplication::translate(
                   "EarlierData",
                   "Tocsin could not copy the tasks and settings of an earlier version from %1 to its "
                   "data folder %2 (%3). They are still in %1; Tocsin starts without them.")
            .arg(from, to, problem);
    return QCoreApplication::translate(
               "EarlierData",
               "Tocsin now keeps its tasks and settings in %1. The files of an earlier version were "
               "copied there from %2 (they are still there, but are no longer used): %3.")
        .arg(to, from, files.join(QStringLiteral(", ")));
}

EarlierDataCopy CopyEarlierData(const QString& executableFolder, const QString& dataFolder)
{
    EarlierDataCopy copy;
    const QString from = QFileInfo(executableFolder).canonicalFilePath();
    const QString to = QDir::cleanPath(dataFolder);
    // An earlier version never wrote into the system folders: files there are not ours.
    if (from.isEmpty() || from == QFileInfo(to).canonicalFilePath() || IsSystemFolder(from) ||
        IniEntries(from).isEmpty() || !IniEntries(to).isEmpty())
        return copy;
    copy.from = from;
    copy.to = to;

    const QString parent = QFileInfo(to).absolutePath();
    QDir().mkpath(parent);
    QTemporaryDir staging(parent + QStringLiteral("/.Tocsin-copy-XXXXXX"));
    if (!staging.isValid()) {
        copy.problem = parent + QStringLiteral(": ") + staging.errorString();
        return copy;
    }
    const QList<Backup::CopyFailure> failures = Backup::CopyIniFiles(from, staging.path());
    if (!failures.isEmpty()) {
        copy.problem = failures.first().path + QStringLiteral(": ") + failures.first().reason;
        return copy;
    }
    const QStringList staged = IniEntries(staging.path());
    // A missing or empty data folder takes the whole set in one rename.
    if (std::rename(QFile::encodeName(staging.path()), QFile::encodeName(to)) == 0) {
        staging.setAutoRemove(false);
        copy.files = staged;
    } else if (errno == ENOTEMPTY || errno == EEXIST) {
        copy.files = LinkEach(staging.path(), to, &copy.problem);
    } else {
        copy.problem = to + QStringLiteral(": ") + ErrnoText();
    }
    SyncFolder(parent);
    SyncFolder(to);
    if (copy.files.isEmpty() && copy.problem.isEmpty())
        return {}; // another start copied them meanwhile
    return copy;
}
