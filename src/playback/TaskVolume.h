#pragma once

#include <QString>

// A task's stored volume text as a master volume 0..65535: leading-digits conversion
// (LeadingInt); a non-number gives 0, a negative value 0, and anything above 65535 is 65535.
int TaskVolumeLevel(const QString& volume);
