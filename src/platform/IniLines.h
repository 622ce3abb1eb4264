#pragma once

#include <QStringView>

// How an INI file is cut into lines, and how one line is read.

// The characters C's isspace takes; names and values are trimmed of them.
inline bool IsIniBlank(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || (u >= u'\t' && u <= u'\r');
}

inline QStringView TrimIniBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && IsIniBlank(s[b]))
        ++b;
    while (e > b && IsIniBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
}

struct IniLine {
    enum class Kind : unsigned char { Other, Header, Entry };
    Kind kind = Kind::Other;
    int nameStart = 0, nameLen = 0;   // section or key name, trimmed
    int valueStart = 0, valueLen = 0; // raw value, trimmed, quotes kept
};

// A header starts, after blanks, with "[" and holds a "]"; its name runs to the last "]". Otherwise a
// line with "=" is an entry; a line starting with ";" and anything else is neither.
IniLine ParseIniLine(QStringView text);

// Any CR or LF ends a line. CR LF, LF CR and CR CR LF count as one line end each, so that a file that
// went through a line-end conversion does not come back with a blank line after every line.
class IniLineReader {
public:
    explicit IniLineReader(QStringView text) : m_text(text) {}
    // The next line without its line end; false after the last one.
    bool next(QStringView* line);

private:
    QStringView m_text;
    qsizetype m_pos = 0;
};

qsizetype CountIniLines(QStringView text);
