#pragma once

#include <QString>

class QObject;
class QWidget;

// What a screen reader learns of the painted controls: the date and time strip and the status
// line read as the text they show, the day's time line as a list of its bars with their times and
// details. Installed once, before any of those controls is asked for.
void InstallControlAccessibility();

// Tells a screen reader that the text a painted control shows has changed.
void AnnounceTextChange(QWidget* control);
