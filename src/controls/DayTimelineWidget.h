#pragma once

#include "controls/TimelineLayout.h"

#include <QHash>
#include <QWidget>

// A day from 00:00 to 24:00 (or the part of it zoomed to) drawn as a time line: a ruler, one band
// of rows per lane, a coloured bar per item with its label, a line at the present second with its
// time, and an optional marker (the daily shutdown). Bars lie above the present second's line, so
// the bell that just rang stays readable. Hovering a bar shows its details; a double-click
// reports it.
class DayTimelineWidget : public QWidget {
    Q_OBJECT
public:
    explicit DayTimelineWidget(QWidget* parent = nullptr);

    void SetBars(QList<TimelineBar> bars);
    // The present second of the day; -1 hides the line. Only the strips it leaves and enters
    // are repainted.
    void SetNow(int second);
    // A marked second (-1 for none) with its caption.
    void SetMarker(int second, const QString& caption);
    // A line of text above the ruler (the date, or why the day is silent).
    void SetHeading(const QString& text);
    const QString& Heading() const { return m_heading; }
    // What each lane's caption says, by lane; a lane not named here shows its own name.
    void SetLaneCaptions(const QHash<QString, QString>& captions);
    QString LaneCaption(const QString& lane) const;
    void SetZoom(TimelineZoom zoom);
    TimelineZoom Zoom() const { return m_zoom; }

    const QList<TimelineBar>& Bars() const { return m_bars; }
    const TimelineLayout& Layout() const { return m_layout; }
    const TimelineMetrics& Metrics() const { return m_metrics; }
    int NowSecond() const { return m_now; }
    // Where the present second's time is written, over the ruler; empty when the line is not shown.
    QRect NowLabel(int second) const;
    // The bar under a point in widget coordinates, -1 for none.
    int BarAt(const QPoint& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void BarDoubleClicked(int id);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Relayout();
    QRect NowStrip(int second) const;
    void PaintRuler(QPainter& p) const;
    void PaintLanes(QPainter& p) const;
    void PaintBars(QPainter& p, const QRect& dirty) const;
    void PaintMarker(QPainter& p) const;
    void PaintNowLine(QPainter& p) const;
    void PaintNowLabel(QPainter& p) const;

    QList<TimelineBar> m_bars;
    TimelineMetrics m_metrics;
    TimelineLayout m_layout;
    QString m_heading;
    int m_now = -1;
    int m_marker = -1;
    QString m_markerCaption;
    QHash<QString, QString> m_laneCaptions;
    TimelineZoom m_zoom = TimelineZoom::WholeDay;
};
