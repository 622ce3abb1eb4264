#pragma once

#include "controls/SevenSegment.h"

#include <QImage>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <array>
#include <memory>

class Clock;
class SeenWatch;

// The date and time strip: YYYY-MM-DD HH:MM:SS in 19 seven-segment cells, read from the clock once a
// second. Cells are client width / 19 wide; pixels left over on the right keep the erase colour
// (the palette's window-text colour). The strip starts its timer when it is made; the timer rests
// while the strip cannot be seen, and the strip shows the time at once when it can again.
class DigitClockWidget : public QWidget {
    Q_OBJECT
public:
    explicit DigitClockWidget(Clock& clock, QWidget* parent = nullptr);
    ~DigitClockWidget() override;

    // One tick of the one-second timer; tests call it directly.
    void OnClockTick();

    // The pictures of the last tick, all -1 before the first one.
    const std::array<int, kClockCells>& Cells() const { return m_cells; }
    int CellWidth() const { return m_cellWidth; }
    int CellHeight() const { return m_cellHeight; }
    // What the cells show, as text ("YYYY-MM-DD HH:MM:SS"); empty before the first tick.
    const QString& Text() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Clock& m_clock;
    std::array<QImage, kSegmentPictures> m_digitImages;
    QSize m_imageSize;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    std::array<int, kClockCells> m_cells;
    QString m_text;
    QTimer m_clockTimer;
    std::unique_ptr<SeenWatch> m_seen;
};
