#include "store/TaskStore.h"

#include "platform/IniFile.h"
#include "store/AppFolder.h"
#include "store/LeftOut.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>

namespace {

const QString kSongFile = QStringLiteral("song.ini");

constexpr std::array<QStringView, 9> kKeys = {u"Name",       u"Time",  u"Duration", u"Type",    u"Device",
                                              u"Recurrence", u"Notes", u"Output",   u"Schedule"};
// Keys written only when they hold something: the seed's files have neither.
constexpr std::size_t kFirstOptionalKey = 7;

std::array<QString*, 9> Fields(TaskRecord& r)
{
    return {&r.Name, &r.Start, &r.End, &r.Volume, &r.Days, &r.PlayMode, &r.Notes, &r.Output, &r.Schedule};
}

// A count of sections above this is junk (a file of bare headers): reading it whole would fill memory
// with empty records and make every scheduler second scan them. A save never goes past it either.
constexpr qsizetype kMaxTasks = 100000;

QString SectionName(qsizetype i)
{
    return QStringLiteral("FileInfo") + QString::number(i);
}

} // namespace

QString SongIniPath()
{
    return AppFile(kSongFile);
}

QList<TaskRecord> ReadAllRows()
{
    const QString path = AppFile(kSongFile);
    if (!IniFileExists(path))
        return {};
    const IniDocument doc = LoadDataFile(path);
    // Only the number of sections counts; records come from FileInfo0..n-1 whatever the headers say.
    const qsizetype n = std::min(doc.sectionCount(), kMaxTasks);
    NoteCap(path, doc.sectionCount(), n, QCoreApplication::translate("LeftOut", "tasks"));
    QList<TaskRecord> rows(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QString section = SectionName(i);
        const auto fields = Fields(rows[i]);
        for (std::size_t k = 0; k < kKeys.size(); ++k)
            *fields[k] = doc.string(section, kKeys[k]);
    }
    return rows;
}

void TaskStore::Load()
{
    m_rows = ReadAllRows();
}

WriteResult TaskStore::Save(const QList<TaskRecord>& rows)
{
    const WriteResult written = WriteTasks(rows);
    if (written)
        Load();
    return written;
}

WriteResult WriteTasks(const QList<TaskRecord>& rows)
{
    const QString path = AppFile(kSongFile);
    if (rows.isEmpty())
        return IniDeleteFile(path);
    // The tasks past the cap were never read: writing the table back would drop them.
    if (const qsizetype held = IniLoad(path).sectionCount(); held > kMaxTasks)
        return WriteResult::failure(
            path, CapRefusal(held, kMaxTasks, QCoreApplication::translate("LeftOut", "tasks")));
    if (rows.size() > kMaxTasks)
        return WriteResult::failure(
            path,
            QCoreApplication::translate("LeftOut", "the table may hold at most %1 tasks").arg(kMaxTasks));
    IniDocument doc;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        doc.appendSection(SectionName(i));
        TaskRecord row = rows[i];
        row.Notes.clear();
        const auto fields = Fields(row);
        for (std::size_t k = 0; k < kKeys.size(); ++k)
            if (k < kFirstOptionalKey || !fields[k]->isEmpty())
                doc.appendEntry(kKeys[k].toString(), *fields[k]);
    }
    return IniReplaceFile(path, doc);
}
