#include "schedule/Decisions.h"

#include "schedule/DaySchedule.h"

#include <algorithm>

namespace {

const QString kEveryDay = QStringLiteral("Every day");
const QString kSpecifyDate = QStringLiteral("Specify a date");
constexpr int kMaxVolume = 65535;

bool IsNow(const QString& stored, const TickClock& tick)
{
    return !stored.isEmpty() && (stored == tick.timeText || stored == tick.dateTimeText);
}

// Whether a stored time of either form names a second of the spring gap just jumped over.
// A time of day is tried on the gap's first date and on the tick's date, so a gap that
// crosses midnight is covered as well.
bool InGap(const QString& stored, const TickClock& tick)
{
    if (tick.skippedFrom.isEmpty() || stored.isEmpty())
        return false;
    const auto inside = [&](const QString& dateTime) {
        return IsDateTimeText(dateTime) && tick.skippedFrom <= dateTime && dateTime <= tick.skippedTo;
    };
    if (IsTimeText(stored))
        return inside(tick.skippedFrom.left(10) + u' ' + stored) || inside(tick.dateText + u' ' + stored);
    return inside(stored);
}

bool HasDigitsAt(const QString& text, std::initializer_list<int> positions)
{
    return std::all_of(positions.begin(), positions.end(),
                       [&](int i) { return text.at(i) >= u'0' && text.at(i) <= u'9'; });
}

} // namespace

QString OnToday(const QString& stored, const TickClock& tick)
{
    if (IsTimeText(stored))
        return tick.dateText + u' ' + stored;
    if (IsDateTimeText(stored) && stored.startsWith(tick.dateText))
        return stored;
    return {};
}

bool IsTimeText(const QString& text)
{
    return text.size() == 8 && text.at(2) == u':' && text.at(5) == u':' &&
           HasDigitsAt(text, {0, 1, 3, 4, 6, 7});
}

bool IsDateTimeText(const QString& text)
{
    return text.size() == 19 && text.at(4) == u'-' && text.at(7) == u'-' && text.at(10) == u' ' &&
           HasDigitsAt(text, {0, 1, 2, 3, 5, 6, 8, 9}) && IsTimeText(text.mid(11));
}

DaySkip CheckDaySkip(const WeekdayBoxes& boxes, const QStringList& holidays, const TickClock& tick)
{
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (boxes[i] && WeekdayNames[i] == tick.weekdayName)
            return DaySkip::Weekday;
    }
    return holidays.contains(tick.dateText) ? DaySkip::Holiday : DaySkip::None;
}

bool PassesDayTest(const TaskRecord& task, const QString& weekdayName)
{
    return task.Days == kEveryDay || task.Days == kSpecifyDate ||
           (!weekdayName.isEmpty() && task.Days.contains(weekdayName, Qt::CaseSensitive));
}

StartMatch CheckStart(const QList<TaskRecord>& tasks, const TickClock& tick, const QString& schedule)
{
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const TaskRecord& task = tasks.at(i);
        const bool now = IsNow(task.Start, tick);
        const bool gap = !now && InGap(task.Start, tick) && !InGap(task.End, tick);
        if ((now || gap) && PassesDayTest(task, tick.weekdayName) && TaskInSchedule(task, schedule))
            return {static_cast<int>(i), gap};
    }
    return {};
}

int CheckEnd(const QList<TaskRecord>& tasks, const TickClock& tick, const QString& schedule, int playingSlot)
{
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const QString& end = tasks.at(i).End;
        if ((IsNow(end, tick) || InGap(end, tick)) &&
            (i == playingSlot || TaskInSchedule(tasks.at(i), schedule)))
            return static_cast<int>(i);
    }
    return -1;
}

bool CheckShutdown(const QString& shutdownTime, bool boxChecked, const TickClock& tick)
{
    return boxChecked && !shutdownTime.isEmpty() &&
           (shutdownTime == tick.timeText || InGap(shutdownTime, tick));
}

bool ShutdownTooLate(const TickClock& tick)
{
    return tick.lateSeconds >= kShutdownLateLimit.count();
}

std::optional<int> VolumeOf(const QString& text)
{
    constexpr qsizetype kMaxDigits = 5; // "65535"
    if (text.isEmpty() || text.size() > kMaxDigits)
        return std::nullopt;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const int volume = text.toInt();
    if (volume > kMaxVolume)
        return std::nullopt;
    return volume;
}

int CheckResume(const QList<TaskRecord>& tasks, const TickClock& tick, const QList<AsRunEvent>& today,
                const QString& schedule)
{
    // The latest event wins; at equal times a start beats an end (ends run first in a
    // second) and among starts the lowest slot (the start check's scan order).
    QString latest;
    int slot = -1;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const TaskRecord& task = tasks.at(i);
        const QString end = OnToday(task.End, tick);
        if (!end.isEmpty() && end <= tick.dateTimeText && end > latest && TaskInSchedule(task, schedule)) {
            latest = end;
            slot = -1;
        }
    }
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const TaskRecord& task = tasks.at(i);
        const QString start = OnToday(task.Start, tick);
        if (start.isEmpty() || start > tick.dateTimeText || !PassesDayTest(task, tick.weekdayName) ||
            !TaskInSchedule(task, schedule))
            continue;
        if (start > latest || (start == latest && slot < 0)) {
            latest = start;
            slot = static_cast<int>(i);
        }
    }
    if (slot < 0)
        return -1;
    const TaskRecord& task = tasks.at(slot);
    const QString end = OnToday(task.End, tick);
    if (end.isEmpty() || !(tick.dateTimeText < end) || OccurrenceDone(task, tick, today))
        return -1;
    return slot;
}

bool OccurrenceDone(const TaskRecord& task, const TickClock& tick, const QList<AsRunEvent>& today)
{
    using Kind = AsRunEvent::Kind;
    const QString start = OnToday(task.Start, tick);
    if (start.isEmpty())
        return false;
    bool began = false;
    bool done = false;
    // File order is the order things happened. What follows the occurrence's start line belongs
    // to it whatever its stamp says: a clock set back a little after the start stamps the pass
    // before the start. A start for a second before this occurrence's, and any line stamped
    // ahead of now (written while the clock was fast), are not about it, nor is a line of
    // another output (a task of the same name may play there).
    for (const AsRunEvent& e : today) {
        if (e.task != task.Name || e.output != task.Output || e.stamp > tick.dateTimeText)
            continue;
        if (e.kind == Kind::Started) {
            began = start <= e.second && e.second <= tick.dateTimeText;
            done = false;
        } else if (began && (e.kind == Kind::PassFinished || e.kind == Kind::StoppedByUser)) {
            done = true;
        }
    }
    return done;
}
