#include "app/HelpCommands.h"

#include "app/Commands.h"
#include "platform/Shell.h"

#include <QFileInfo>

QString HelpFilePath(const QString& appFolder, const QString& programFolder)
{
    const QString chm = appFolder + QStringLiteral("/Help.chm");
    if (QFileInfo::exists(chm))
        return chm;
    for (const QString& candidate : {programFolder + QStringLiteral("/help/index.html"),
                                     programFolder + QStringLiteral("/../share/tocsin/help/index.html")}) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    }
    return chm;
}

void OnHelp(Shell& shell, const QString& appFolder, const QString& programFolder)
{
    shell.open(HelpFilePath(appFolder, programFolder), [](int) {});
}

void OnHomePage(Shell& shell)
{
    shell.open(kHomePage, [](int) {});
}
