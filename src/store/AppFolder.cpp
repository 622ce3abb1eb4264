#include "store/AppFolder.h"

#include "store/AppFolderRule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

QString& Override()
{
    static QString folder;
    return folder;
}

// Qt's own answer needs the application object; the single-instance check runs before it.
QString ExecutableFolder()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
}

} // namespace

bool IsSystemFolder(const QString& folder)
{
    const QString path = QDir::cleanPath(folder);
    const QString top = path.section(u'/', 1, 1);
    if (!path.startsWith(u'/') || top.isEmpty())
        return true; // the root itself, or no real path
    static const QStringList fixed = {QStringLiteral("usr"), QStringLiteral("bin"), QStringLiteral("sbin"),
                                      QStringLiteral("etc"), QStringLiteral("opt")};
    return fixed.contains(top) || top.startsWith(QLatin1String("lib"));
}

bool CanCreateFileIn(const QString& folder)
{
    // Root passes every permission test, and a read-only mount fails only on use: so try it.
    QTemporaryFile probe(folder + QStringLiteral("/.tocsin-probe-XXXXXX"));
    return probe.open();
}

bool IsPortableFolder(const QString& executableFolder)
{
    // Without the marker a build tree would hold the user's tasks, and a rebuild delete them.
    const QString exe = QFileInfo(executableFolder).canonicalFilePath();
    return !exe.isEmpty() && QFileInfo(exe + u'/' + QLatin1String(kPortableMarker)).isFile() &&
           !IsSystemFolder(exe) && CanCreateFileIn(exe);
}

QString ChooseAppFolder(const QString& executableFolder, const QString& dataFolder)
{
    if (IsPortableFolder(executableFolder))
        return QFileInfo(executableFolder).canonicalFilePath();
    QDir().mkpath(dataFolder);
    return QDir::cleanPath(dataFolder);
}

QString AppFolder()
{
    if (!Override().isEmpty())
        return Override();
    static const QString chosen = ChooseAppFolder(
        ExecutableFolder(),
        // Not AppDataLocation: the settings root's organisation name would sit in the path.
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Tocsin"));
    return chosen;
}

QString AppFile(const QString& name)
{
    return AppFolder() + u'/' + name;
}

void SetAppFolderOverride(const QString& folder)
{
    Override() = folder.endsWith(u'/') && folder.size() > 1 ? folder.chopped(1) : folder;
}
