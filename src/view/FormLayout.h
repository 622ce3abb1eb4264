#pragma once

#include <QFont>
#include <QMetaType>
#include <QRect>
#include <QString>
#include <span>

// The main form's controls by role. The values are the form's historic control numbers; only
// this enum and the layout table hold them.
enum class FormId : int {
    Label = -1, // the plain labels
    TaskList = 1001,
    ShowAll = 1002,
    FullScreenBox = 1003,
    HolidayDate = 1006,
    ShowToday = 1016,
    ShowWeek = 1017,
    ShowMonth = 1018,
    AddTask = 1019,
    ModifyTask = 1021,
    DeleteTask = 1022,
    Clock = 1023,
    Playlist = 1037,
    CurrentTask = 1043,
    ShutdownTime = 1044,
    Monday = 1045, // the weekday boxes run Monday..Sunday
    Tuesday = 1046,
    Wednesday = 1047,
    Thursday = 1048,
    Friday = 1049,
    Saturday = 1050,
    Sunday = 1051,
    VolumeSlider = 1056,
    VolumeLabel = 1057,
    SetVolumeBox = 1059,
    StopPlaying = 1061,
    LoopRadio = 1071,
    SaveShutdown = 1075,
    ShutdownBox = 1076,
    Player = 1077,
    HolidayList = 1081,
    AddHoliday = 1082,
    DeleteHoliday = 1083,
    RandomRadio = 1110,
    SequentialRadio = 1112,
    HolidayCheck = 1121,
    HolidayGroup = 1122,
    StatusLine = 1125,
    VolumePercent = 1203, // under the volume number: what the sound server makes of it ("(46 %)")
};

Q_DECLARE_METATYPE(FormId)

// The weekday box of day 0 (Monday) .. 6 (Sunday).
constexpr FormId WeekdayBox(int day)
{
    return static_cast<FormId>(static_cast<int>(FormId::Monday) + day);
}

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
    FormId id;
    ControlKind kind;
    const char* text;
    QRect rect;           // dialog units
    QRect shownRect = {}; // where a label sits instead, when its text needs more room; else null
    // The rectangle the control is placed in.
    QRect Placed() const { return shownRect.isNull() ? rect : shownRect; }
};

inline constexpr QSize kFormSizeDu{549, 370};

std::span<const FormControl> FormControls();
const FormControl* FindFormControl(FormId id);
// The object name of a control ("taskList", "shutdownBox", ...), empty for the plain labels.
QString ControlName(FormId id);
// The tool-tip of a control, empty when it has none.
QString ToolTipOf(FormId id);
// A control's caption in the language of the program; empty when it has none.
QString CaptionOf(const FormControl& control);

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
