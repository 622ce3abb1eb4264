#pragma once

#include "view/Product.h"

#include <QString>
#include <array>

// Command ids of the menus and the toolbar, as the rest of the program names them.
namespace Command {
inline constexpr int ShowAll = 1002;
inline constexpr int ShowToday = 1016;
inline constexpr int ShowWeek = 1017;
inline constexpr int ShowMonth = 1018;
inline constexpr int AddTask = 1019;
inline constexpr int HomePage = 1020;
inline constexpr int ModifyTask = 1021;
inline constexpr int DeleteTask = 1022;
inline constexpr int Unserved = 1023;
inline constexpr int Help = 1063;
inline constexpr int Email = 1068;
inline constexpr int DeleteRow = 32787;
inline constexpr int TrayOpen = 32800;
inline constexpr int TrayHide = 32801;
inline constexpr int Backup = 32804;
inline constexpr int Import = 32805;
inline constexpr int ImportHolidays = 32806;
inline constexpr int TodaySchedule = 32807;
inline constexpr int Autostart = 32810;
inline constexpr int SubscribeCalendar = 32815;
inline constexpr int DaySchedules = 32811;
inline constexpr int RingNow = 32816;
inline constexpr int About = 57664;
inline constexpr int Exit = 57665;
inline constexpr int ToggleToolBar = 59392;
inline constexpr int ToggleStatusBar = 59393;
} // namespace Command

// The status-bar prompt and tool-tip of a command; empty when it has none. The texts are the
// English sources of the "Command" translation context.
struct CommandStrings {
    int id;
    const char* prompt;
    const char* tip;
};

inline constexpr std::array<CommandStrings, 11> kCommandStrings = {{
    {Command::ShowAll, QT_TRANSLATE_NOOP("Command", "Displays all playback tasks"),
     QT_TRANSLATE_NOOP("Command", "All")},
    {Command::ShowToday, QT_TRANSLATE_NOOP("Command", "Show today's playback task"),
     QT_TRANSLATE_NOOP("Command", "Today")},
    {Command::ShowWeek, QT_TRANSLATE_NOOP("Command", "Displays weekly scheduled playback tasks"),
     QT_TRANSLATE_NOOP("Command", "This week")},
    {Command::ShowMonth, QT_TRANSLATE_NOOP("Command", "Displays scheduled tasks for this month"),
     QT_TRANSLATE_NOOP("Command", "This month")},
    {Command::AddTask, QT_TRANSLATE_NOOP("Command", "Add timing playing task"),
     QT_TRANSLATE_NOOP("Command", "Add")},
    {Command::HomePage, QT_TRANSLATE_NOOP("Command", "HomePage"), QT_TRANSLATE_NOOP("Command", "HomePage")},
    {Command::ModifyTask,
     QT_TRANSLATE_NOOP("Command", "Modify the timed playback task: select a row when modifying"),
     QT_TRANSLATE_NOOP("Command", "Modify")},
    {Command::DeleteTask,
     QT_TRANSLATE_NOOP("Command", "Delete timed playback task: select a row when deleting"),
     QT_TRANSLATE_NOOP("Command", "Delete")},
    {Command::Help, QT_TRANSLATE_NOOP("Command", "Help"), QT_TRANSLATE_NOOP("Command", "Help")},
    {Command::Email, QT_TRANSLATE_NOOP("Command", "Email"), QT_TRANSLATE_NOOP("Command", "Email")},
    {Command::Exit, QT_TRANSLATE_NOOP("Command", "exit"), QT_TRANSLATE_NOOP("Command", "exit")},
}};

inline const CommandStrings* FindCommandStrings(int id)
{
    for (const auto& s : kCommandStrings)
        if (s.id == id)
            return &s;
    return nullptr;
}

// Toolbar buttons from left to right; the last one has no handler and stays disabled.
inline constexpr std::array<int, 12> kToolBarCommands = {
    Command::AddTask,  Command::ModifyTask, Command::DeleteTask, Command::ShowToday,
    Command::ShowWeek, Command::ShowMonth,  Command::ShowAll,    Command::Email,
    Command::HomePage, Command::Help,       Command::Exit,       Command::Unserved};
