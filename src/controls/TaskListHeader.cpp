#include "controls/TaskListHeader.h"

#include "controls/ColorRule.h"
#include "controls/ListFont.h"
#include "controls/ListLayout.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

TaskListHeader::TaskListHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setSectionsMovable(false);
    setSortIndicatorShown(false);
    setHighlightSections(false);
}

int TaskListHeader::NaturalHeight() const
{
    return QHeaderView::sizeHint().height();
}

QSize TaskListHeader::sizeHint() const
{
    QSize size = QHeaderView::sizeHint();
    size.setHeight(HeaderHeight(size.height(), m_heightScale));
    return size;
}

const QFont& TaskListHeader::HeadingFont()
{
    if (m_cachedSize != m_fontSize || m_cachedWidth != m_fontWidth) {
        m_font = SongFont(m_fontSize, m_fontWidth);
        m_cachedSize = m_fontSize;
        m_cachedWidth = m_fontWidth;
    }
    return m_font;
}

void TaskListHeader::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), palette().color(QPalette::Button));

    const HeaderBase base = Base();
    const QFont& font = HeadingFont();
    const int lineHeight = QFontMetrics(font).height();
    painter.setFont(font);
    painter.setPen(FromColorRef(m_textColor));

    QRect last;
    for (int i = 0; i < count(); ++i) {
        if (isSectionHidden(i))
            continue;
        const QRect item(sectionViewportPosition(i), 0, sectionSize(i), viewport()->height());
        last = item;
        PaintGradient(painter, item, base, 1);
        const Qt::Alignment align = AlignmentForColumn(m_alignments, i);
        const QRect text = HeaderTextRect(item, align, lineHeight);
        painter.save();
        painter.setClipRect(text);
        painter.drawText(text, int(align | Qt::AlignTop),
                         i < m_headings.size() ? m_headings.at(i) : QString());
        painter.restore();
    }
    // With no item the strip starts at the left edge and spans the whole header.
    if (last.isNull())
        last = QRect(-2, 0, 1, viewport()->height());
    const QRect strip(QPoint(last.right() + 2, last.top()), QPoint(viewport()->width() - 1, last.bottom()));
    if (strip.width() > 0)
        PaintGradient(painter, strip, base, 0);
}
