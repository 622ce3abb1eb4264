#pragma once

#include "controls/TextSegment.h"

#include <QFont>
#include <QList>
#include <QWidget>

// A one-line control that holds an ordered row of coloured text segments, its background colour
// and the rule that makes the text as tall as the control.
class SegmentTextWidget : public QWidget {
    Q_OBJECT
public:
    explicit SegmentTextWidget(QWidget* parent = nullptr);

    // false for index < 0, index > count or an empty text; an index below count replaces that segment.
    virtual bool InsertSegment(int index, const TextSegment& segment);
    // Appends; same result as InsertSegment at the end.
    virtual bool AddSegment(const TextSegment& segment);
    // false for an index outside the row.
    virtual bool RemoveSegment(int index);

    // 0x00BBGGRR, or -1 for the button-face colour.
    void SetBackColor(int color);

    int BackColor() const { return m_backColor; }
    int SegmentCount() const { return int(m_segments.size()); }
    const TextSegment& Segment(int index) const { return m_segments.at(index); }
    // The segments' texts one after another, as a screen reader reads the line.
    QString Text() const;

    // The font a segment is drawn in for a control of the given client height.
    QFont SegmentFont(const TextSegment& segment, int clientHeight) const;
    // The colour behind a segment's text: the control's colour for segments made with -1.
    QColor SegmentBackground(const TextSegment& segment) const;

protected:
    // A segment's font and width for a client height, kept until the row, the font or the height
    // changes, so a tick's one-column paint does not lay out every text again.
    struct Measured {
        QFont font;
        int extent = 0;
        int cellHeight = 0;
    };
    const Measured& MeasuredSegment(int index, int clientHeight) const;
    void changeEvent(QEvent* event) override;
    // Called whenever what the row looks like changes: its segments, colours or font.
    virtual void RowChanged() {}

    QList<TextSegment> m_segments;
    int m_backColor;
    bool m_fitHeight = true;

private:
    mutable QList<Measured> m_measured;
    mutable int m_measuredHeight = -1;
};
