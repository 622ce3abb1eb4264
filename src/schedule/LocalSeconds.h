#pragma once

#include "schedule/Calendar.h"

#include <QString>
#include <ctime>

// Local seconds as the second ticker hands them out, for looking ahead at a day.

// The tick of second t: its texts, and the texts the clocks jumped over if they went forward
// between t - 1 and t (a spring gap).
TickClock TickOfSecond(std::time_t t);
// When the clocks went forward between t - 1 (at UTC offset previousOffset) and t (at offset),
// the first and last local texts they jumped over go into tick.skippedFrom and skippedTo.
void NameSkippedTexts(TickClock& tick, std::time_t t, long previousOffset, long offset);

// The greatest local text the clocks have shown before second t: in the second pass of a
// repeated autumn hour the last text of the first pass, otherwise the text of t - 1.
QString LatestTextBefore(std::time_t t);

// The second at which the ticker evaluates this "YYYY-MM-DD HH:MM:SS" text: the text's own
// second (the first of the two in a repeated autumn hour), or for a text that the clocks jump
// over, the first second after the jump. -1 when the text is no date-time.
std::time_t SecondOfLocalText(const QString& dateTimeText);

// Seconds since midnight as the wall clock reads "HH:MM:SS" (and the time part of a date-time
// text); -1 for anything else.
int WallSecond(const QString& timeText);
// "HH:MM:SS" of seconds since midnight (0 .. 86399).
QString ClockText(int wallSecond);
