#include "controls/DayTimelineWidget.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr int kSide = 12; // margin left and right of the day
constexpr int kPreferredWidth = 1100;
constexpr int kMinimumWidth = 480;
constexpr int kHourLabelGap = 6; // between two hour labels
const QColor kNowColour(220, 30, 30);
const QColor kMarkerColour(90, 40, 140);
const QColor kGridColour(0, 0, 0, 28);
const QColor kLaneShade(0, 0, 0, 10);

QString LaneCaption(const QString& lane)
{
    return lane.isEmpty() ? QCoreApplication::translate("DayTimelineWidget", "Default output") : lane;
}

// Black or white, whichever reads better on the fill.
QColor TextOn(const QColor& fill)
{
    return fill.lightness() > 140 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

DayTimelineWidget::DayTimelineWidget(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(false);
    setMouseTracking(false);
    Relayout();
}

void DayTimelineWidget::SetBars(QList<TimelineBar> bars)
{
    m_bars = std::move(bars);
    Relayout();
    update();
}

void DayTimelineWidget::SetNow(int second)
{
    if (second == m_now)
        return;
    const QRect old = NowStrip(m_now);
    m_now = second;
    // Bars under the strip repaint with it, so only two thin strips cost anything.
    update(old);
    update(NowStrip(m_now));
}

void DayTimelineWidget::SetMarker(int second, const QString& caption)
{
    m_marker = second;
    m_markerCaption = caption;
    update();
}

void DayTimelineWidget::SetHeading(const QString& text)
{
    m_heading = text;
    update();
}

int DayTimelineWidget::BarAt(const QPoint& point) const
{
    const int index = TimelineBarAt(m_layout, point);
    return index < 0 ? -1 : m_bars.at(index).id;
}

QSize DayTimelineWidget::sizeHint() const
{
    return {kPreferredWidth, m_layout.bottom + fontMetrics().height()};
}

QSize DayTimelineWidget::minimumSizeHint() const
{
    return {kMinimumWidth, m_layout.bottom + fontMetrics().height()};
}

void DayTimelineWidget::Relayout()
{
    const QFontMetrics fm = fontMetrics();
    m_metrics.left = kSide;
    m_metrics.right = std::max(width(), kMinimumWidth) - kSide;
    m_metrics.top = 2 * fm.height() + 10; // heading, hour labels
    m_metrics.rowHeight = fm.height() + 6;
    m_metrics.laneCaption = fm.height() + 2;
    m_layout =
        LayOutTimeline(m_bars, m_metrics, [&fm](const QString& text) { return fm.horizontalAdvance(text); });
    updateGeometry();
}

QRect DayTimelineWidget::NowStrip(int second) const
{
    if (second < 0)
        return {};
    const int x = XOfSecond(m_metrics, second);
    return QRect(x - 2, 0, 5, height());
}

bool DayTimelineWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = TimelineBarAt(m_layout, help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), m_bars.at(index).details, this,
                               m_layout.bars.at(index).bar.united(m_layout.bars.at(index).label));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void DayTimelineWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

void DayTimelineWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int id = BarAt(event->position().toPoint());
    if (id >= 0 && event->button() == Qt::LeftButton)
        Q_EMIT BarDoubleClicked(id);
    else
        QWidget::mouseDoubleClickEvent(event);
}

void DayTimelineWidget::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), palette().base());
    p.setClipRect(event->rect());
    PaintLanes(p);
    PaintRuler(p);
    PaintBars(p, event->rect());
    PaintMarkers(p);
}

void DayTimelineWidget::PaintRuler(QPainter& p) const
{
    const QFontMetrics fm = fontMetrics();
    p.setPen(palette().text().color());
    p.drawText(QRect(m_metrics.left, 2, m_metrics.right - m_metrics.left, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, m_heading);
    const int every = HourLabelStep(m_metrics, fm.horizontalAdvance(QStringLiteral("00:00")) + kHourLabelGap);
    const int labelTop = fm.height() + 4;
    for (int h = 0; h <= 24; ++h) {
        const int x = XOfSecond(m_metrics, h * 3600);
        p.setPen(kGridColour);
        p.drawLine(x, labelTop + fm.height(), x, m_layout.bottom);
        if (h % every != 0)
            continue;
        p.setPen(palette().text().color());
        const QString text = QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0'));
        const int w = fm.horizontalAdvance(text);
        const int left = std::clamp(x - w / 2, 0, std::max(0, width() - w));
        p.drawText(QRect(left, labelTop, w, fm.height()), Qt::AlignCenter, text);
    }
}

void DayTimelineWidget::PaintLanes(QPainter& p) const
{
    const QFontMetrics fm = fontMetrics();
    for (int i = 0; i < m_layout.lanes.size(); ++i) {
        const PlacedLane& lane = m_layout.lanes[i];
        const int bottom = lane.top + m_metrics.laneCaption + lane.rows * m_metrics.rowHeight;
        if (i % 2 == 1)
            p.fillRect(QRect(0, lane.top, width(), bottom - lane.top), kLaneShade);
        p.setPen(palette().placeholderText().color());
        p.drawText(QRect(m_metrics.left, lane.top, m_metrics.right - m_metrics.left, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, LaneCaption(lane.name));
    }
}

void DayTimelineWidget::PaintBars(QPainter& p, const QRect& dirty) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const PlacedBar& placed : m_layout.bars) {
        if (!placed.bar.united(placed.label).intersects(dirty))
            continue;
        const TimelineBar& b = m_bars.at(placed.index);
        p.fillRect(placed.bar, b.fill);
        p.setPen(b.fill.darker(150));
        p.drawRect(placed.bar.adjusted(0, 0, -1, -1));
        const bool inside = placed.label.left() == placed.bar.left();
        p.setPen(inside ? TextOn(b.fill) : palette().text().color());
        p.drawText(placed.label.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, b.label);
    }
}

void DayTimelineWidget::PaintMarkers(QPainter& p) const
{
    const int rulerBottom = m_metrics.top - 2;
    if (m_marker >= 0) {
        const int x = XOfSecond(m_metrics, m_marker);
        p.setPen(QPen(kMarkerColour, 2, Qt::DashLine));
        p.drawLine(x, rulerBottom, x, m_layout.bottom);
        p.setPen(kMarkerColour);
        const QFontMetrics fm = fontMetrics();
        const int w = fm.horizontalAdvance(m_markerCaption) + 6;
        const int left = x + w + 2 <= width() ? x + 2 : x - w - 2;
        p.drawText(QRect(left, m_layout.bottom, w, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   m_markerCaption);
    }
    if (m_now >= 0) {
        const int x = XOfSecond(m_metrics, m_now);
        p.setPen(QPen(kNowColour, 2));
        p.drawLine(x, rulerBottom, x, height());
    }
}
