#pragma once

#include "platform/IniDocument.h"
#include "platform/WriteResult.h"

#include <QString>
#include <QStringList>
#include <array>

// File-level INI operations. A missing, empty or
// unreadable file reads as having no sections. Every write replaces the file atomically (a temporary file
// in the same folder, flushed to disk, renamed over the old one), so a crash leaves the old text or the
// new one; a write that changes nothing leaves the file untouched; a failed write keeps the old file.
// A file that is a symbolic link is read through it, but written only when the link leads into the
// folder that holds it; otherwise the write is refused and nothing is touched.

// Files above this size are read only up to it and refused for writing, so junk cannot exhaust memory.
inline constexpr qsizetype kMaxIniFileBytes = 64 * 1024 * 1024;

IniDocument IniLoad(const QString& path);
// As above; leftOut says what of the file could not be read (past the size or line limit, after a read
// error), empty when it was read whole. A file that cannot be opened at all reads as empty, not as cut.
IniDocument IniLoad(const QString& path, QString* leftOut);
QStringList IniSectionNames(const QString& path);
QString IniReadString(const QString& path, const QString& section, const QString& key,
                      const QString& fallback = {});
int IniReadInt(const QString& path, const QString& section, const QString& key, int fallback);

// Creates the file and the section as needed; the rest of the file keeps its lines and order.
WriteResult IniWriteString(const QString& path, const QString& section, const QString& key,
                           const QString& value);
// Several keys of one file in one replacement (a playlist, say).
WriteResult IniWriteStrings(const QString& path, const QList<std::array<QString, 3>>& sectionKeyValues);
// Replaces the whole file with the document's text in one step.
WriteResult IniReplaceFile(const QString& path, const IniDocument& document);
// Puts back a file's exact earlier bytes (undoing a save) in one replacement.
WriteResult IniRestoreBytes(const QString& path, const QByteArray& bytes);
// Remove the key a read would find, or the first matching section with all its lines; removing what is
// not there leaves the file untouched (and creates no file).
WriteResult IniDeleteKey(const QString& path, const QString& section, const QString& key);
WriteResult IniDeleteSection(const QString& path, const QString& section);
// Removes the file; a missing file is not an error.
WriteResult IniDeleteFile(const QString& path);
bool IniFileExists(const QString& path);
