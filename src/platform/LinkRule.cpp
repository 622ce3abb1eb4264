#include "platform/LinkRule.h"

#include <QCoreApplication>
#include <QFileInfo>

QString LinkRefusal(const QString& path)
{
    const QFileInfo link(path);
    if (!link.isSymLink())
        return {};
    const QString folder = QFileInfo(link.absolutePath()).canonicalFilePath();
    QString target = link.canonicalFilePath();
    if (target.isEmpty()) { // the link leads nowhere yet: judge the folder it would be written in
        const QFileInfo pointed(link.symLinkTarget());
        const QString pointedFolder = QFileInfo(pointed.absolutePath()).canonicalFilePath();
        target = pointedFolder.isEmpty() ? QString() : pointedFolder + u'/' + pointed.fileName();
    }
    if (!folder.isEmpty() && target.startsWith(folder + u'/'))
        return {};
    return QCoreApplication::translate("WriteResult", "it is a symbolic link to %1, outside the folder %2")
        .arg(link.symLinkTarget(), link.absolutePath());
}
