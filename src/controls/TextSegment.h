#pragma once

#include <QColor>
#include <QGuiApplication>
#include <QPalette>
#include <QString>

// Style bits of TextSegment::attributes; bits 0-23 hold the text colour as 0xBBGGRR.
inline constexpr quint32 kSegmentColorMask = 0x00FFFFFFu;
inline constexpr quint32 kSegmentBold = 1u << 24;
inline constexpr quint32 kSegmentItalic = 1u << 25;
inline constexpr quint32 kSegmentUnderline = 1u << 26;

// A colour stored as 0x00BBGGRR (red in the low byte).
inline QColor ColorFromBgr(quint32 bgr)
{
    return QColor(int(bgr & 0xFFu), int((bgr >> 8) & 0xFFu), int((bgr >> 16) & 0xFFu));
}

inline int BgrFromColor(const QColor& c)
{
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

// The button-face colour of the running application, as 0x00BBGGRR.
inline int ButtonFaceBgr()
{
    return BgrFromColor(QGuiApplication::palette().color(QPalette::Button));
}

// One coloured piece of the scrolling line.
struct TextSegment {
    TextSegment() = default;
    // A background of -1 means "the control's own background": it is stored as the button-face colour
    // of this moment, which the control recognises at paint time and replaces by its back colour.
    TextSegment(const QString& segmentText, quint32 segmentAttributes, int segmentBackground = -1)
        : text(segmentText), attributes(segmentAttributes),
          background(segmentBackground == -1 ? ButtonFaceBgr() : segmentBackground)
    {
    }

    QColor textColor() const { return ColorFromBgr(attributes & kSegmentColorMask); }
    bool bold() const { return attributes & kSegmentBold; }
    bool italic() const { return attributes & kSegmentItalic; }
    bool underline() const { return attributes & kSegmentUnderline; }

    QString text;
    quint32 attributes = 0;
    int background = 0; // 0x00BBGGRR
};
