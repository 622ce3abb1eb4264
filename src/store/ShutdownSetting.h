#pragma once

#include "platform/WriteResult.h"

#include <QString>

// "Timer time setting.ini": the daily shutdown time as "HH:MM:SS", empty when none.
QString LoadShutdownTime();
WriteResult SaveShutdownTime(const QString& timeText);
