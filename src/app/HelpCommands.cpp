#include "app/HelpCommands.h"

#include "app/Commands.h"
#include "app/HelpWindow.h"
#include "platform/Shell.h"

#include <QFileInfo>
#include <QLocale>
#include <QPointer>

QStringList HelpPageNames(const QLocale& locale)
{
    // "de_DE" finds index.de_DE.html, else index.de.html; the English page is the last resort.
    QStringList names;
    for (const QString& language : locale.uiLanguages()) {
        const QString name = QLocale(language).name();
        for (const QString& part : {name, name.section(u'_', 0, 0)}) {
            const QString page = QStringLiteral("index.%1.html").arg(part);
            if (part != u"C" && !names.contains(page))
                names.append(page);
        }
    }
    names.append(QStringLiteral("index.html"));
    return names;
}

QString ShippedHelpPath(const QString& programFolder)
{
    for (const QString& page : HelpPageNames(QLocale()))
        for (const QString& folder : {programFolder + QStringLiteral("/help/"),
                                      programFolder + QStringLiteral("/../share/tocsin/help/")}) {
            if (QFileInfo::exists(folder + page))
                return QFileInfo(folder + page).absoluteFilePath();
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
