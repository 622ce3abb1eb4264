#include "platform/AsRunLog.h"

#include "platform/Clock.h"
#include "schedule/Calendar.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

AsRunLog::AsRunLog(const Clock& clock, QString path, qint64 maxBytes)
    : m_clock(clock), m_path(std::move(path)), m_maxBytes(maxBytes)
{
}

void AsRunLog::Write(const QString& event)
{
    if (m_path.isEmpty())
        return;
    // One event, one line: a line break inside (an engine's message) must not start a new one.
    QString flat = event;
    flat.replace(u'\r', u' ').replace(u'\n', u' ');
    const std::time_t now = std::chrono::system_clock::to_time_t(m_clock.now());
    const QByteArray line = (FormatTime(now, "%Y-%m-%d %H:%M:%S") + u' ' + flat + u'\n').toUtf8();

    const QFileInfo info(m_path);
    if (info.exists() && !info.isFile())
        return; // a pipe or device there would block the scheduler on open
    if (info.exists() && info.size() + line.size() > m_maxBytes) {
        const QString old = m_path + QStringLiteral(".1");
        QFile::remove(old);
        if (!QFile::rename(m_path, old))
            QFile::remove(m_path); // never let the log grow without bound
    }
    QFile file(m_path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(line);
}
