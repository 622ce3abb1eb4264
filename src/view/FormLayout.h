#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <span>

// The main form's controls as laid out in dialog units, and the conversion to pixels.
enum class ControlKind {
    Label,
    ReportList,
    Button,
    CheckBox,
    GroupBox,
    ListBox,
    DatePicker,
    TimePicker,
    Player,
    Edit,
    Radio,
    Slider,
    DateTimeDisplay,
    ScrollLine,
};

struct FormControl {
    int id; // -1 for the plain labels
    ControlKind kind;
    const char* text;
    QRect rect;           // dialog units
    QRect shownRect = {}; // where a label sits instead, when its text needs more room; else null
    // The rectangle the control is placed in.
    QRect Placed() const { return shownRect.isNull() ? rect : shownRect; }
};

inline constexpr int kLabelId = -1;
inline constexpr QSize kFormSizeDu{549, 370};
// Check boxes that the form holds but never shows; only their stored state matters.
inline constexpr int kFullScreenBoxId = 1003;
inline constexpr int kSetVolumeBoxId = 1059;

std::span<const FormControl> FormControls();
const FormControl* FindFormControl(int id);
// The tool-tip of a control, empty when it has none.
QString ToolTipOf(int id);

// Horizontal and vertical base units of a font: average character width and line height.
struct DialogUnits {
    int baseX;
    int baseY;
};

// "Courier New" 8 pt, served by its metric twin Liberation Mono where it is missing.
QFont FormFont();
DialogUnits UnitsOf(const QFont& font);
// x and width scale by baseX / 4, y and height by baseY / 8, rounded half away from zero.
QRect ToPixels(const QRect& du, DialogUnits units);
QSize ToPixels(QSize du, DialogUnits units);
