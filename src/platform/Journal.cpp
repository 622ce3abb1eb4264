#include "platform/Journal.h"

#include "platform/AsRunLog.h"

#include <cstdlib>
#include <sys/uio.h>
#include <syslog.h>
#include <systemd/sd-journal.h>
#include <vector>

namespace {

constexpr qsizetype kMaxEventWordsLength = 40;

// "entry failed: ..." -> "entry_failed"; a line without such words -> "event".
QByteArray EventName(const QString& event)
{
    const qsizetype colon = event.indexOf(u':');
    if (colon <= 0 || colon > kMaxEventWordsLength)
        return QByteArrayLiteral("event");
    QByteArray name;
    for (const QChar c : QStringView(event).left(colon)) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            name += static_cast<char>(c.toLower().unicode());
        else if (!name.endsWith('_'))
            name += '_';
    }
    return name.isEmpty() ? QByteArrayLiteral("event") : name;
}

bool IsWarning(const QByteArray& name, const std::optional<AsRunEvent>& parsed)
{
    if (parsed &&
        (parsed->kind == AsRunEvent::Kind::EntryFailed || parsed->kind == AsRunEvent::Kind::PlaylistMissing ||
         parsed->kind == AsRunEvent::Kind::PlaylistEmpty))
        return true;
    for (const char* word : {"failed", "refused", "missing", "not", "could"}) {
        if (name.split('_').contains(word))
            return true;
    }
    return false;
}

} // namespace

void SystemdJournal::Send(const QList<QByteArray>& fields)
{
    std::vector<iovec> parts;
    parts.reserve(static_cast<std::size_t>(fields.size()));
    for (const QByteArray& field : fields)
        parts.push_back(iovec{const_cast<char*>(field.constData()), static_cast<std::size_t>(field.size())});
    // A journal that cannot be reached must not stop a bell; the log file still has the line.
    sd_journal_sendv(parts.data(), static_cast<int>(parts.size()));
}

bool SystemdJournal::RunningUnderSystemd()
{
    return std::getenv("INVOCATION_ID") != nullptr;
}

void JournalFollower::Follow(const QString& event)
{
    m_sink.Send(Fields(event, m_follower.Follow(event)));
}

QList<QByteArray> JournalFollower::Fields(const QString& event, const std::optional<AsRunEvent>& parsed)
{
    const QByteArray name = EventName(event);
    QList<QByteArray> fields{
        // Escaped as in the log file, so that journalctl shows the same line.
        "MESSAGE=" + AsRunLog::FormatLine(QString(), event).mid(1).chopped(1),
        "PRIORITY=" + QByteArray::number(IsWarning(name, parsed) ? LOG_WARNING : LOG_INFO),
        QByteArrayLiteral("SYSLOG_IDENTIFIER=tocsin"),
        "TOCSIN_EVENT=" + name,
    };
    if (parsed && !parsed->task.isEmpty())
        fields.append("TOCSIN_TASK=" + parsed->task.toUtf8());
    if (parsed && !parsed->output.isEmpty())
        fields.append("TOCSIN_OUTPUT=" + parsed->output.toUtf8());
    return fields;
}
