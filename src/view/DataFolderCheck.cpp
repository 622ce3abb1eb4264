#include "view/DataFolderCheck.h"

#include "store/AppFolderRule.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

const char* const kDataFiles[] = {"song.ini", "date.ini", "Check control.ini", "Timer time setting.ini"};

} // namespace

QString DataFolderProblem(const QString& folder)
{
    QStringList problems;
    if (!QFileInfo(folder).isDir() || !CanCreateFileIn(folder))
        problems.append(QCoreApplication::translate(
                            "DataFolderCheck",
                            "Tocsin cannot save files in its data folder %1: new tasks, holidays and "
                            "settings will not be kept.")
                            .arg(folder));
    for (const char* name : kDataFiles) {
        const QString path = folder + u'/' + QString::fromLatin1(name);
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            continue; // a missing file is an empty one
        QFile file(path);
        if (!info.isFile())
            problems.append(QCoreApplication::translate("DataFolderCheck",
                                                        "Tocsin cannot read %1: it is not a regular file.")
                                .arg(path));
        else if (!file.open(QIODevice::ReadOnly))
            problems.append(QCoreApplication::translate("DataFolderCheck", "Tocsin cannot read %1: %2.")
                                .arg(path, file.errorString()));
    }
    return problems.join(QStringLiteral("\n\n"));
}
