#pragma once

#include <QString>

// The pieces of AppFolder()'s choice, apart so that tests can try them on folders of their own.

// Under /usr, /bin, /sbin, /lib*, /etc or /opt (or the root itself): an installed copy.
bool IsSystemFolder(const QString& folder);
// A file can really be created there (tried, then removed).
bool CanCreateFileIn(const QString& folder);
// The executable's folder for a portable copy, else the data folder, created if missing.
QString ChooseAppFolder(const QString& executableFolder, const QString& dataFolder);
