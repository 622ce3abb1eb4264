#include "store/DaySchedules.h"

#include "platform/IniFile.h"
#include "store/AppFolder.h"
#include "store/LeftOut.h"

#include <QDate>
#include <algorithm>

namespace {

const QString kScheduleFile = QStringLiteral("schedules.ini");
const QString kNamesSection = QStringLiteral("Names");
const QString kWeekSection = QStringLiteral("Week");
const QString kWeekBSection = QStringLiteral("Week B");
const QString kAnchorKey = QStringLiteral("Anchor");
const QString kDatesSection = QStringLiteral("Dates");
const QString kRangeMark = QStringLiteral("..");

QString NameKey(qsizetype i)
{
    return QStringLiteral("Name") + QString::number(i);
}

bool IsDateText(const QString& text)
{
    return text.size() == 10 && QDate::fromString(text, Qt::ISODate).isValid();
}

bool IsOwnSection(const QString& name)
{
    for (const QString& own : {kNamesSection, kWeekSection, kWeekBSection, kDatesSection})
        if (FoldIniName(name.trimmed()) == FoldIniName(own))
            return true;
    return false;
}

void AppendWeek(IniDocument& doc, const std::array<QString, 7>& days)
{
    for (std::size_t d = 0; d < days.size(); ++d)
        if (!days[d].isEmpty())
            doc.appendEntry(ScheduleWeekKeys()[d], days[d]);
}

std::array<QString, 7> ReadWeek(const IniDocument& doc, const QString& section)
{
    std::array<QString, 7> days;
    for (std::size_t d = 0; d < days.size(); ++d)
        days[d] = doc.string(section, ScheduleWeekKeys()[d]).trimmed();
    return days;
}

bool AnyDay(const std::array<QString, 7>& days)
{
    return std::any_of(days.begin(), days.end(), [](const QString& d) { return !d.isEmpty(); });
}

} // namespace

const std::array<QString, 7>& ScheduleWeekKeys()
{
    static const std::array<QString, 7> keys = {QStringLiteral("Monday"),    QStringLiteral("Tuesday"),
                                                QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                                QStringLiteral("Friday"),    QStringLiteral("Saturday"),
                                                QStringLiteral("Sunday")};
    return keys;
}

DatedSchedule ParseDatedSchedule(const QString& key, const QString& schedule)
{
    DatedSchedule entry{key, {}, {}, schedule.trimmed()};
    const QString text = key.trimmed();
    const qsizetype mark = text.indexOf(kRangeMark);
    const QString from = mark < 0 ? text : text.left(mark).trimmed();
    const QString to = mark < 0 ? text : text.mid(mark + kRangeMark.size()).trimmed();
    if (IsDateText(from) && IsDateText(to) && from <= to) {
        entry.from = from;
        entry.to = to;
    }
    return entry;
}

QString DatedKey(const QString& from, const QString& to)
{
    return to.isEmpty() || to == from ? from : from + kRangeMark + to;
}

QStringList TaskScheduleNames(const QString& stored)
{
    QStringList names;
    for (const QString& part : stored.split(u','))
        if (const QString name = part.trimmed(); !name.isEmpty())
            names.append(name);
    if (names.isEmpty())
        names.append(kNormalSchedule);
    return names;
}

QString TaskScheduleValue(const QStringList& names)
{
    if (names.size() == 1 && SameScheduleName(names.front(), kNormalSchedule))
        return {};
    return names.join(u',');
}

bool SameScheduleName(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString ScheduleCalendarPath()
{
    return AppFile(kScheduleFile);
}

ScheduleCalendar LoadScheduleCalendar()
{
    ScheduleCalendar calendar;
    const QString path = ScheduleCalendarPath();
    if (!IniFileExists(path))
        return calendar;
    const IniDocument doc = LoadDataFile(path);
    for (const auto& [key, value] : doc.entries(kNamesSection)) {
        const QString name = value.trimmed();
        if (!name.isEmpty() && !SameScheduleName(name, kNormalSchedule) &&
            std::none_of(calendar.names.begin(), calendar.names.end(),
                         [&](const QString& n) { return SameScheduleName(n, name); }))
            calendar.names.append(name);
    }
    calendar.week = ReadWeek(doc, kWeekSection);
    if (const auto anchor = doc.value(kWeekBSection, kAnchorKey); anchor && IsDateText(anchor->trimmed())) {
        calendar.rotation = true;
        calendar.anchor = anchor->trimmed();
        calendar.weekB = ReadWeek(doc, kWeekBSection);
    }
    for (const auto& [key, value] : doc.entries(kDatesSection))
        calendar.dates.append(ParseDatedSchedule(key, value));
    return calendar;
}

WriteResult SaveScheduleCalendar(const ScheduleCalendar& calendar)
{
    const QString path = ScheduleCalendarPath();
    // What was not read cannot be carried over: such a file is not replaced, nor removed.
    QString leftOut;
    const IniDocument old = IniLoad(path, &leftOut);
    if (!leftOut.isEmpty())
        return WriteResult::failure(path, leftOut);
    IniDocument doc;
    if (!calendar.names.isEmpty()) {
        doc.appendSection(kNamesSection);
        for (qsizetype i = 0; i < calendar.names.size(); ++i)
            doc.appendEntry(NameKey(i), calendar.names[i]);
    }
    if (AnyDay(calendar.week)) {
        doc.appendSection(kWeekSection);
        AppendWeek(doc, calendar.week);
    }
    if (calendar.rotation && IsDateText(calendar.anchor)) {
        doc.appendSection(kWeekBSection);
        doc.appendEntry(kAnchorKey, calendar.anchor);
        AppendWeek(doc, calendar.weekB);
    }
    if (!calendar.dates.isEmpty()) {
        doc.appendSection(kDatesSection);
        for (const DatedSchedule& entry : calendar.dates)
            doc.appendEntry(entry.key, entry.schedule);
    }
    // Sections this file keeps for other features are carried over, each once, in their order.
    QStringList copied;
    for (const QString& section : old.sectionNames()) {
        if (IsOwnSection(section) || copied.contains(FoldIniName(section.trimmed())))
            continue;
        copied.append(FoldIniName(section.trimmed()));
        doc.appendSection(section);
        for (const auto& [key, value] : old.entries(section))
            doc.appendEntry(key, value);
    }
    if (doc.sectionCount() == 0)
        return IniFileExists(path) ? IniDeleteFile(path) : WriteResult::success();
    return IniReplaceFile(path, doc);
}
