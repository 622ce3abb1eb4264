#include "platform/AsRunReadBack.h"

#include <QFile>
#include <QFileInfo>
#include <QStringView>
#include <cstring>
#include <optional>

namespace {

constexpr qsizetype kStampLength = 19; // "YYYY-MM-DD HH:MM:SS"
constexpr qint64 kReadChunk = 16 * 1024;

bool IsHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// The value of `digits` hex digits after "\\<letter>" at i, or -1.
int EscapedValue(QStringView text, qsizetype i, QChar letter, int digits)
{
    if (text[i] != u'\\' || i + 1 + digits >= text.size() || text[i + 1] != letter)
        return -1;
    for (int k = 0; k < digits; ++k) {
        if (!IsHex(text[i + 2 + k]))
            return -1;
    }
    return text.mid(i + 2, digits).toInt(nullptr, 16);
}

// Only control characters are written escaped (C0 and DEL as \xHH, C1 as \uHHHH), so only they
// are restored: a name that holds a backslash of its own reads back as it was typed.
QString Unescape(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const int c0 = EscapedValue(text, i, u'x', 2); c0 >= 0 && (c0 < 0x20 || c0 == 0x7f)) {
            out += QChar(c0);
            i += 3;
        } else if (const int c1 = EscapedValue(text, i, u'u', 4); c1 >= 0x80 && c1 <= 0x9f) {
            out += QChar(c1);
            i += 5;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The text between `open` (which the event starts with) and the last `close` after it.
std::optional<QString> Between(QStringView event, QStringView open, QStringView close,
                               QStringView* rest = nullptr)
{
    if (!event.startsWith(open))
        return std::nullopt;
    const qsizetype end = event.lastIndexOf(close);
    if (end < open.size())
        return std::nullopt;
    if (rest != nullptr)
        *rest = event.mid(end + close.size());
    return event.mid(open.size(), end - open.size()).toString();
}

// "<n>) at <second>, by <how>" or "<n>), ...": the slot number and what follows it.
int SlotAndRest(QStringView text, QStringView* rest)
{
    const qsizetype close = text.indexOf(u')');
    if (close <= 0)
        return -1;
    bool ok = false;
    const int slot = text.left(close).toInt(&ok);
    *rest = text.mid(close + 1);
    return ok ? slot : -1;
}

// " on output "<sink>"" before `end` (which the rest must hold), or nothing.
QString OutputAndRest(QStringView* rest, QStringView end)
{
    constexpr QStringView open = u" on output \"";
    if (!rest->startsWith(open))
        return {};
    const qsizetype close = rest->lastIndexOf(end);
    if (close < open.size() + 1 || rest->at(close - 1) != u'"')
        return {};
    const QString output = rest->mid(open.size(), close - 1 - open.size()).toString();
    *rest = rest->mid(close);
    return output;
}

// The output a playback line ends with (" on output "<sink>"", written for every output but the
// default) and the line without it; the line as it stands for the default output.
QStringView TrailingOutput(QStringView event, QString* output)
{
    constexpr QStringView open = u" on output \"";
    const qsizetype at = event.lastIndexOf(open);
    if (at < 0 || !event.endsWith(u'"') || event.size() < at + open.size() + 2)
        return event;
    *output = event.mid(at + open.size(), event.size() - at - open.size() - 1).toString();
    return event.left(at);
}

// "<entry> (<reason>)": the reason is the last balanced parenthesis, which may hold
// parentheses of its own, as may the entry.
bool SplitReason(QStringView text, QString* entry, QString* reason)
{
    if (!text.endsWith(u')'))
        return false;
    int depth = 0;
    for (qsizetype i = text.size() - 1; i > 0; --i) {
        if (text[i] == u')')
            ++depth;
        else if (text[i] == u'(' && --depth == 0) {
            if (text[i - 1] != u' ')
                return false;
            *entry = text.left(i - 1).toString();
            *reason = text.mid(i + 1, text.size() - i - 2).toString();
            return true;
        }
    }
    return false;
}

std::optional<AsRunEvent> ParseEvent(QStringView event)
{
    using Kind = AsRunEvent::Kind;
    AsRunEvent e;
    QStringView rest;
    if (auto name = Between(event, u"task started: \"", u"\" (slot ", &rest)) {
        // "<n>) at <second>, by <how>"
        e.kind = Kind::Started;
        e.task = *name;
        e.slot = SlotAndRest(rest, &rest);
        e.output = OutputAndRest(&rest, u" at ");
        if (e.slot < 0 || !rest.startsWith(u" at ") || rest.size() < 4 + kStampLength)
            return std::nullopt;
        e.second = rest.mid(4, kStampLength).toString();
        rest = rest.mid(4 + kStampLength);
        if (!rest.startsWith(u", by "))
            return std::nullopt;
        e.how = rest.mid(5).toString();
        return e;
    }
    if (event.startsWith(u"task ended: end second ")) {
        // "<second> of "<name>" (slot <n>), ..."
        const QStringView after = event.mid(23);
        if (after.size() < kStampLength + 5 || after.mid(kStampLength, 5) != u" of \"")
            return std::nullopt;
        const auto name = Between(after.mid(kStampLength), u" of \"", u"\" (slot ", &rest);
        if (!name)
            return std::nullopt;
        e.kind = Kind::Ended;
        e.second = after.left(kStampLength).toString();
        e.task = *name;
        e.slot = SlotAndRest(rest, &rest);
        e.output = OutputAndRest(&rest, u", ");
        return e;
    }
    event = TrailingOutput(event, &e.output);
    if (auto name = Between(event, u"task ended: \"", u"\" by the stop button")) {
        e.kind = Kind::StoppedByUser;
        e.task = *name;
        return e;
    }
    if (auto name = Between(event, u"pass finished: \"", u"\"")) {
        e.kind = Kind::PassFinished;
        e.task = *name;
        return e;
    }
    if (event.startsWith(u"entry opened: ")) {
        e.kind = Kind::EntryOpened;
        e.entry = event.mid(14).toString();
        return e;
    }
    if (event.startsWith(u"entry failed: ")) {
        e.kind = Kind::EntryFailed;
        if (!SplitReason(event.mid(14), &e.entry, &e.reason)) {
            e.entry = event.mid(14).toString();
            // A task whose output the server did not list: the line names that output itself.
            QStringView after;
            if (auto output = Between(event.mid(14), u"output ", u" is not available", &after);
                output && after.isEmpty() && e.output.isEmpty())
                e.output = *output;
        }
        return e;
    }
    for (const auto& [prefix, kind] : {std::pair{QStringView(u"playlist missing: "), Kind::PlaylistMissing},
                                       std::pair{QStringView(u"playlist empty: "), Kind::PlaylistEmpty}}) {
        if (event.startsWith(prefix)) {
            e.kind = kind;
            e.entry = event.mid(prefix.size()).toString();
            return e;
        }
    }
    return std::nullopt;
}

// The whole lines of the file's last kReadBackLimit bytes that start with prefix, read a chunk at a
// time. Only today's lines are kept: reading the whole tail into memory for every plan made the
// heap grow with the log (and a read of the limit reserves the limit, whatever the file's size).
QByteArray LinesStartingWith(const QString& path, const QByteArray& prefix)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {}; // a pipe there would block the reader
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    const bool seeked = size > kReadBackLimit;
    if (seeked && !file.seek(size - kReadBackLimit))
        return {};
    QByteArray kept;
    QByteArray line;        // the line being read, while it may still be one of today's
    bool dropping = seeked; // the rest of the current line is not kept
    QByteArray chunk(qsizetype(kReadChunk), Qt::Uninitialized);
    qint64 n = 0;
    while ((n = file.read(chunk.data(), chunk.size())) > 0) {
        const char* data = chunk.constData();
        qint64 from = 0;
        while (from < n) {
            const auto* found =
                static_cast<const char*>(std::memchr(data + from, '\n', std::size_t(n - from)));
            const qint64 stop = found ? found - data + 1 : n;
            if (!dropping) {
                line.append(data + from, qsizetype(stop - from));
                // As soon as the line shows its day, another day's line is dropped.
                if (line.size() >= prefix.size() && !line.startsWith(prefix)) {
                    dropping = true;
                    line.clear();
                }
            }
            from = stop;
            if (found) {
                kept += line;
                line.clear();
                dropping = false;
            }
        }
    }
    return kept; // a last line without its break was cut short: left out
}

} // namespace

std::optional<AsRunEvent> AsRunFollower::Follow(const QString& event)
{
    std::optional<AsRunEvent> parsed = ParseEvent(event);
    if (!parsed)
        return parsed;
    if (parsed->kind == AsRunEvent::Kind::Started)
        m_current.insert(parsed->output, parsed->task);
    else if (parsed->task.isEmpty())
        parsed->task = m_current.value(parsed->output);
    return parsed;
}

QList<AsRunEvent> ParseAsRunText(const QString& text, const QString& dateText)
{
    QList<AsRunEvent> events;
    AsRunFollower follower;
    const QString prefix = dateText + u' ';
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype end = text.indexOf(u'\n', start);
        if (end < 0)
            break; // no line break: the write was cut short
        const QStringView line = QStringView(text).mid(start, end - start);
        start = end + 1;
        if (line.size() <= kStampLength + 1 || !line.startsWith(prefix) || line[kStampLength] != u' ')
            continue;
        std::optional<AsRunEvent> parsed = follower.Follow(Unescape(line.mid(kStampLength + 1)));
        if (!parsed)
            continue;
        parsed->stamp = line.left(kStampLength).toString();
        events.append(std::move(*parsed));
    }
    return events;
}

QList<AsRunEvent> ReadTodaysEvents(const QString& logPath, const QString& dateText)
{
    if (logPath.isEmpty())
        return {};
    const QByteArray prefix = (dateText + u' ').toUtf8();
    // Whole lines only from each, so a line cut short in the old copy swallows nothing here.
    return ParseAsRunText(QString::fromUtf8(LinesStartingWith(logPath + QStringLiteral(".1"), prefix) +
                                            LinesStartingWith(logPath, prefix)),
                          dateText);
}
