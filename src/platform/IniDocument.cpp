#include "platform/IniDocument.h"

#include <cstdint>

namespace {

// Small sections are searched line by line; bigger ones (long playlists) get a key index.
constexpr qsizetype kIndexedSectionLines = 16;

bool IsBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool IsQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

QStringView TrimBlanks(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && IsBlank(s[b]))
        ++b;
    while (e > b && IsBlank(s[e - 1]))
        --e;
    return s.sliced(b, e - b);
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
    const bool needsQuotes = !v.isEmpty() && (IsBlank(v.front()) || IsBlank(v.back()) ||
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

IniDocument::Line IniDocument::parse(QStringView text)
{
    Line line;
    const QStringView t = TrimBlanks(text);
    if (t.isEmpty() || t.front() == u';')
        return line;
    const auto offset = [&](QStringView part) { return int(part.data() - text.data()); };
    if (t.front() == u'[') {
        QStringView name = t.sliced(1);
        const qsizetype close = name.indexOf(u']');
        if (close >= 0)
            name = name.first(close);
        name = TrimBlanks(name);
        line.kind = Kind::Header;
        line.nameStart = offset(name), line.nameLen = int(name.size());
        return line;
    }
    const qsizetype eq = t.indexOf(u'=');
    if (eq < 0)
        return line; // a bare word is no key: reading it gives the default
    const QStringView name = TrimBlanks(t.first(eq));
    const QStringView value = TrimBlanks(t.sliced(eq + 1));
    line.kind = Kind::Entry;
    line.nameStart = offset(name), line.nameLen = int(name.size());
    line.valueStart = value.isEmpty() ? 0 : offset(value), line.valueLen = int(value.size());
    return line;
}

IniDocument IniDocument::fromText(const QString& text)
{
    IniDocument doc;
    const QStringView all(text);
    qsizetype start = 0;
    while (start < all.size()) {
        if (doc.m_text.size() == kMaxLines) {
            doc.m_truncated = true;
            break;
        }
        qsizetype nl = all.indexOf(u'\n', start);
        if (nl < 0)
            nl = all.size();
        QStringView piece = all.sliced(start, nl - start);
        if (piece.endsWith(u'\r'))
            piece.chop(1);
        doc.m_text.append(piece.toString());
        start = nl + 1;
    }
    doc.m_lines.reserve(doc.m_text.size());
    for (qsizetype i = 0; i < doc.m_text.size(); ++i) {
        doc.m_lines.append(parse(doc.m_text[i]));
        if (doc.m_lines.back().kind != Kind::Header)
            continue;
        if (!doc.m_sections.isEmpty())
            doc.m_sections.back().end = i;
        doc.m_sections.append(Section{i, doc.m_text.size(), {}, false});
    }
    // First match wins: walking backwards leaves the earliest header of each name in the map.
    for (qsizetype s = doc.m_sections.size() - 1; s >= 0; --s)
        doc.m_firstSection.insert(FoldIniName(doc.nameOf(doc.m_sections[s].header)), s);
    return doc;
}

QStringView IniDocument::nameOf(qsizetype line) const
{
    return QStringView(m_text[line]).sliced(m_lines[line].nameStart, m_lines[line].nameLen);
}

QStringView IniDocument::rawValueOf(qsizetype line) const
{
    return QStringView(m_text[line]).sliced(m_lines[line].valueStart, m_lines[line].valueLen);
}

QStringList IniDocument::sectionNames() const
{
    QStringList names;
    names.reserve(m_sections.size());
    for (const Section& s : m_sections)
        names.append(nameOf(s.header).toString());
    return names;
}

qsizetype IniDocument::findSection(QStringView section) const
{
    return m_firstSection.value(FoldIniName(TrimBlanks(section)), -1);
}

qsizetype IniDocument::findKey(qsizetype section, QStringView key) const
{
    const Section& s = m_sections[section];
    key = TrimBlanks(key);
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

void IniDocument::insertLine(qsizetype at, qsizetype section, const QString& text)
{
    m_text.insert(at, text);
    m_lines.insert(at, parse(m_text[at]));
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
    m_lines.append(parse(m_text.back()));
    m_firstSection.insert(FoldIniName(nameOf(at)), m_sections.size()); // a new name: no earlier match
    m_sections.append(Section{at, at + 1, {}, false});
}

bool IniDocument::setString(const QString& section, const QString& key, const QString& value)
{
    const QString readBack = IniReadBackText(value);
    const QString line = TrimBlanks(key).toString() + u'=' + Stored(readBack);
    qsizetype s = findSection(section);
    if (s < 0) {
        addSection(TrimBlanks(section).toString());
        s = m_sections.size() - 1;
    }
    const qsizetype k = findKey(s, key);
    if (k >= 0) {
        if (Unquote(rawValueOf(k)) == readBack)
            return false;
        // The key keeps its spelling in the file.
        m_text[k] = nameOf(k).toString() + u'=' + Stored(readBack);
        m_lines[k] = parse(m_text[k]);
        return true;
    }
    // New keys go after the section's last non-blank line, before any blank lines that separate it.
    qsizetype at = m_sections[s].end;
    while (at - 1 > m_sections[s].header && TrimBlanks(m_text[at - 1]).isEmpty())
        --at;
    insertLine(at, s, line);
    return true;
}

void IniDocument::appendSection(const QString& section)
{
    const qsizetype existing = findSection(section);
    const qsizetype at = m_text.size();
    m_text.append(u'[' + section + u']');
    m_lines.append(parse(m_text.back()));
    if (!m_sections.isEmpty())
        m_sections.back().end = at;
    if (existing < 0)
        m_firstSection.insert(FoldIniName(nameOf(at)), m_sections.size());
    m_sections.append(Section{at, at + 1, {}, false});
}

void IniDocument::appendEntry(const QString& key, const QString& value)
{
    m_text.append(key + u'=' + Stored(IniReadBackText(value)));
    m_lines.append(parse(m_text.back()));
    if (!m_sections.isEmpty()) {
        m_sections.back().end = m_text.size();
        m_sections.back().keysBuilt = false;
    }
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
