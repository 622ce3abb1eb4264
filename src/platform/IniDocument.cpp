#include "platform/IniDocument.h"

#include <algorithm>
#include <cstdint>

namespace {

// Small sections are searched line by line; bigger ones (long playlists) get a key index.
constexpr qsizetype kIndexedSectionLines = 16;

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

char16_t FoldChar(char16_t c)
{
    return (c >= u'A' && c <= u'Z') ? char16_t(c + (u'a' - u'A')) : c;
}

bool SameName(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (FoldChar(a[i].unicode()) != FoldChar(b[i].unicode()))
            return false;
    }
    return true;
}

QStringView Unquote(QStringView v)
{
    if (v.size() >= 2 && IsQuote(v.front()) && v.back() == v.front())
        return v.sliced(1, v.size() - 2);
    return v;
}

// Quotes protect outer blanks and outer quotes, which reading would otherwise strip.
QString Stored(const QString& sanitized)
{
    const QString& v = sanitized;
    const bool needsQuotes = !v.isEmpty() && (IsIniBlank(v.front()) || IsIniBlank(v.back()) ||
                                              (v.size() >= 2 && IsQuote(v.front()) && v.back() == v.front()));
    return needsQuotes ? u'"' + v + u'"' : v;
}

int HexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

} // namespace

QString IniReadBackText(const QString& value)
{
    // A line break would start a new key or section, so it is written as a blank.
    QString v = value;
    v.replace(QLatin1String("\r\n"), QLatin1String(" "));
    v.replace(u'\r', u' ');
    v.replace(u'\n', u' ');
    return v;
}

QString FoldIniName(QStringView name)
{
    QString out(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i)
        out[i] = QChar(FoldChar(name[i].unicode()));
    return out;
}

int ParseIniInteger(QStringView value, int fallback)
{
    if (value.isEmpty())
        return fallback;
    qsizetype i = 0;
    bool negative = false;
    if (value[i] == u'+' || value[i] == u'-')
        negative = value[i++] == u'-';
    std::uint32_t acc = 0;
    if (i + 1 < value.size() && value[i] == u'0' && (value[i + 1] == u'x' || value[i + 1] == u'X')) {
        for (i += 2; i < value.size(); ++i) {
            const int d = HexDigit(value[i]);
            if (d < 0)
                break;
            acc = acc * 16u + std::uint32_t(d);
        }
    } else {
        for (; i < value.size() && value[i] >= u'0' && value[i] <= u'9'; ++i)
            acc = acc * 10u + std::uint32_t(value[i].unicode() - u'0');
    }
    if (negative)
        acc = 0u - acc;
    return static_cast<std::int32_t>(acc);
}

IniDocument IniDocument::fromText(const QString& text)
{
    IniDocument doc;
    IniLineReader reader(text);
    QStringView line;
    while (reader.next(&line)) {
        if (doc.m_text.size() == kMaxLines) {
            doc.m_truncated = true;
            break;
        }
        doc.m_text.append(line.toString());
    }
    doc.m_lines.reserve(doc.m_text.size());
    for (const QString& t : doc.m_text)
        doc.m_lines.append(ParseIniLine(t));
    doc.index();
    return doc;
}

void IniDocument::index()
{
    m_sections.clear();
    m_firstSection.clear();
    m_lastFound = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Kind kind = m_lines[i].kind;
        if (kind == Kind::Entry && m_sections.isEmpty())
            m_sections.append(Section{-1, m_lines.size(), {}, false}); // keys before the first header
        if (kind != Kind::Header)
            continue;
        if (!m_sections.isEmpty())
            m_sections.back().end = i;
        m_sections.append(Section{i, m_lines.size(), {}, false});
    }
    // First match wins: walking backwards leaves the earliest header of each name in the map.
    for (qsizetype s = m_sections.size() - 1; s >= 0; --s)
        m_firstSection.insert(FoldIniName(sectionName(s)), s);
}

QStringView IniDocument::nameOf(qsizetype line) const
{
    return QStringView(m_text[line]).sliced(m_lines[line].nameStart, m_lines[line].nameLen);
}

QStringView IniDocument::rawValueOf(qsizetype line) const
{
    return QStringView(m_text[line]).sliced(m_lines[line].valueStart, m_lines[line].valueLen);
}

QStringView IniDocument::sectionName(qsizetype section) const
{
    const qsizetype header = m_sections[section].header;
    return header < 0 ? QStringView() : nameOf(header);
}

QStringList IniDocument::sectionNames() const
{
    QStringList names;
    names.reserve(m_sections.size());
    for (qsizetype s = 0; s < m_sections.size(); ++s) {
        if (const QStringView name = sectionName(s); !name.isEmpty())
            names.append(name.toString());
    }
    return names;
}

qsizetype IniDocument::sectionCount() const
{
    qsizetype n = 0;
    for (qsizetype s = 0; s < m_sections.size(); ++s)
        n += sectionName(s).isEmpty() ? 0 : 1;
    return n;
}

qsizetype IniDocument::findSection(QStringView section) const
{
    if (m_lastFound >= 0 && section == m_lastAsked)
        return m_lastFound;
    const qsizetype found = m_firstSection.value(FoldIniName(TrimIniBlanks(section)), -1);
    if (found >= 0) {
        m_lastAsked = section.toString();
        m_lastFound = found;
    }
    return found;
}

qsizetype IniDocument::findKey(qsizetype section, QStringView key) const
{
    const Section& s = m_sections[section];
    key = TrimIniBlanks(key);
    if (s.end - s.header <= kIndexedSectionLines) {
        for (qsizetype i = s.header + 1; i < s.end; ++i) {
            if (m_lines[i].kind == Kind::Entry && SameName(nameOf(i), key))
                return i;
        }
        return -1;
    }
    if (!s.keysBuilt) {
        s.keys.clear();
        for (qsizetype i = s.end - 1; i > s.header; --i) {
            if (m_lines[i].kind == Kind::Entry)
                s.keys.insert(FoldIniName(nameOf(i)), i);
        }
        s.keysBuilt = true;
    }
    return s.keys.value(FoldIniName(key), -1);
}

std::optional<QString> IniDocument::value(QStringView section, QStringView key) const
{
    const qsizetype s = findSection(section);
    if (s < 0)
        return std::nullopt;
    const qsizetype k = findKey(s, key);
    if (k < 0)
        return std::nullopt;
    return Unquote(rawValueOf(k)).toString();
}

QString IniDocument::string(QStringView section, QStringView key, const QString& fallback) const
{
    return value(section, key).value_or(fallback);
}

int IniDocument::integer(QStringView section, QStringView key, int fallback) const
{
    const std::optional<QString> v = value(section, key);
    return v ? ParseIniInteger(*v, fallback) : fallback;
}

QList<std::pair<QString, QString>> IniDocument::entries(QStringView section) const
{
    QList<std::pair<QString, QString>> found;
    const qsizetype s = findSection(section);
    if (s < 0)
        return found;
    for (qsizetype i = m_sections[s].header + 1; i < m_sections[s].end; ++i)
        if (m_lines[i].kind == Kind::Entry)
            found.append({nameOf(i).toString(), Unquote(rawValueOf(i)).toString()});
    return found;
}

void IniDocument::insertLine(qsizetype at, qsizetype section, const QString& text)
{
    m_text.insert(at, text);
    m_lines.insert(at, ParseIniLine(m_text[at]));
    for (qsizetype s = section + 1; s < m_sections.size(); ++s) {
        ++m_sections[s].header;
        ++m_sections[s].end;
        m_sections[s].keysBuilt = false;
    }
    // New lines go after the section's last entry, so its own key index only gains the new key.
    Section& own = m_sections[section];
    ++own.end;
    if (own.keysBuilt && m_lines[at].kind == Kind::Entry) {
        const QString folded = FoldIniName(nameOf(at));
        if (!own.keys.contains(folded))
            own.keys.insert(folded, at);
    }
}

void IniDocument::addSection(const QString& section)
{
    const qsizetype at = m_text.size();
    m_text.append(u'[' + section + u']');
    m_lines.append(ParseIniLine(m_text.back()));
    m_firstSection.insert(FoldIniName(nameOf(at)), m_sections.size()); // a new name: no earlier match
    m_sections.append(Section{at, at + 1, {}, false});
}

bool IniDocument::setString(const QString& section, const QString& key, const QString& value)
{
    const QString readBack = IniReadBackText(value);
    const QString line = TrimIniBlanks(key).toString() + u'=' + Stored(readBack);
    qsizetype s = findSection(section);
    if (s < 0) {
        addSection(TrimIniBlanks(section).toString());
        s = m_sections.size() - 1;
    }
    const qsizetype k = findKey(s, key);
    if (k >= 0) {
        if (Unquote(rawValueOf(k)) == readBack)
            return false;
        // The key keeps its spelling in the file.
        m_text[k] = nameOf(k).toString() + u'=' + Stored(readBack);
        m_lines[k] = ParseIniLine(m_text[k]);
        return true;
    }
    // New keys go after the section's last non-blank line, before any blank lines that separate it.
    qsizetype at = m_sections[s].end;
    while (at - 1 > m_sections[s].header && TrimIniBlanks(m_text[at - 1]).isEmpty())
        --at;
    insertLine(at, s, line);
    return true;
}

void IniDocument::removeLines(qsizetype from, qsizetype to)
{
    m_text.remove(from, to - from);
    m_lines.remove(from, to - from);
    index();
}

bool IniDocument::removeKey(QStringView section, QStringView key)
{
    const qsizetype s = findSection(section);
    const qsizetype k = s < 0 ? -1 : findKey(s, key);
    if (k < 0)
        return false;
    removeLines(k, k + 1);
    return true;
}

bool IniDocument::removeSection(QStringView section)
{
    const qsizetype s = findSection(section);
    if (s < 0)
        return false;
    removeLines(std::max<qsizetype>(m_sections[s].header, 0), m_sections[s].end);
    return true;
}

void IniDocument::appendSection(const QString& section)
{
    const qsizetype existing = findSection(section);
    const qsizetype at = m_text.size();
    m_text.append(u'[' + section + u']');
    m_lines.append(ParseIniLine(m_text.back()));
    if (!m_sections.isEmpty())
        m_sections.back().end = at;
    if (existing < 0)
        m_firstSection.insert(FoldIniName(nameOf(at)), m_sections.size());
    m_sections.append(Section{at, at + 1, {}, false});
}

void IniDocument::appendEntry(const QString& key, const QString& value)
{
    m_text.append(key + u'=' + Stored(IniReadBackText(value)));
    m_lines.append(ParseIniLine(m_text.back()));
    if (m_sections.isEmpty()) {
        m_firstSection.insert(QString(), 0);
        m_sections.append(Section{-1, m_text.size(), {}, false});
    }
    m_sections.back().end = m_text.size();
    m_sections.back().keysBuilt = false;
}

QString IniDocument::toText() const
{
    qsizetype size = 0;
    for (const QString& t : m_text)
        size += t.size() + 2;
    QString out;
    out.reserve(size);
    for (const QString& t : m_text) {
        out += t;
        out += QLatin1String("\r\n");
    }
    return out;
}
