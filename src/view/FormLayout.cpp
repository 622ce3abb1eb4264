#include "view/FormLayout.h"

#include <QFontMetrics>
#include <QStringList>
#include <array>

namespace {

using K = ControlKind;

// The form's rectangles were drawn for much shorter captions; these labels would cut their text
// off ("Within", "calend"), so each gets the free room beside or below it (4 units a character
// in the form's fixed-pitch font), without reaching another control.
constexpr QRect kSettingHeadingRoom{15, 131, 72, 17}; // two lines, down to the group check box
constexpr QRect kWeekHeadingRoom{15, 167, 56, 8};
// Between the holiday list and the date picker the text would touch one or the other: it heads
// the picker instead, as "Within a Year" heads the list.
constexpr QRect kCalendarLabelRoom{183, 195, 32, 8};
constexpr QRect kPlaylistLabelRoom{395, 263, 68, 8};

// Radio buttons carry no size in the form; they get the width of the "Play mode:" label.
constexpr int kRadioWidth = 48;
constexpr int kRadioHeight = 10;

const FormControl kControls[] = {
    {kLabelId, K::Label, "Click the title bar of table to sort", {368, 6, 164, 11}},
    {1001, K::ReportList, "", {12, 17, 536, 104}},
    {1019, K::Button, "Add", {90, 125, 52, 20}},
    {1021, K::Button, "Modify", {145, 125, 52, 20}},
    {1022, K::Button, "Delete", {200, 125, 52, 20}},
    {1016, K::Button, "Today's task", {310, 125, 77, 20}},
    {1017, K::Button, "This week", {388, 125, 41, 20}},
    {1018, K::Button, "This month", {430, 125, 41, 20}},
    {1002, K::Button, "All", {472, 125, 41, 20}},
    {kLabelId, K::Label, "Timed Playback Setting:", {15, 131, 72, 9}, kSettingHeadingRoom},
    {1121, K::CheckBox, "Not Play Back on the Following Dates", {17, 148, 273, 13}},
    {1122, K::GroupBox, "", {11, 152, 288, 104}},
    {kLabelId, K::Label, "Within a Week", {15, 167, 24, 8}, kWeekHeadingRoom},
    {1045, K::CheckBox, "Mon", {15, 177, 28, 10}},
    {1046, K::CheckBox, "Tue", {39, 177, 28, 10}},
    {1047, K::CheckBox, "Wed", {63, 177, 28, 10}},
    {1048, K::CheckBox, "Thu", {87, 177, 28, 10}},
    {1049, K::CheckBox, "Fri", {111, 177, 28, 10}},
    {1050, K::CheckBox, "Sat", {135, 177, 28, 10}},
    {1051, K::CheckBox, "Sun", {159, 177, 28, 10}},
    {kLabelId, K::Label, "Within a Year", {14, 193, 53, 8}},
    {1081, K::ListBox, "", {13, 205, 136, 36}},
    {kLabelId, K::Label, "calendar", {159, 207, 22, 8}, kCalendarLabelRoom},
    {1006, K::DatePicker, "", {183, 205, 105, 17}},
    {1082, K::Button, "Add", {201, 227, 30, 14}},
    {1083, K::Button, "Delete", {239, 227, 30, 14}},
    {1077, K::Player, "", {399, 151, 133, 78}},
    {1061, K::Button, "Stop the Currently Playing", {301, 231, 119, 15}},
    {kLabelId, K::Label, "Current playback task:", {305, 249, 90, 11}},
    {1043, K::Edit, "", {397, 247, 143, 12}},
    {kLabelId, K::Label, "Playlist content", {395, 263, 49, 8}, kPlaylistLabelRoom},
    {1037, K::ListBox, "", {397, 273, 136, 58}},
    {kLabelId, K::Label, "Play mode:", {343, 275, 48, 8}},
    {1112, K::Radio, "Sequential", {343, 287, kRadioWidth, kRadioHeight}},
    {1071, K::Radio, "Loop", {343, 299, kRadioWidth, kRadioHeight}},
    {1110, K::Radio, "Random", {343, 311, kRadioWidth, kRadioHeight}},
    {kLabelId, K::Label, "System Volume", {15, 275, 58, 8}},
    {1057, K::Label, "", {79, 274, 33, 8}},
    {1056, K::Slider, "", {109, 269, 135, 15}},
    {1076, K::CheckBox, "Open regular shutdown", {4, 300, 109, 10}},
    {1044, K::TimePicker, "", {117, 297, 48, 18}},
    {1075, K::Button, "Ok", {167, 298, 40, 16}},
    {1023, K::DateTimeDisplay, "", {11, 319, 167, 15}},
    {1125, K::ScrollLine, "", {228, 333, 320, 11}},
    {kFullScreenBoxId, K::CheckBox, "When playing video, full screen", {}},
    {kSetVolumeBoxId, K::CheckBox, "Use the volume of the Settings", {}},
};

struct Tip {
    int id;
    const char* text;
};

constexpr std::array<Tip, 9> kTips = {{
    {1019, " Add timing playing task."},
    {1021, "Modify the timed playback task: select a row when modifying."},
    {1022, " Delete timed playback task: select a row when deleting."},
    {1016, "List today's scheduled playback tasks"},
    {1017, " List scheduled playback tasks for the week"},
    {1018, "List scheduled playback tasks for the month"},
    {1002, "List all scheduled playback tasks"},
    {1082, "Add: click on the calendar, select a date, click 'add' button"},
    {1083, "Delete: choose a date on the left, click 'Delete' button"},
}};

// Rounds a * b / c half away from zero.
int MulDiv(int a, int b, int c)
{
    const long long p = static_cast<long long>(a) * b;
    return static_cast<int>(p >= 0 ? (p + c / 2) / c : (p - c / 2) / c);
}

} // namespace

std::span<const FormControl> FormControls()
{
    return kControls;
}

const FormControl* FindFormControl(int id)
{
    for (const auto& c : kControls)
        if (c.id == id)
            return &c;
    return nullptr;
}

QString ToolTipOf(int id)
{
    for (const auto& t : kTips)
        if (t.id == id)
            return QString::fromUtf8(t.text);
    return {};
}

QFont FormFont()
{
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Courier New"), QStringLiteral("Liberation Mono")});
    font.setPointSize(8);
    font.setStyleHint(QFont::TypeWriter);
    return font;
}

DialogUnits UnitsOf(const QFont& font)
{
    const QFontMetrics metrics(font);
    return {metrics.averageCharWidth(), metrics.height()};
}

QRect ToPixels(const QRect& du, DialogUnits units)
{
    return {MulDiv(du.x(), units.baseX, 4), MulDiv(du.y(), units.baseY, 8),
            MulDiv(du.width(), units.baseX, 4), MulDiv(du.height(), units.baseY, 8)};
}

QSize ToPixels(QSize du, DialogUnits units)
{
    return {MulDiv(du.width(), units.baseX, 4), MulDiv(du.height(), units.baseY, 8)};
}
