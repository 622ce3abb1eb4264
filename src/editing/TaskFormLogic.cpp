#include "editing/TaskFormLogic.h"

#include <cstdio>

const std::array<QString, kDaysInWeek>& RuleDayNames()
{
    static const std::array<QString, kDaysInWeek> names = {
        QStringLiteral("Monday"),   QStringLiteral("Tuesday"), QStringLiteral("Wednesday"),
        QStringLiteral("Thursday"), QStringLiteral("Friday"),  QStringLiteral("Saturday"),
        QStringLiteral("sunday")};
    return names;
}

QStringList VolumeChoices()
{
    return {QStringLiteral("0"),     QStringLiteral("10000"), QStringLiteral("20000"),
            QStringLiteral("30000"), QStringLiteral("40000"), QStringLiteral("50000"),
            QStringLiteral("60000"), QStringLiteral("65535")};
}

int VolumeChoiceFor(const QStringList& choices, const QString& text)
{
    if (text.isEmpty())
        return -1;
    for (int i = 0; i < choices.size(); ++i)
        if (choices[i] == text)
            return i;
    return -1;
}

WeekdayTicks DaysInRule(const QString& device)
{
    WeekdayTicks ticks{};
    for (int d = 0; d < kDaysInWeek; ++d)
        ticks[static_cast<size_t>(d)] =
            device.contains(RuleDayNames()[static_cast<size_t>(d)], Qt::CaseSensitive);
    return ticks;
}

QString JoinedDays(const WeekdayTicks& ticks)
{
    QString days;
    for (int d = 0; d < kDaysInWeek; ++d)
        if (ticks[static_cast<size_t>(d)])
            days += RuleDayNames()[static_cast<size_t>(d)];
    return days;
}

std::optional<QDateTime> ScanDateTime(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (std::sscanf(bytes.constData(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6)
        return std::nullopt;
    const QDate date(y, mo, d);
    const QTime time(h, mi, s);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time);
}

namespace {
constexpr qsizetype kTimeOnlyLength = 8;
constexpr qsizetype kDateAndTimeLength = 19;

std::optional<QDateTime> MomentOf(const QString& text, const QDate& today)
{
    if (text.size() == kDateAndTimeLength)
        return ScanDateTime(text);
    if (text.size() == kTimeOnlyLength)
        return ScanDateTime(today.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + text);
    return std::nullopt;
}
} // namespace

std::optional<PickerTimes> HandOverTimes(const QString& start, const QString& end, const QDateTime& now)
{
    const bool known = start.size() == kDateAndTimeLength || end.size() == kDateAndTimeLength ||
                       start.size() == kTimeOnlyLength || end.size() == kTimeOnlyLength;
    if (!known)
        return std::nullopt;
    const QDate today = now.date();
    const std::optional<QDateTime> s = MomentOf(start, today);
    const std::optional<QDateTime> e = MomentOf(end, today);
    PickerTimes times{now.date(), now.time(), now.time()};
    if (s) {
        times.start = s->time();
        if (start.size() == kDateAndTimeLength)
            times.date = s->date();
    }
    if (e) {
        times.end = e->time();
        if (!(s && start.size() == kDateAndTimeLength) && end.size() == kDateAndTimeLength)
            times.date = e->date();
    }
    return times;
}

QList<CellText> CellsFromForm(const TaskFormValues& form)
{
    QList<CellText> cells;
    cells.append({ColRecurrence, form.playMode});
    const QString date = form.date.toString(QStringLiteral("yyyy-MM-dd"));
    const QString start = form.start.toString(QStringLiteral("HH:mm:ss"));
    const QString end = form.end.toString(QStringLiteral("HH:mm:ss"));
    cells.append({ColType, form.volume});
    if (form.everyDay) {
        cells.append({ColDevice, kEveryDay});
        cells.append({ColTime, start});
        cells.append({ColDuration, end});
    }
    if (form.specifyDate) {
        cells.append({ColDevice, kSpecifyDate});
        cells.append({ColTime, date + QLatin1Char(' ') + start});
        cells.append({ColDuration, date + QLatin1Char(' ') + end});
    }
    const QString days = JoinedDays(form.days);
    if (!days.isEmpty()) {
        cells.append({ColDevice, days});
        cells.append({ColTime, start});
        cells.append({ColDuration, end});
    }
    return cells;
}
