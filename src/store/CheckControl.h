#pragma once

#include "platform/WriteResult.h"

#include <QString>

// "Check control.ini": only the exact text "1" reads as checked.
bool ReadCheckControl(const QString& key);
WriteResult WriteCheckControl(const QString& key, bool checked);
