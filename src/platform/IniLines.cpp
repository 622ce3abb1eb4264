#include "platform/IniLines.h"

namespace {

// Length of the line end that starts with the CR or LF at i.
qsizetype LineEndLength(QStringView text, qsizetype i)
{
    const auto at = [&](qsizetype k) { return k < text.size() ? text[k].unicode() : char16_t(0); };
    if (at(i) == u'\n')
        return at(i + 1) == u'\r' ? 2 : 1;
    if (at(i + 1) == u'\n')
        return 2;
    if (at(i + 1) == u'\r' && at(i + 2) == u'\n')
        return 3;
    return 1;
}

} // namespace

IniLine ParseIniLine(QStringView text)
{
    IniLine line;
    const QStringView t = TrimIniBlanks(text);
    if (t.isEmpty() || t.front() == u';')
        return line;
    const auto offset = [&](QStringView part) { return int(part.data() - text.data()); };
    if (t.front() == u'[') {
        const qsizetype close = t.lastIndexOf(u']');
        // Without a "]" (a file cut off while being written) the line is no header.
        if (close > 0) {
            const QStringView name = TrimIniBlanks(t.sliced(1, close - 1));
            line.kind = IniLine::Kind::Header;
            line.nameStart = offset(name), line.nameLen = int(name.size());
            return line;
        }
    }
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0)
        return line; // a bare word is no key: reading it gives the default
    const QStringView name = TrimIniBlanks(t.first(eq));
    const QStringView value = TrimIniBlanks(t.sliced(eq + 1));
    line.kind = IniLine::Kind::Entry;
    line.nameStart = offset(name), line.nameLen = int(name.size());
    line.valueStart = value.isEmpty() ? 0 : offset(value), line.valueLen = int(value.size());
    return line;
}

bool IniLineReader::next(QStringView* line)
{
    const qsizetype size = m_text.size();
    if (m_pos >= size)
        return false;
    // Lines are short: one pass that tests most characters with a single comparison beats two searches.
    const char16_t* const text = m_text.utf16();
    qsizetype end = m_pos;
    while (end < size && (text[end] > u'\r' || (text[end] != u'\r' && text[end] != u'\n')))
        ++end;
    *line = m_text.sliced(m_pos, end - m_pos);
    m_pos = end < size ? end + LineEndLength(m_text, end) : end;
    return true;
}

qsizetype CountIniLines(QStringView text)
{
    IniLineReader reader(text);
    qsizetype n = 0;
    QStringView line;
    while (reader.next(&line))
        ++n;
    return n;
}
