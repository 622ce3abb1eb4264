#include "controls/CScrollTextCtrl.h"

#include "controls/SeenWatch.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cstdlib>

namespace {

constexpr int kMaxSpeed = 1000;
constexpr int kPeriodScale = 10000; // period in ms = kPeriodScale / |speed|

} // namespace

CScrollTextCtrl::CScrollTextCtrl(QWidget* parent)
    : CSegmentTextCtrl(parent), m_seen(std::make_unique<SeenWatch>(*this))
{
    // The paint covers every pixel, and an opaque widget lets scroll() move pixels instead of
    // repainting the whole line on every tick.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    m_tick.setParent(this);
    m_tick.setSingleShot(true);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, [this] { OnTick(m_armedId); });
    connect(m_seen.get(), &SeenWatch::SeenChanged, this, &CScrollTextCtrl::OnSeenChanged);
    SetSpeed(0);
}

CScrollTextCtrl::~CScrollTextCtrl()
{
    CancelTick();
}

void CScrollTextCtrl::SetSpeed(int speed)
{
    if (speed < -kMaxSpeed || speed > kMaxSpeed)
        return;
    if (speed == 0) {
        CancelTick();
        m_timerId = 0;
        return;
    }
    m_speed = speed;
    m_period = kPeriodScale / std::abs(speed);
    ArmTick();
}

void CScrollTextCtrl::OnTick(int id)
{
    if (id == 0 || id != m_timerId)
        return;
    if (!m_segments.isEmpty()) {
        const int left = 0;
        const int right = width();
        if (m_speed > 0) {
            --m_textX;
            if (m_textX + m_textWidth < left)
                m_textX = right;
        } else {
            ++m_textX;
            if (m_textX > right) {
                m_textX = left - m_textWidth;
                update();
            }
        }
        // Moves the drawn pixels; Qt then repaints only the uncovered column.
        scroll(m_speed > 0 ? -1 : 1, 0);
        ++m_moves;
    }
    ArmTick();
}

void CScrollTextCtrl::ArmTick()
{
    if (++m_lastChainId <= 0)
        m_lastChainId = 1;
    m_timerId = m_lastChainId;
    m_armedId = m_timerId;
    if (m_seen->IsSeen())
        m_tick.start(std::chrono::milliseconds(m_period));
}

void CScrollTextCtrl::OnSeenChanged(bool seen)
{
    if (!seen)
        m_tick.stop();
    else if (m_timerId != 0 && !m_tick.isActive())
        m_tick.start(std::chrono::milliseconds(m_period)); // the same chain, from the same place
}

void CScrollTextCtrl::CancelTick()
{
    m_tick.stop();
}

void CScrollTextCtrl::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect client = rect();
    painter.setClipRect(client);
    painter.fillRect(client, ColorFromBgr(quint32(m_backColor)));
    const QRect dirty = event->rect();
    int x = m_textX;
    m_textWidth = 0;
    for (int i = 0; i < SegmentCount(); ++i) {
        const TextSegment& segment = m_segments.at(i);
        const Measured& m = MeasuredSegment(i, client.height());
        // Only segments under the repainted area are drawn; the others only count for the width.
        if (x < dirty.right() + 1 && x + m.extent > dirty.left()) {
            painter.setFont(m.font);
            // Opaque text: the segment's cell is filled with its background.
            painter.fillRect(QRect(x, client.top(), m.extent, m.cellHeight), SegmentBackground(segment));
            painter.setPen(segment.textColor());
            painter.drawText(QRect(x, client.top(), client.right() + 1 - x, client.height()),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, segment.text);
        }
        x += m.extent;
        m_textWidth += m.extent;
    }
}

void CScrollTextCtrl::resizeEvent(QResizeEvent* event)
{
    CSegmentTextCtrl::resizeEvent(event);
    if (m_speed != 0)
        m_period = kPeriodScale / std::abs(m_speed);
    update();
}

void CScrollTextCtrl::mousePressEvent(QMouseEvent* event)
{
    PassToParent(event);
}

void CScrollTextCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    PassToParent(event);
}

// The parent sees the same press or release at the same point, so it can start a window drag.
void CScrollTextCtrl::PassToParent(QMouseEvent* event)
{
    event->accept();
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QPointF local = mapToParent(event->position());
    QMouseEvent copy(event->type(), local, event->scenePosition(), event->globalPosition(), event->button(),
                     event->buttons(), event->modifiers(), event->pointingDevice());
    QCoreApplication::sendEvent(parent, &copy);
}
