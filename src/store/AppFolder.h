#pragma once

#include <QString>

// The folder that holds every data file, without a trailing "/".
// A portable copy (outside the system folders, writable) keeps its data beside the
// executable; an installed one uses the per-user data folder, created on first use.
QString AppFolder();
// AppFolder() + "/" + name.
QString AppFile(const QString& name);
// Tests and the single-instance check point the store at a folder of their own.
void SetAppFolderOverride(const QString& folder);
