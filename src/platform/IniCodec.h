#pragma once

#include <QByteArray>
#include <QString>

// Bytes of an INI file to text: a UTF-8 or UTF-16 (LE/BE) byte-order mark is honoured; without one the
// text is UTF-8, and any byte that does not form valid UTF-8 is taken as Windows-1252, so files written
// by older Windows tools in the 8-bit code page still read sensibly.
// A UTF-16 text that cannot be written back as read (an unpaired surrogate)
// sets *unreadable and gives no text: a rewrite would change names in it.
QString DecodeIniBytes(const QByteArray& bytes, bool* unreadable = nullptr);

// Text to file bytes: UTF-8, with a byte-order mark when anything is outside ASCII so that the Windows
// profile functions also read it as UTF-8.
QByteArray EncodeIniText(const QString& text);
