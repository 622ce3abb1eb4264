#include "controls/TimelineLayout.h"

#include <algorithm>

namespace {

constexpr int kLabelPadding = 3;

} // namespace

int XOfSecond(const TimelineMetrics& m, int second)
{
    const qint64 clamped = std::clamp(second, 0, kTimelineDaySeconds);
    return m.left + static_cast<int>(clamped * (m.right - m.left) / kTimelineDaySeconds);
}

int HourLabelStep(const TimelineMetrics& m, int labelWidth)
{
    for (int step : {1, 2, 3, 4, 6, 8}) // divisors of 24, so 24:00 keeps its label
        if (XOfSecond(m, step * 3600) - XOfSecond(m, 0) >= labelWidth)
            return step;
    return 12;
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
            const int x0 = XOfSecond(m, b.start);
            const int x1 = std::max(XOfSecond(m, b.end), x0 + m.minBarWidth);
            const int textWidth = labelWidth(b.label) + 2 * kLabelPadding;
            // A label that does not fit on its bar follows it.
            const bool inside = textWidth <= x1 - x0;
            const int labelLeft = inside ? x0 : x1;
            const int extent = inside ? x1 : x1 + textWidth;
            int row = 0;
            while (row < rowEnds.size() && rowEnds[row] + m.gap > x0)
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
        if (p.bar.contains(point) || p.label.contains(point))
            return p.index;
    return -1;
}
