#pragma once

#include <QDir>
#include <QDirIterator>
#include <QStringList>

// Every file below root (hidden ones too), as sorted paths relative to root.
inline QStringList FilesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(root).relativeFilePath(it.next()));
    files.sort();
    return files;
}
