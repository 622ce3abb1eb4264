#pragma once

#include <QFont>

// The list's face: DejaVu Sans Mono for Latin text, "宋体" or the nearest installed Song/Ming face for
// Chinese text (through Qt's font fallback), sized so that its cell height
// (ascent + descent) is cellHeight pixels. averageWidth 0 keeps the face's own proportions; any other
// value stretches the face to that average character width.
QFont SongFont(int cellHeight, int averageWidth);
