#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

class QCoreApplication;

// The folders where the program's own .qm files may lie: beside the executable (the build tree and
// a portable copy) and in the installed share folder.
QStringList TranslationFolders(const QString& programFolder);

// Installs the program's translation for the locale (the first of the folders that has one) and
// Qt's own, so that standard buttons and dialogs follow the same language. English, the source
// language, needs no file. Returns true when the program's own translation was found.
bool InstallTranslations(QCoreApplication& app, const QLocale& locale, const QStringList& folders);
