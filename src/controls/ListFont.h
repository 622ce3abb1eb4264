#pragma once

#include <QFont>

// The list's face "宋体", or the nearest installed Song/Ming face, sized so that its cell height
// (ascent + descent) is cellHeight pixels. averageWidth 0 keeps the face's own proportions; any other
// value stretches the face to that average character width. Latin text is drawn at that size in a
// face whose l, 1 and I differ (Inconsolata); Chinese text reaches the Song face by Qt's fallback.
QFont SongFont(int cellHeight, int averageWidth);
