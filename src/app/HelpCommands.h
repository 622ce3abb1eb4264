#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QWidget;
class Shell;

// The help pages to look for, the program's language first: index.<language>.html, then index.html.
QStringList HelpPageNames(const QLocale& locale);
// The HTML help shipped with the program in its language (the default locale), else in English;
// empty when it is not there.
QString ShippedHelpPath(const QString& programFolder);
// "How to use": Help.chm in the data folder when present, else the HTML help shipped with the program.
QString HelpFilePath(const QString& appFolder, const QString& programFolder);
// Opens the help with the desktop's viewer; when that fails, the shipped HTML in a help window
// of parent's, so the command never does nothing.
void OnHelp(Shell& shell, const QString& appFolder, const QString& programFolder, QWidget* parent);
// "Home page": the maker's page in the default browser. Failures are silent.
void OnHomePage(Shell& shell);
