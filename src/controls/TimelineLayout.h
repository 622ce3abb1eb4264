#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>

// Geometry of a one-day time line, 00:00 to 24:00 from left to right, kept apart from the
// painting so that it can be checked directly.

inline constexpr int kTimelineDaySeconds = 24 * 60 * 60;

struct TimelineBar {
    int id = -1;   // the caller's key
    QString lane;  // bars of one lane share its rows; lanes keep the order they first appear in
    int start = 0; // seconds of the day, 0 .. 86400
    int end = 0;
    QString label; // drawn on the bar, or just after it when it does not fit
    QColor fill;
    QString details; // shown while the pointer rests on the bar
};

struct TimelineMetrics {
    int left = 0;  // x of 00:00
    int right = 0; // x of 24:00
    int top = 0;   // y where the first lane begins
    int rowHeight = 20;
    int laneCaption = 18; // room for a lane's name above its rows
    int minBarWidth = 3;
    int gap = 4; // between a bar's label and the next bar in its row
};

struct PlacedBar {
    int index = -1; // into the bars laid out
    QRect bar;
    QRect label;
};

struct PlacedLane {
    QString name;
    int top = 0; // its caption's top
    int rows = 0;
};

struct TimelineLayout {
    QList<PlacedBar> bars; // in the order of the bars given
    QList<PlacedLane> lanes;
    int bottom = 0; // below the last row
};

int XOfSecond(const TimelineMetrics& m, int second);

// Every how many hours an hour gets its label, so that labels labelWidth wide (a gap included)
// never run into each other: 1, 2, 3, 4, 6, 8 or 12.
int HourLabelStep(const TimelineMetrics& m, int labelWidth);

// Each bar goes into the first row of its lane where neither it nor its label would touch
// a bar already there; labelWidth measures a label's text.
TimelineLayout LayOutTimeline(const QList<TimelineBar>& bars, const TimelineMetrics& m,
                              const std::function<int(const QString&)>& labelWidth);

// The bar under a point, -1 for none.
int TimelineBarAt(const TimelineLayout& layout, const QPoint& point);
