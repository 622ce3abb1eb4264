#include "app/HelpCommands.h"

#include "app/Commands.h"
#include "app/HelpWindow.h"
#include "platform/Shell.h"

#include <QFileInfo>
#include <QPointer>

QString ShippedHelpPath(const QString& programFolder)
{
    for (const QString& candidate : {programFolder + QStringLiteral("/help/index.html"),
                                     programFolder + QStringLiteral("/../share/tocsin/help/index.html")}) {
        if (QFileInfo::exists(candidate))
            return QFileInfo(candidate).absoluteFilePath();
    }
    return {};
}

QString HelpFilePath(const QString& appFolder, const QString& programFolder)
{
    const QString chm = appFolder + QStringLiteral("/Help.chm");
    if (QFileInfo::exists(chm))
        return chm;
    const QString html = ShippedHelpPath(programFolder);
    return html.isEmpty() ? chm : html;
}

void OnHelp(Shell& shell, const QString& appFolder, const QString& programFolder, QWidget* parent)
{
    constexpr int kOpened = 32; // the shell's codes above this mean a viewer took the file
    QPointer<QWidget> owner(parent);
    const QString shipped = ShippedHelpPath(programFolder);
    shell.open(HelpFilePath(appFolder, programFolder), [owner, shipped](int code) {
        if (code <= kOpened && owner)
            HelpWindow::Show(owner, shipped);
    });
}

void OnHomePage(Shell& shell)
{
    shell.open(kHomePage, [](int) {});
}
