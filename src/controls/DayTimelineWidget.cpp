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
constexpr int kHourLabelGap = 6; // between two ruler labels
constexpr int kNowPadding = 3;   // around the present second's time
const QColor kNowColour(220, 30, 30);
const QColor kMarkerColour(90, 40, 140);
const QColor kGridColour(0, 0, 0, 28);
const QColor kLaneShade(0, 0, 0, 10);

// Black or white, whichever reads better on the fill.
QColor TextOn(const QColor& fill)
{
    return fill.lightness() > 140 ? QColor(Qt::black) : QColor(Qt::white);
}

QString RulerText(int second)
{
    return QStringLiteral("%1:%2")
        .arg(second / 3600, 2, 10, QLatin1Char('0'))
        .arg(second / 60 % 60, 2, 10, QLatin1Char('0'));
}

QString SecondText(int second)
{
    return RulerText(second) + QStringLiteral(":%1").arg(second % 60, 2, 10, QLatin1Char('0'));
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
    if (m_zoom == TimelineZoom::NextTwoHours &&
        ZoomRange(m_zoom, m_now) != std::pair{m_metrics.from, m_metrics.to}) {
        Relayout();
        update();
        return;
    }
    // Bars over the strip repaint with it, so only two thin strips cost anything.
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

void DayTimelineWidget::SetLaneCaptions(const QHash<QString, QString>& captions)
{
    m_laneCaptions = captions;
    update();
}

void DayTimelineWidget::SetZoom(TimelineZoom zoom)
{
    m_zoom = zoom;
    Relayout();
    update();
}

QString DayTimelineWidget::LaneCaption(const QString& lane) const
{
    if (const auto it = m_laneCaptions.constFind(lane); it != m_laneCaptions.constEnd())
        return *it;
    return lane.isEmpty() ? tr("Default output") : lane;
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
    const int width = std::max(this->width(), kMinimumWidth);
    m_metrics.left = kSide;
    m_metrics.right = width - kSide;
    m_metrics.edge = width;
    std::tie(m_metrics.from, m_metrics.to) = ZoomRange(m_zoom, m_now);
    m_metrics.top = 2 * fm.height() + 10; // heading, ruler labels
    m_metrics.rowHeight = fm.height() + 6;
    m_metrics.laneCaption = fm.height() + 2;
    m_metrics.minBarWidth = std::max(8, fm.averageCharWidth());
    m_layout =
        LayOutTimeline(m_bars, m_metrics, [&fm](const QString& text) { return fm.horizontalAdvance(text); });
    updateGeometry();
}

QRect DayTimelineWidget::NowStrip(int second) const
{
    if (second < 0)
        return {};
    const int x = XOfSecond(m_metrics, second);
    // The ruler's labels it covers come back when it moves on.
    const int rulerLabel = fontMetrics().horizontalAdvance(QStringLiteral("00:00"));
    return QRect(x - 2, 0, 5, height()).united(NowLabel(second).adjusted(-rulerLabel, 0, rulerLabel, 0));
}

// The present second's time, over the ruler's labels and within the widget.
QRect DayTimelineWidget::NowLabel(int second) const
{
    if (second < 0)
        return {};
    const QFontMetrics fm = fontMetrics();
    const int w = fm.horizontalAdvance(SecondText(second)) + 2 * kNowPadding;
    const int x = XOfSecond(m_metrics, second);
    const int left = std::clamp(x - w / 2, 0, std::max(0, width() - w));
    return QRect(left, fm.height() + 4, w, fm.height());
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
    PaintNowLine(p);
    PaintMarker(p);
    PaintBars(p, event->rect());
    PaintNowLabel(p);
}

void DayTimelineWidget::PaintRuler(QPainter& p) const
{
    const QFontMetrics fm = fontMetrics();
    p.setPen(palette().text().color());
    p.drawText(QRect(m_metrics.left, 2, width() - m_metrics.left, fm.height()),
               Qt::AlignLeft | Qt::AlignVCenter, m_heading);
    const int step = LabelStep(m_metrics, fm.horizontalAdvance(QStringLiteral("00:00")) + kHourLabelGap);
    const int labelTop = fm.height() + 4;
    const QRect now = m_now >= m_metrics.from && m_now <= m_metrics.to ? NowLabel(m_now) : QRect();
    for (int t = (m_metrics.from + step - 1) / step * step; t <= m_metrics.to; t += step) {
        const int x = XOfSecond(m_metrics, t);
        p.setPen(kGridColour);
        p.drawLine(x, labelTop + fm.height(), x, m_layout.bottom);
        p.setPen(palette().text().color());
        const QString text = RulerText(t);
        const int w = fm.horizontalAdvance(text);
        const QRect box(std::clamp(x - w / 2, 0, std::max(0, width() - w)), labelTop, w, fm.height());
        if (!box.intersects(now)) // the present second's time says more
            p.drawText(box, Qt::AlignCenter, text);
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
        p.drawText(QRect(m_metrics.left, lane.top, width() - m_metrics.left, fm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, LaneCaption(lane.name));
    }
}

void DayTimelineWidget::PaintBars(QPainter& p, const QRect& dirty) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    QHash<QString, bool> shaded; // as the lanes are
    for (int i = 0; i < m_layout.lanes.size(); ++i)
        shaded.insert(m_layout.lanes[i].name, i % 2 == 1);
    for (const PlacedBar& placed : m_layout.bars) {
        if (placed.bar.isEmpty() || !placed.bar.united(placed.label).intersects(dirty))
            continue;
        const TimelineBar& b = m_bars.at(placed.index);
        p.fillRect(placed.bar, b.fill);
        p.setPen(b.fill.darker(150));
        p.drawRect(placed.bar.adjusted(0, 0, -1, -1));
        const bool inside = placed.bar.contains(placed.label.center());
        if (!inside) { // the lines under a label would cross its text
            p.fillRect(placed.label, palette().base());
            if (shaded.value(b.lane))
                p.fillRect(placed.label, kLaneShade);
        }
        p.setPen(inside ? TextOn(b.fill) : palette().text().color());
        p.drawText(placed.label.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, b.label);
    }
}

void DayTimelineWidget::PaintMarker(QPainter& p) const
{
    if (m_marker < m_metrics.from || m_marker > m_metrics.to)
        return;
    const int x = XOfSecond(m_metrics, m_marker);
    p.setPen(QPen(kMarkerColour, 2, Qt::DashLine));
    p.drawLine(x, m_metrics.top - 2, x, m_layout.bottom);
    p.setPen(kMarkerColour);
    const QFontMetrics fm = fontMetrics();
    const int w = fm.horizontalAdvance(m_markerCaption) + 6;
    const int left = x + w + 2 <= width() ? x + 2 : x - w - 2;
    p.drawText(QRect(left, m_layout.bottom, w, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               m_markerCaption);
}

void DayTimelineWidget::PaintNowLine(QPainter& p) const
{
    if (m_now < m_metrics.from || m_now > m_metrics.to)
        return;
    const int x = XOfSecond(m_metrics, m_now);
    p.setPen(QPen(kNowColour, 2));
    p.drawLine(x, m_metrics.top - 2, x, height());
}

void DayTimelineWidget::PaintNowLabel(QPainter& p) const
{
    if (m_now < m_metrics.from || m_now > m_metrics.to)
        return;
    const QRect box = NowLabel(m_now);
    p.fillRect(box, kNowColour);
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, SecondText(m_now));
}
