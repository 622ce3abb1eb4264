#pragma once

#include <QString>
#include <QStringList>

// Earlier versions kept their data beside the executable (a build tree, an unpacked copy),
// where a rebuild or an update deletes it. At start-up such files are copied once into the
// data folder: only while the data folder holds no data file of its own, never over a file,
// and as one set (all of them or none), leaving the originals where they were.
struct EarlierDataCopy {
    QString from;      // the folder they were found in; empty when there was nothing to copy
    QString to;        // the data folder
    QStringList files; // the names copied, in name order
    QString problem;   // why nothing was copied; empty when all went well

    bool Happened() const { return !from.isEmpty(); }
    // What the user is told once; empty when nothing was there to copy.
    QString Notice() const;
};

EarlierDataCopy CopyEarlierData(const QString& executableFolder, const QString& dataFolder);
