#include "view/FormLayout.h"

#include <QCoreApplication>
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
constexpr int kRadioWidth = 50; // "Sequential" whole beside its mark in the form font
constexpr int kRadioHeight = 10;

const FormControl kControls[] = {
    {FormId::Label,
     K::Label,
     QT_TRANSLATE_NOOP("FormLayout", "Click the title bar of table to sort"),
     {368, 6, 164, 11}},
    {FormId::TaskList, K::ReportList, "", {12, 17, 536, 104}},
    {FormId::AddTask, K::Button, QT_TRANSLATE_NOOP("FormLayout", "Add"), {90, 125, 52, 20}},
    {FormId::ModifyTask, K::Button, QT_TRANSLATE_NOOP("FormLayout", "Modify"), {145, 125, 52, 20}},
    {FormId::DeleteTask, K::Button, QT_TRANSLATE_NOOP("FormLayout", "Delete"), {200, 125, 52, 20}},
    {FormId::ShowToday, K::Button, QT_TRANSLATE_NOOP("FormLayout", "Today's task"), {310, 125, 77, 20}},
    {FormId::ShowWeek, K::Button, QT_TRANSLATE_NOOP("FormLayout", "This week"), {388, 125, 41, 20}},
    {FormId::ShowMonth, K::Button, QT_TRANSLATE_NOOP("FormLayout", "This month"), {430, 125, 41, 20}},
    {FormId::ShowAll, K::Button, QT_TRANSLATE_NOOP("FormLayout", "All"), {472, 125, 41, 20}},
    {FormId::Label,
     K::Label,
     QT_TRANSLATE_NOOP("FormLayout", "Timed Playback Setting:"),
     {15, 131, 72, 9},
     kSettingHeadingRoom},
    {FormId::HolidayCheck,
     K::CheckBox,
     QT_TRANSLATE_NOOP("FormLayout", "Not Play Back on the Following Dates"),
     {17, 148, 273, 13}},
    {FormId::HolidayGroup, K::GroupBox, "", {11, 152, 288, 104}},
    {FormId::Label,
     K::Label,
     QT_TRANSLATE_NOOP("FormLayout", "Within a Week"),
     {15, 167, 24, 8},
     kWeekHeadingRoom},
    {FormId::Monday, K::CheckBox, QT_TRANSLATE_NOOP("FormLayout", "Mon"), {15, 177, 28, 10}},
    {FormId::Tuesday, K::CheckBox, QT_TRANSLATE_NOOP("FormLayout", "Tue"), {39, 177, 28, 10}},
    {FormId::Wednesday, K::CheckBox, QT_TRANSLATE_NOOP("FormLayout", "Wed"), {63, 177, 28, 10}},
    {FormId::Thursday, K::CheckBox, QT_TRANSLATE_NOOP("FormLayout", "Thu"), {87, 177, 28, 10}},
    {FormId::Friday, K::CheckBox, QT_TRANSLATE_NOOP("FormLayout", "Fri"), {111, 177, 28, 10}},
    {FormId::Saturday, K::CheckBox, QT_TRANSLATE_NOOP("FormLayout", "Sat"), {135, 177, 28, 10}},
    {FormId::Sunday, K::CheckBox, QT_TRANSLATE_NOOP("FormLayout", "Sun"), {159, 177, 28, 10}},
    {FormId::Label, K::Label, QT_TRANSLATE_NOOP("FormLayout", "Within a Year"), {14, 193, 53, 8}},
    {FormId::HolidayList, K::ListBox, "", {13, 205, 136, 36}},
    {FormId::Label,
     K::Label,
     QT_TRANSLATE_NOOP("FormLayout", "calendar"),
     {159, 207, 22, 8},
     kCalendarLabelRoom},
    {FormId::HolidayDate, K::DatePicker, "", {183, 205, 105, 17}},
    {FormId::AddHoliday, K::Button, QT_TRANSLATE_NOOP("FormLayout", "Add"), {201, 227, 30, 14}},
    {FormId::DeleteHoliday, K::Button, QT_TRANSLATE_NOOP("FormLayout", "Delete"), {239, 227, 30, 14}},
    {FormId::Player, K::Player, "", {399, 151, 133, 78}},
    {FormId::StopPlaying,
     K::Button,
     QT_TRANSLATE_NOOP("FormLayout", "Stop the Currently Playing"),
     {301, 231, 119, 15}},
    {FormId::Label, K::Label, QT_TRANSLATE_NOOP("FormLayout", "Current playback task:"), {305, 249, 90, 11}},
    {FormId::CurrentTask, K::Edit, "", {397, 247, 143, 12}},
    {FormId::Label,
     K::Label,
     QT_TRANSLATE_NOOP("FormLayout", "Playlist content"),
     {395, 263, 49, 8},
     kPlaylistLabelRoom},
    {FormId::Playlist, K::ListBox, "", {397, 273, 136, 58}},
    {FormId::Label, K::Label, QT_TRANSLATE_NOOP("FormLayout", "Play mode:"), {343, 275, 48, 8}},
    {FormId::SequentialRadio,
     K::Radio,
     QT_TRANSLATE_NOOP("FormLayout", "Sequential"),
     {343, 287, kRadioWidth, kRadioHeight}},
    {FormId::LoopRadio,
     K::Radio,
     QT_TRANSLATE_NOOP("FormLayout", "Loop"),
     {343, 299, kRadioWidth, kRadioHeight}},
    {FormId::RandomRadio,
     K::Radio,
     QT_TRANSLATE_NOOP("FormLayout", "Random"),
     {343, 311, kRadioWidth, kRadioHeight}},
    {FormId::Label, K::Label, QT_TRANSLATE_NOOP("FormLayout", "System Volume"), {15, 275, 58, 8}},
    {FormId::VolumeLabel, K::Label, "", {79, 274, 33, 8}},
    {FormId::VolumePercent, K::Label, "", {79, 285, 28, 8}},
    {FormId::VolumeSlider, K::Slider, "", {109, 269, 135, 15}},
    {FormId::ShutdownBox,
     K::CheckBox,
     QT_TRANSLATE_NOOP("FormLayout", "Open regular shutdown"),
     {4, 300, 109, 10}},
    {FormId::ShutdownTime, K::TimePicker, "", {117, 297, 48, 18}},
    {FormId::SaveShutdown, K::Button, QT_TRANSLATE_NOOP("FormLayout", "Ok"), {167, 298, 40, 16}},
    {FormId::Clock, K::DateTimeDisplay, "", {11, 319, 167, 15}},
    {FormId::StatusLine, K::ScrollLine, "", {228, 333, 320, 11}},
    {FormId::FullScreenBox,
     K::CheckBox,
     QT_TRANSLATE_NOOP("FormLayout", "When playing video, full screen"),
     {}},
    {FormId::SetVolumeBox,
     K::CheckBox,
     QT_TRANSLATE_NOOP("FormLayout", "Use the volume of the Settings"),
     {}},
};

struct Tip {
    FormId id;
    const char* text;
};

constexpr std::array<Tip, 9> kTips = {{
    {FormId::AddTask, QT_TRANSLATE_NOOP("FormLayout", " Add timing playing task.")},
    {FormId::ModifyTask,
     QT_TRANSLATE_NOOP("FormLayout", "Modify the timed playback task: select a row when modifying.")},
    {FormId::DeleteTask,
     QT_TRANSLATE_NOOP("FormLayout", " Delete timed playback task: select a row when deleting.")},
    {FormId::ShowToday, QT_TRANSLATE_NOOP("FormLayout", "List today's scheduled playback tasks")},
    {FormId::ShowWeek, QT_TRANSLATE_NOOP("FormLayout", " List scheduled playback tasks for the week")},
    {FormId::ShowMonth, QT_TRANSLATE_NOOP("FormLayout", "List scheduled playback tasks for the month")},
    {FormId::ShowAll, QT_TRANSLATE_NOOP("FormLayout", "List all scheduled playback tasks")},
    {FormId::AddHoliday,
     QT_TRANSLATE_NOOP("FormLayout", "Add: click on the calendar, select a date, click 'add' button")},
    {FormId::DeleteHoliday,
     QT_TRANSLATE_NOOP("FormLayout", "Delete: choose a date on the left, click 'Delete' button")},
}};

struct Name {
    FormId id;
    const char* name;
};

// Object names by role, so that code and tests find a control by what it is.
constexpr Name kNames[] = {
    {FormId::TaskList, "taskList"},
    {FormId::ShowAll, "showAll"},
    {FormId::FullScreenBox, "fullScreenBox"},
    {FormId::HolidayDate, "holidayDate"},
    {FormId::ShowToday, "showToday"},
    {FormId::ShowWeek, "showWeek"},
    {FormId::ShowMonth, "showMonth"},
    {FormId::AddTask, "addTask"},
    {FormId::ModifyTask, "modifyTask"},
    {FormId::DeleteTask, "deleteTask"},
    {FormId::Clock, "clock"},
    {FormId::Playlist, "playlist"},
    {FormId::CurrentTask, "currentTask"},
    {FormId::ShutdownTime, "shutdownTime"},
    {FormId::Monday, "monday"},
    {FormId::Tuesday, "tuesday"},
    {FormId::Wednesday, "wednesday"},
    {FormId::Thursday, "thursday"},
    {FormId::Friday, "friday"},
    {FormId::Saturday, "saturday"},
    {FormId::Sunday, "sunday"},
    {FormId::VolumeSlider, "volumeSlider"},
    {FormId::VolumePercent, "volumePercent"},
    {FormId::VolumeLabel, "volumeLabel"},
    {FormId::SetVolumeBox, "setVolumeBox"},
    {FormId::StopPlaying, "stopPlaying"},
    {FormId::LoopRadio, "loopRadio"},
    {FormId::SaveShutdown, "saveShutdown"},
    {FormId::ShutdownBox, "shutdownBox"},
    {FormId::Player, "player"},
    {FormId::HolidayList, "holidayList"},
    {FormId::AddHoliday, "addHoliday"},
    {FormId::DeleteHoliday, "deleteHoliday"},
    {FormId::RandomRadio, "randomRadio"},
    {FormId::SequentialRadio, "sequentialRadio"},
    {FormId::HolidayCheck, "holidayCheck"},
    {FormId::HolidayGroup, "holidayGroup"},
    {FormId::StatusLine, "statusLine"},
};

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

const FormControl* FindFormControl(FormId id)
{
    for (const auto& c : kControls)
        if (c.id == id)
            return &c;
    return nullptr;
}

QString ControlName(FormId id)
{
    for (const auto& n : kNames)
        if (n.id == id)
            return QString::fromLatin1(n.name);
    return {};
}

QString ToolTipOf(FormId id)
{
    for (const auto& t : kTips)
        if (t.id == id)
            return QCoreApplication::translate("FormLayout", t.text);
    return {};
}

QString CaptionOf(const FormControl& control)
{
    return *control.text ? QCoreApplication::translate("FormLayout", control.text) : QString();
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
