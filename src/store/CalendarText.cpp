#include "store/CalendarText.h"

#include <QByteArrayList>
#include <QList>

namespace {

// Physical lines of at most this many bytes reach the parser (RFC 5545 folds at 75).
constexpr qsizetype kFoldWidth = 74;

// Properties of an event that decide its dates: kept even when broken, so that the event is refused.
const QByteArrayList kDateProperties = {"DTSTART", "DTEND",  "DURATION",      "RRULE",
                                        "RDATE",   "EXDATE", "RECURRENCE-ID", "STATUS"};
// Properties that only name or sort an event: an empty one is as good as none.
const QByteArrayList kNameProperties = {"UID", "SUMMARY", "CATEGORIES"};

struct Component {
    QByteArray name;
    bool kept = false;
    bool whole = false; // every line of it is kept (a time zone)
};

// The name of a content line, upper case: up to the first ";" or ":".
QByteArray NameOf(QByteArrayView line)
{
    qsizetype end = 0;
    while (end < line.size() && line[end] != ';' && line[end] != ':')
        ++end;
    return line.first(end).trimmed().toByteArray().toUpper();
}

// The value after the first ":" that is not inside a quoted parameter value.
QByteArrayView ValueOf(QByteArrayView line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return line.sliced(i + 1);
    }
    return {};
}

void AppendFolded(QByteArray& out, QByteArrayView line)
{
    out += line.first(std::min(line.size(), kFoldWidth));
    for (qsizetype at = kFoldWidth; at < line.size(); at += kFoldWidth - 1) {
        out += "\r\n ";
        out += line.sliced(at, std::min(line.size() - at, kFoldWidth - 1));
    }
    out += "\r\n";
}

// Logical lines: a line that starts with a blank or tab continues the one before it.
QList<QByteArray> Unfolded(const QByteArray& text)
{
    QList<QByteArray> lines;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = text.indexOf('\n', at);
        if (end < 0)
            end = text.size();
        QByteArrayView line = QByteArrayView(text).sliced(at, end - at);
        at = end + 1;
        if (line.endsWith('\r'))
            line.chop(1);
        if ((line.startsWith(' ') || line.startsWith('\t')) && !lines.isEmpty())
            lines.last() += line.sliced(1);
        else if (!line.isEmpty())
            lines.append(line.toByteArray());
    }
    return lines;
}

class Filter {
public:
    QByteArray Run(const QByteArray& text)
    {
        for (const QByteArray& line : Unfolded(text))
            Take(line);
        return m_out;
    }

private:
    void Take(const QByteArray& line)
    {
        const QByteArray name = NameOf(line);
        if (name == "BEGIN")
            Begin(ValueOf(line).trimmed().toByteArray().toUpper(), line);
        else if (name == "END")
            End(ValueOf(line).trimmed().toByteArray().toUpper(), line);
        else if (Keeps(name, line))
            AppendFolded(m_out, line);
    }

    void Begin(const QByteArray& component, const QByteArray& line)
    {
        const Component* parent = m_open.isEmpty() ? nullptr : &m_open.last();
        Component c{component};
        if (parent == nullptr)
            c.kept = component == "VCALENDAR";
        else if (parent->whole)
            c.kept = c.whole = true;
        else if (parent->kept && parent->name == "VCALENDAR") {
            c.whole = component == "VTIMEZONE";
            c.kept = c.whole || component == "VEVENT";
        }
        m_open.append(c);
        if (c.kept)
            AppendFolded(m_out, line);
    }

    // An END closes the innermost open component of its name, as the parser reads it.
    void End(const QByteArray& component, const QByteArray& line)
    {
        for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
            if (m_open[i].name == component) {
                const bool kept = m_open[i].kept;
                m_open.resize(i);
                if (kept)
                    AppendFolded(m_out, line);
                return;
            }
        }
        if (!m_open.isEmpty() && m_open.last().kept)
            AppendFolded(m_out, line);
    }

    bool Keeps(const QByteArray& name, const QByteArray& line) const
    {
        if (m_open.isEmpty() || !m_open.last().kept)
            return false;
        const Component& c = m_open.last();
        if (c.whole)
            return true;
        if (c.name != "VEVENT")
            return false;
        if (kDateProperties.contains(name))
            return true;
        return kNameProperties.contains(name) && !ValueOf(line).trimmed().isEmpty();
    }

    QList<Component> m_open;
    QByteArray m_out;
};

} // namespace

QByteArray CalendarTextToRead(const QByteArray& text)
{
    return Filter().Run(text);
}
