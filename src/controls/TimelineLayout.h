#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <functional>
#include <utility>

// Geometry of a one-day time line, from left to right over the part of the day shown (all of it,
// 00:00 to 24:00, unless zoomed), kept apart from the painting so that it can be checked directly.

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
    int left = 0;  // x of the first second shown
    int right = 0; // x of the last
    int edge = 0;  // nothing is drawn right of this (the widget's width); 0: right
    int top = 0;   // y where the first lane begins
    int rowHeight = 20;
    int laneCaption = 18; // room for a lane's name above its rows
    // A ten-second bell is a sliver of a pixel on a whole day: every bar is at least this wide.
    int minBarWidth = 8;
    int gap = 4;  // between a bar's label and the next bar in its row
    int from = 0; // the seconds of the day shown, from .. to
    int to = kTimelineDaySeconds;
};

// The parts of the day the time line can show.
enum class TimelineZoom { WholeDay, SchoolHours, NextTwoHours };

// The seconds shown, from .. to: the whole day; 06:00 to 18:00; or from the quarter hour before
// now until two hours after now (from midnight when no present second is known).
std::pair<int, int> ZoomRange(TimelineZoom zoom, int nowSecond);

struct PlacedBar {
    int index = -1; // into the bars laid out
    QRect bar;      // empty when the bar lies outside the seconds shown
    QRect label;    // after the bar, or before it where the edge would cut it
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

// Every how many seconds the ruler gets a labelled line, so that labels labelWidth wide (a gap
// included) never run into each other: a quarter or half hour, or 1, 2, 3, 4, 6, 8 or 12 hours.
int LabelStep(const TimelineMetrics& m, int labelWidth);

// Each bar goes into the first row of its lane where neither it nor its label would touch
// a bar already there; labelWidth measures a label's text.
TimelineLayout LayOutTimeline(const QList<TimelineBar>& bars, const TimelineMetrics& m,
                              const std::function<int(const QString&)>& labelWidth);

// The bar under a point, -1 for none.
int TimelineBarAt(const TimelineLayout& layout, const QPoint& point);
