#pragma once

#include <QString>

// The folder that holds every data file, without a trailing "/".
// The per-user data folder ($XDG_DATA_HOME/Tocsin), created on first use, for an installed
// copy and a build tree alike; only a portable copy (a file named "portable" beside the
// executable, outside the system folders, writable) keeps its data beside the executable.
QString AppFolder();
// AppFolder() + "/" + name.
QString AppFile(const QString& name);
// Tests and the single-instance check point the store at a folder of their own.
void SetAppFolderOverride(const QString& folder);
