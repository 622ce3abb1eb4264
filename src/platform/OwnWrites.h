#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What this process last wrote to each file, so that a watch of the data folder can tell its own
// saves from another program's. Only a digest is kept, one per path. Any thread.
namespace OwnWrites {

// After a write that replaced the file with these bytes; nullopt: the file was removed.
void Note(const QString& path, const std::optional<QByteArray>& bytes);
// Whether the file now holds exactly what this process last wrote there (nullopt: it is absent
// and was last removed by us). The note is used up either way: a later change of the same text
// by another program counts as theirs.
bool Take(const QString& path, const std::optional<QByteArray>& now);

} // namespace OwnWrites
