#pragma once

class MainWindow;
class MainForm;
class SchedulingHost;
class Settings;
class TodaySchedule;
struct ViewServices;

// The frame's commands connected to their handlers, all in one place. Returns today's plan as the
// status bar shows it (owned by the frame).
TodaySchedule& WireCommands(MainWindow& frame, MainForm& view, const ViewServices& services,
                            SchedulingHost& scheduling, const Settings& settings);
