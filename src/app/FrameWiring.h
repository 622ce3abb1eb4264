#pragma once

class MainWindow;
class MainForm;
class TodaySchedule;
struct ViewServices;

// The frame's commands connected to their handlers: the frame's message map. Returns today's
// plan as the status bar shows it (owned by the frame).
TodaySchedule& WireCommands(MainWindow& frame, MainForm& view, const ViewServices& services);
