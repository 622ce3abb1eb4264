#include "controls/ScrollingTextWidget.h"

#include "controls/SeenWatch.h"
#include "platform/X11Pixels.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cstdlib>

namespace {

constexpr int kMaxSpeed = 1000;
constexpr int kPeriodScale = 10000; // period in ms = kPeriodScale / |speed|
// A row wider than this (in device pixels) is drawn directly rather than kept as a picture.
constexpr int kMaxStripWidth = 16384;

} // namespace

ScrollingTextWidget::ScrollingTextWidget(QWidget* parent)
    : SegmentTextWidget(parent), m_seen(std::make_unique<SeenWatch>(*this))
{
    // The paint covers every pixel, and an opaque widget lets scroll() move pixels instead of
    // repainting the whole line on every tick.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::ArrowCursor);
    m_tick.setParent(this);
    m_tick.setSingleShot(true);
    m_tick.setTimerType(Qt::PreciseTimer);
    connect(&m_tick, &QTimer::timeout, this, [this] { OnTick(m_armedId); });
    connect(m_seen.get(), &SeenWatch::SeenChanged, this, &ScrollingTextWidget::OnSeenChanged);
    SetSpeed(0);
}

ScrollingTextWidget::~ScrollingTextWidget()
{
    CancelTick();
}

void ScrollingTextWidget::SetSpeed(int speed)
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

void ScrollingTextWidget::OnTick(int id)
{
    if (id == 0 || id != m_timerId)
        return;
    UseOwnWindow();
    if (!m_segments.isEmpty()) {
        const int left = 0;
        const int right = width();
        const int before = m_textX;
        bool wrapped = false;
        if (m_speed > 0) {
            --m_textX;
            if (m_textX + m_textWidth < left) {
                m_textX = right;
                wrapped = true;
            }
        } else {
            ++m_textX;
            if (m_textX > right) {
                m_textX = left - m_textWidth;
                wrapped = true;
                update();
            }
        }
        // Moves the drawn pixels of the text's strip only; Qt then repaints the one column it
        // uncovered. A wrap goes from out of sight to out of sight: nothing to move.
        if (!wrapped) {
            const QRect strip = QRect(qMin(before, m_textX), 0, m_textWidth + 1, height()) & rect();
            if (!strip.isEmpty() && !WriteDirectly(strip))
                scroll(m_textX - before, 0, strip);
        }
        ++m_moves;
    }
    ArmTick();
}

void ScrollingTextWidget::ArmTick()
{
    if (++m_lastChainId <= 0)
        m_lastChainId = 1;
    m_timerId = m_lastChainId;
    m_armedId = m_timerId;
    if (m_seen->IsSeen())
        m_tick.start(std::chrono::milliseconds(m_period));
}

void ScrollingTextWidget::OnSeenChanged(bool seen)
{
    if (!seen)
        m_tick.stop();
    else if (m_timerId != 0 && !m_tick.isActive())
        m_tick.start(std::chrono::milliseconds(m_period)); // the same chain, from the same place
}

void ScrollingTextWidget::CancelTick()
{
    m_tick.stop();
}

// A window of its own for direct writes (the form around it keeps sharing the top level's), made at
// the first move once the line shows: made with the form, it held up the main window's first
// showing by some 40 ms; made later, Qt takes 15-20 ms over it once.
void ScrollingTextWidget::UseOwnWindow()
{
    if (m_ownWindowAsked || !isVisible() || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_ownWindowAsked = true;
    setAttribute(Qt::WA_DontCreateNativeAncestors);
    setAttribute(Qt::WA_NativeWindow);
}

bool ScrollingTextWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WinIdChange)
        FindDirectWindow();
    return SegmentTextWidget::event(event);
}

void ScrollingTextWidget::FindDirectWindow()
{
    m_direct.reset();
    m_keptStrip = 0;
    if (testAttribute(Qt::WA_NativeWindow) && internalWinId() != 0 && qFuzzyCompare(devicePixelRatioF(), 1.0))
        m_direct = X11Pixels::ForWindowOf(*this);
    // Painted on screen, Qt hands every expose straight to paintEvent instead of showing what its
    // backing store holds of the line, which direct writes leave behind.
    setAttribute(Qt::WA_PaintOnScreen, m_direct != nullptr);
}

QPaintEngine* ScrollingTextWidget::paintEngine() const
{
    return m_direct ? nullptr : SegmentTextWidget::paintEngine();
}

bool ScrollingTextWidget::WriteDirectly(const QRect& area)
{
    if (!m_direct)
        return false;
    if (!qFuzzyCompare(devicePixelRatioF(), 1.0)) { // moved to a scaled screen
        FindDirectWindow();
        update();
        return false;
    }
    const QImage& strip = Strip();
    const QRect r = area & rect();
    if (r.isEmpty())
        return true;
    const QRgb back = ColorFromBgr(quint32(m_backColor)).rgb();
    if (!strip.isNull()) {
        if (strip.cacheKey() != m_keptStrip) {
            m_direct->Keep(strip);
            m_keptStrip = strip.cacheKey();
        }
        m_direct->Show(r, m_textX, back);
        return true;
    }
    // Too wide to keep: this area is drawn here and sent whole.
    if (m_frame.size() != r.size())
        m_frame = QImage(r.size(), QImage::Format_RGB32);
    m_frame.fill(back);
    QPainter painter(&m_frame);
    PaintRow(painter, m_textX - r.left());
    painter.end();
    m_direct->Put(m_frame, r.topLeft());
    return true;
}

void ScrollingTextWidget::paintEvent(QPaintEvent* event)
{
    // A grab paints into a picture through a painter: only the screen is written directly.
    if (m_direct && !redirected(nullptr) && !sharedPainter()) {
        for (const QRect& r : event->region())
            WriteDirectly(r);
        return;
    }
    const QImage& strip = Strip(); // measures the row's width too
    QPainter painter(this);
    const QRect dirty = event->rect() & rect();
    const QRect text(m_textX, 0, m_textWidth, height());
    const QColor back = ColorFromBgr(quint32(m_backColor));
    for (const QRect& r : QRegion(dirty).subtracted(text))
        painter.fillRect(r, back);
    const QRect part = dirty & text;
    if (part.isEmpty())
        return;
    if (strip.isNull()) {
        painter.setClipRect(part);
        painter.fillRect(part, back); // under the text cells, where the control is taller
        PaintRow(painter, m_textX);
        return;
    }
    const qreal ratio = strip.devicePixelRatio();
    const QRectF source(QPointF(part.left() - m_textX, part.top()) * ratio, QSizeF(part.size()) * ratio);
    painter.drawImage(QRectF(part), strip, source);
}

void ScrollingTextWidget::RowChanged()
{
    m_stripValid = false;
    m_strip = QImage();
}

const QImage& ScrollingTextWidget::Strip()
{
    const qreal ratio = devicePixelRatioF();
    if (m_stripValid && (m_strip.isNull() || (m_strip.height() == qRound(height() * ratio) &&
                                              qFuzzyCompare(m_strip.devicePixelRatio(), ratio))))
        return m_strip;
    m_stripValid = true;
    m_textWidth = 0;
    for (int i = 0; i < SegmentCount(); ++i)
        m_textWidth += MeasuredSegment(i, height()).extent;
    const QSize pixels = QSize(m_textWidth, height()) * ratio;
    if (pixels.isEmpty() || pixels.width() > kMaxStripWidth) {
        m_strip = QImage();
        return m_strip;
    }
    m_strip = QImage(pixels, QImage::Format_RGB32);
    m_strip.setDevicePixelRatio(ratio);
    m_strip.fill(ColorFromBgr(quint32(m_backColor)));
    QPainter painter(&m_strip);
    PaintRow(painter, 0);
    return m_strip;
}

// Each segment opaque on its own background, the next one starting where it ends.
void ScrollingTextWidget::PaintRow(QPainter& painter, int x)
{
    const int h = height();
    for (int i = 0; i < SegmentCount(); ++i) {
        const TextSegment& segment = m_segments.at(i);
        const Measured& m = MeasuredSegment(i, h);
        painter.setFont(m.font);
        painter.fillRect(QRect(x, 0, m.extent, m.cellHeight), SegmentBackground(segment));
        painter.setPen(segment.textColor());
        painter.drawText(QRect(x, 0, m.extent, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                         segment.text);
        x += m.extent;
    }
}

void ScrollingTextWidget::resizeEvent(QResizeEvent* event)
{
    SegmentTextWidget::resizeEvent(event);
    if (m_speed != 0)
        m_period = kPeriodScale / std::abs(m_speed);
    if (event->size().height() != event->oldSize().height())
        RowChanged();
    update();
}

void ScrollingTextWidget::mousePressEvent(QMouseEvent* event)
{
    PassToParent(event);
}

void ScrollingTextWidget::mouseReleaseEvent(QMouseEvent* event)
{
    PassToParent(event);
}

// The parent sees the same press or release at the same point, so it can start a window drag.
void ScrollingTextWidget::PassToParent(QMouseEvent* event)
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
