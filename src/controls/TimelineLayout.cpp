#include "controls/TimelineLayout.h"

#include <algorithm>

namespace {

constexpr int kLabelPadding = 3;
constexpr int kQuarterHour = 15 * 60;
constexpr int kSchoolStart = 6 * 3600;
constexpr int kSchoolEnd = 18 * 3600;
constexpr int kTwoHours = 2 * 3600;

int EdgeOf(const TimelineMetrics& m)
{
    return m.edge > 0 ? m.edge : m.right;
}

} // namespace

std::pair<int, int> ZoomRange(TimelineZoom zoom, int nowSecond)
{
    switch (zoom) {
    case TimelineZoom::WholeDay:
        break;
    case TimelineZoom::SchoolHours:
        return {kSchoolStart, kSchoolEnd};
    case TimelineZoom::NextTwoHours: {
        // From a quarter hour, so that the view moves on four times an hour, not every second.
        const int from =
            std::clamp(nowSecond, 0, kTimelineDaySeconds - kTwoHours) / kQuarterHour * kQuarterHour;
        return {from, std::min(kTimelineDaySeconds, std::max(from, nowSecond) + kTwoHours)};
    }
    }
    return {0, kTimelineDaySeconds};
}

int XOfSecond(const TimelineMetrics& m, int second)
{
    const qint64 span = std::max(1, m.to - m.from);
    const qint64 clamped = std::clamp(second, m.from, m.to) - m.from;
    return m.left + static_cast<int>(clamped * (m.right - m.left) / span);
}

int LabelStep(const TimelineMetrics& m, int labelWidth)
{
    // Divisors of a day, so that the day's last second keeps its label.
    for (int step :
         {kQuarterHour, 2 * kQuarterHour, 3600, 2 * 3600, 3 * 3600, 4 * 3600, 6 * 3600, 8 * 3600}) {
        const qint64 width = qint64{step} * (m.right - m.left) / std::max(1, m.to - m.from);
        if (width >= labelWidth)
            return step;
    }
    return 12 * 3600;
}

TimelineLayout LayOutTimeline(const QList<TimelineBar>& bars, const TimelineMetrics& m,
                              const std::function<int(const QString&)>& labelWidth)
{
    // Lanes in order of first appearance; bars within a lane by start.
    QStringList laneNames;
    for (const TimelineBar& b : bars)
        if (!laneNames.contains(b.lane))
            laneNames.append(b.lane);

    TimelineLayout layout;
    layout.bars.resize(bars.size());
    const int edge = EdgeOf(m);
    int y = m.top;
    for (const QString& lane : laneNames) {
        QList<int> order;
        for (int i = 0; i < bars.size(); ++i)
            if (bars[i].lane == lane)
                order.append(i);
        std::stable_sort(order.begin(), order.end(),
                         [&](int a, int b) { return bars[a].start < bars[b].start; });

        PlacedLane placed{lane, y, 0};
        QList<int> rowEnds; // right-most x used in each row
        const int rowsTop = y + m.laneCaption;
        for (int i : order) {
            const TimelineBar& b = bars[i];
            layout.bars[i].index = i;
            if (b.start >= m.to || std::max(b.end, b.start + 1) <= m.from)
                continue; // outside the seconds shown
            // A bar at the end of what is shown grows to the left, so that all of it stays in view.
            int x0 = XOfSecond(m, b.start);
            int x1 = std::max(XOfSecond(m, b.end), x0 + m.minBarWidth);
            if (x1 > m.right) {
                x0 = std::max(m.left, x0 - (x1 - m.right));
                x1 = std::max(m.right, x0 + m.minBarWidth);
            }
            const int textWidth = labelWidth(b.label) + 2 * kLabelPadding;
            // A label that does not fit on its bar follows it, or goes before it near the edge.
            const bool inside = textWidth <= x1 - x0;
            const bool before = !inside && x1 + textWidth > edge && x0 - textWidth >= 0;
            const int labelLeft = inside ? x0 : before ? x0 - textWidth : x1;
            const int start = before ? labelLeft : x0;
            const int extent = inside || before ? x1 : x1 + textWidth;
            int row = 0;
            while (row < rowEnds.size() && rowEnds[row] + m.gap > start)
                ++row;
            if (row == rowEnds.size())
                rowEnds.append(extent);
            else
                rowEnds[row] = extent;
            const int top = rowsTop + row * m.rowHeight + 1;
            const int height = m.rowHeight - 2;
            layout.bars[i] = {i, QRect(x0, top, x1 - x0, height), QRect(labelLeft, top, textWidth, height)};
        }
        placed.rows = std::max<int>(1, static_cast<int>(rowEnds.size()));
        layout.lanes.append(placed);
        y = rowsTop + placed.rows * m.rowHeight;
    }
    layout.bottom = y;
    return layout;
}

int TimelineBarAt(const TimelineLayout& layout, const QPoint& point)
{
    for (const PlacedBar& p : layout.bars)
        if (!p.bar.isEmpty() && (p.bar.contains(point) || p.label.contains(point)))
            return p.index;
    return -1;
}
