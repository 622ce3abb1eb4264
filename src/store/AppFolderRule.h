#pragma once

#include <QString>

// The pieces of AppFolder()'s choice, apart so that tests can try them on folders of their own.

// Under /usr, /bin, /sbin, /lib*, /etc or /opt (or the root itself): an installed copy.
bool IsSystemFolder(const QString& folder);
// A file can really be created there (tried, then removed).
bool CanCreateFileIn(const QString& folder);
// A file of this name beside the executable makes it a portable copy.
inline constexpr char kPortableMarker[] = "portable";
// Whether executableFolder is a portable copy's: it holds the marker file, lies outside the
// system folders and can really take new files.
bool IsPortableFolder(const QString& executableFolder);
// The executable's folder for a portable copy, else the data folder, created if missing.
QString ChooseAppFolder(const QString& executableFolder, const QString& dataFolder);
