#include "controls/SegmentTextWidget.h"

#include "controls/ControlAccessibility.h"

#include <QEvent>
#include <QFontMetrics>

SegmentTextWidget::SegmentTextWidget(QWidget* parent) : QWidget(parent), m_backColor(ButtonFaceBgr()) {}

bool SegmentTextWidget::InsertSegment(int index, const TextSegment& segment)
{
    if (index < 0 || index > SegmentCount() || segment.text.isEmpty())
        return false;
    if (index < SegmentCount())
        m_segments.replace(index, segment);
    else
        m_segments.append(segment);
    m_measured.clear();
    RowChanged();
    AnnounceTextChange(this);
    update();
    return true;
}

bool SegmentTextWidget::AddSegment(const TextSegment& segment)
{
    return InsertSegment(SegmentCount(), segment);
}

bool SegmentTextWidget::RemoveSegment(int index)
{
    if (index < 0 || index > SegmentCount() - 1)
        return false;
    m_segments.removeAt(index);
    m_measured.clear();
    RowChanged();
    AnnounceTextChange(this);
    update();
    return true;
}

QString SegmentTextWidget::Text() const
{
    QString text;
    for (const TextSegment& segment : m_segments)
        text += segment.text;
    return text.trimmed();
}

void SegmentTextWidget::SetBackColor(int color)
{
    m_backColor = color == -1 ? ButtonFaceBgr() : color;
    RowChanged();
    update();
}

QFont SegmentTextWidget::SegmentFont(const TextSegment& segment, int clientHeight) const
{
    QFont f = font();
    if (m_fitHeight && clientHeight > 0) {
        // The cell height (ascent + descent) follows the control, as a positive font height would.
        int pixels = clientHeight;
        f.setPixelSize(pixels);
        const int cell = QFontMetrics(f).height();
        if (cell > clientHeight) {
            pixels = qMax(1, clientHeight * clientHeight / cell);
            f.setPixelSize(pixels);
            while (pixels > 1 && QFontMetrics(f).height() > clientHeight)
                f.setPixelSize(--pixels);
        }
    }
    f.setWeight(segment.bold() ? QFont::Black : QFont::Normal);
    f.setItalic(segment.italic());
    f.setUnderline(segment.underline());
    f.setStyleStrategy(QFont::PreferQuality);
    return f;
}

QColor SegmentTextWidget::SegmentBackground(const TextSegment& segment) const
{
    return ColorFromBgr(quint32(segment.background == ButtonFaceBgr() ? m_backColor : segment.background));
}

const SegmentTextWidget::Measured& SegmentTextWidget::MeasuredSegment(int index, int clientHeight) const
{
    if (clientHeight != m_measuredHeight || m_measured.size() != m_segments.size()) {
        m_measured.clear();
        m_measuredHeight = clientHeight;
        for (const TextSegment& segment : m_segments) {
            const QFont f = SegmentFont(segment, clientHeight);
            const QFontMetrics metrics(f);
            m_measured.append({f, metrics.horizontalAdvance(segment.text), metrics.height()});
        }
    }
    return m_measured.at(index);
}

void SegmentTextWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        m_measured.clear();
        RowChanged();
    }
    if (event->type() == QEvent::PaletteChange)
        RowChanged();
    QWidget::changeEvent(event);
}
