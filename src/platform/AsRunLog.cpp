#include "platform/AsRunLog.h"

#include "platform/Clock.h"
#include "platform/LinkRule.h"
#include "platform/TimeFormat.h"

#include <QFile>
#include <QFileInfo>
#include <ctime>
#include <utility>

namespace {

const QByteArray kEllipsis = QStringLiteral("…").toUtf8();

// What one character of an event becomes in the log: nothing a terminal or an editor would act on.
QByteArray Piece(char32_t c)
{
    if (c == u'\r' || c == u'\n') // an engine's message may span lines; the event must not
        return " ";
    if (c < 0x20 || c == 0x7F)
        return "\\x" + QByteArray::number(static_cast<uint>(c), 16).rightJustified(2, '0');
    if (c >= 0x80 && c <= 0x9F) // C1 controls: a terminal may take 0x9B as the start of a sequence
        return "\\u" + QByteArray::number(static_cast<uint>(c), 16).rightJustified(4, '0');
    return QString::fromUcs4(&c, 1).toUtf8();
}

} // namespace

QString OnOutputText(const QString& output)
{
    return output.isEmpty() ? QString() : QStringLiteral(" on output \"%1\"").arg(output);
}

AsRunLog::AsRunLog(const Clock& clock, QString path, qint64 maxBytes)
    : m_clock(clock), m_path(std::move(path)), m_maxBytes(maxBytes)
{
}

QByteArray AsRunLog::FormatLine(const QString& stamp, const QString& event)
{
    QByteArray line = stamp.toUtf8() + ' ';
    const qsizetype room = kMaxLineBytes - 1; // the line break
    qsizetype cut = -1;                       // where the line ends if it must be shortened
    const QList<uint> chars = event.toUcs4();
    for (qsizetype i = 0; i < chars.size(); ++i) {
        const QByteArray piece = Piece(chars[i]);
        if (cut < 0 && line.size() + piece.size() + kEllipsis.size() > room)
            cut = line.size();
        if (line.size() + piece.size() > room) {
            line.truncate(cut);
            line += kEllipsis;
            break;
        }
        line += piece;
    }
    return line + '\n';
}

void AsRunLog::Write(const QString& event)
{
    for (const auto& follow : m_followers)
        follow(event);
    if (m_path.isEmpty())
        return;
    const std::time_t now = std::chrono::system_clock::to_time_t(m_clock.now());
    const QString stamp = FormatLocalTime(now, "%Y-%m-%d %H:%M:%S");
    const QByteArray line = FormatLine(stamp, event);

    QByteArray bytes;
    if (m_unlogged > 0) {
        for (const QByteArray& kept : m_pending)
            bytes += kept;
        bytes += FormatLine(stamp, QStringLiteral("%1 events could not be logged until now").arg(m_unlogged));
    }
    bytes += line;
    QString reason;
    if (Append(bytes, &reason)) {
        m_pending.clear();
        m_unlogged = 0;
        return;
    }
    m_pending.push_back(line);
    ++m_unlogged;
    if (static_cast<qsizetype>(m_pending.size()) > kMaxPendingLines)
        m_pending.pop_front();
    if (!m_told && m_tell) {
        m_told = true;
        m_tell(reason);
    }
}

bool AsRunLog::Append(const QByteArray& bytes, QString* reason) const
{
    if (const QString refusal = LinkRefusal(m_path); !refusal.isEmpty()) {
        *reason = refusal;
        return false;
    }
    const QFileInfo info(m_path);
    if (info.exists() && !info.isFile()) {
        // A pipe or device there would block the scheduler on open.
        *reason = QStringLiteral("it is not a regular file");
        return false;
    }
    if (info.exists() && info.size() + bytes.size() > m_maxBytes) {
        const QString old = m_path + QStringLiteral(".1");
        QFile::remove(old);
        if (!QFile::rename(m_path, old))
            QFile::remove(m_path); // never let the log grow without bound
    }
    QFile file(m_path);
    // Unbuffered, so that a full disk shows in the write itself.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        *reason = file.errorString();
        return false;
    }
    const qint64 before = file.size();
    if (file.write(bytes) != bytes.size()) {
        *reason = file.errorString();
        file.resize(before); // no torn line for the next one to follow
        return false;
    }
    return true;
}
