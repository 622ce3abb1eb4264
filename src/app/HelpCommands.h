#pragma once

#include <QString>

class QWidget;
class Shell;

// "How to use": Help.chm in the data folder when present, else the HTML help shipped with the program.
QString HelpFilePath(const QString& appFolder, const QString& programFolder);
void OnHelp(Shell& shell, const QString& appFolder, const QString& programFolder);
// "Home page": the maker's page in the default browser. Failures are silent.
void OnHomePage(Shell& shell);
