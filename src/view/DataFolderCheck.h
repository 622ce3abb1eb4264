#pragma once

#include <QString>

// What keeps Tocsin from keeping its files in this folder, as one text for the user: the folder
// cannot take new files, or a data file is there but cannot be read (its tasks or settings would
// be missing for the run, and the next save would replace them). Empty when all is well.
QString DataFolderProblem(const QString& folder);
