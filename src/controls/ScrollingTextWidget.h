#pragma once

#include "controls/SegmentTextWidget.h"

#include <QImage>
#include <QTimer>
#include <memory>

class SeenWatch;
class X11Pixels;

// The status line: moves its segments one pixel per tick, left for a positive speed and right for a
// negative one, and brings the text in again from the other side once it has left.
// Each tick is a one-shot timer that carries the id of its chain; a tick with any other id is dropped,
// so a new speed never leaves two chains running. Presses and releases go on to the parent window
// (which lets the user drag the main window by the line). While the line cannot be seen its chain
// waits, and it moves on from where it stood once the line shows again. A tick moves only the strip
// the text covers and paints the column it uncovered from a picture of the whole row, made once per
// change of the row, so a tick lays out no text. On X11 the line has a window of its own and a tick
// writes the moved strip straight into it (one request, no answer waited for), since the toolkit's
// repaint of even one column costs several times the tick itself.
class ScrollingTextWidget : public SegmentTextWidget {
    Q_OBJECT
public:
    explicit ScrollingTextWidget(QWidget* parent = nullptr);
    ~ScrollingTextWidget() override;

    // -1000..1000; 0 stops in place, anything outside is ignored. Period = 10000 / |speed| ms.
    void SetSpeed(int speed);

    // Runs one tick of the chain `id`; the pending timer calls it, tests may call it directly.
    void OnTick(int id);

    int Speed() const { return m_speed; }
    int TimerId() const { return m_timerId; }
    int Period() const { return m_period; }
    int TextX() const { return m_textX; }
    int TextWidth() const { return m_textWidth; }
    // How many ticks have moved the text since the control was made (for measurements).
    long long MoveCount() const { return m_moves; }
    // True while ticks write into the line's own X11 window rather than through the toolkit.
    bool WritesDirectly() const { return m_direct != nullptr; }

protected:
    bool event(QEvent* event) override;
    QPaintEngine* paintEngine() const override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void RowChanged() override;

private:
    // The whole row as drawn at the control's height; null when it is empty or too wide to keep.
    const QImage& Strip();
    void PaintRow(QPainter& painter, int x);
    void UseOwnWindow();
    void FindDirectWindow();
    // Writes the line's pixels of `area` into its window; false when it cannot (then Qt paints).
    bool WriteDirectly(const QRect& area);
    void ArmTick();
    void CancelTick();
    void OnSeenChanged(bool seen);
    void PassToParent(QMouseEvent* event);

    int m_speed = 0;
    int m_timerId = 0;
    int m_textX = 0;
    int m_textWidth = 0;
    int m_period = 100;
    int m_lastChainId = 0;
    long long m_moves = 0;
    QTimer m_tick;     // one shot at a time
    int m_armedId = 0; // the id the armed shot carries
    QImage m_strip;
    bool m_stripValid = false;
    QImage m_frame; // the area a direct write of a row too wide to keep sends, reused
    std::unique_ptr<X11Pixels> m_direct;
    qint64 m_keptStrip = 0; // the strip the X server holds, by its cache key
    bool m_ownWindowAsked = false;
    std::unique_ptr<SeenWatch> m_seen;
};
