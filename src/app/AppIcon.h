#pragma once

#include <QIcon>

// The application icon (a bell) at every size the artwork provides.
QIcon AppIcon();
