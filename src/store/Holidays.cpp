#include "store/Holidays.h"

#include "platform/IniFile.h"
#include "store/AppFolder.h"
#include "store/LeftOut.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace {

const QString kDateFile = QStringLiteral("date.ini");
const QString kDateSection = QStringLiteral("Holiday");
const QString kCountSection = QStringLiteral("The number of date");
const QString kCountKey = QStringLiteral("quantity");

QString DateKey(qsizetype i)
{
    return QStringLiteral("Date") + QString::number(i);
}

// Dates stored under a key past the count (a hand edit that added dates and left quantity): the
// count decides what is read, so these are not, and a save from the list would drop them.
qsizetype UnreadDates(const IniDocument& doc, int read)
{
    qsizetype unread = 0;
    for (const auto& [key, value] : doc.entries(kDateSection)) {
        const QString name = key.trimmed();
        bool number = false;
        const int index = name.mid(4).toInt(&number);
        if (name.startsWith(QLatin1String("Date"), Qt::CaseInsensitive) && number && index >= read &&
            !value.isEmpty())
            ++unread;
    }
    return unread;
}

QString UnreadText(qsizetype unread, int quantity)
{
    return QCoreApplication::translate("LeftOut", "it holds %1 more dates than its quantity of %2")
        .arg(unread)
        .arg(quantity);
}

} // namespace

QStringList ReadHolidays()
{
    const QString path = AppFile(kDateFile);
    const IniDocument doc = LoadDataFile(path);
    const int held = doc.integer(kCountSection, kCountKey, 0);
    const int n = std::min(held, kMaxHolidays);
    NoteCap(path, held, n, QCoreApplication::translate("LeftOut", "holidays"));
    if (const qsizetype unread = UnreadDates(doc, std::max(n, 0)); unread > 0)
        NoteLeftOut(path, UnreadText(unread, held) +
                              QCoreApplication::translate("LeftOut", ", and those were not read"));
    QStringList lines;
    for (int i = 0; i < n; ++i)
        lines.append(doc.string(kDateSection, DateKey(i)));
    return lines;
}

const QStringList& HolidayStore::Load()
{
    m_dates = ReadHolidays();
    return m_dates;
}

WriteResult HolidayStore::Save(const QStringList& lines)
{
    const WriteResult written = WriteHolidays(lines);
    if (written)
        m_dates = lines;
    return written;
}

WriteResult WriteHolidays(const QStringList& lines)
{
    const QString path = AppFile(kDateFile);
    // The dates past the cap were never read: writing the list back would drop them.
    const IniDocument old = IniLoad(path);
    const int held = old.integer(kCountSection, kCountKey, 0);
    if (held > kMaxHolidays)
        return WriteResult::failure(
            path, CapRefusal(held, kMaxHolidays, QCoreApplication::translate("LeftOut", "holidays")));
    if (const qsizetype unread = UnreadDates(old, std::max(held, 0)); unread > 0)
        return WriteResult::failure(path,
                                    UnreadText(unread, held) +
                                        QCoreApplication::translate("LeftOut", ": saving would lose them"));
    IniDocument doc;
    if (!lines.isEmpty()) {
        doc.appendSection(kDateSection);
        for (qsizetype i = 0; i < lines.size(); ++i)
            doc.appendEntry(DateKey(i), lines[i]);
    }
    doc.appendSection(kCountSection);
    doc.appendEntry(kCountKey, QString::number(lines.size()));
    return IniReplaceFile(path, doc);
}

bool HolidayStore::Contains(const QString& dateText) const
{
    // An entry loaded from a missing key is empty and must never match.
    return !dateText.isEmpty() && m_dates.contains(dateText);
}

HolidayMerge MergeHolidays(const QStringList& listed, const QStringList& dates)
{
    HolidayMerge merge;
    const QSet<QString> old(listed.begin(), listed.end());
    QSet<QString> all = old;
    for (const QString& date : QSet<QString>(dates.begin(), dates.end())) {
        if (old.contains(date))
            ++merge.alreadyListed;
        else
            all.insert(date);
    }
    merge.added = static_cast<int>(all.size() - old.size());
    merge.lines = QStringList(all.begin(), all.end());
    std::sort(merge.lines.begin(), merge.lines.end());
    return merge;
}
