#pragma once

class CMainFrame;
class CVesperView;
class TodaySchedule;
struct ViewServices;

// The frame's commands connected to their handlers: the frame's message map. Returns today's
// plan as the status bar shows it (owned by the frame).
TodaySchedule& WireCommands(CMainFrame& frame, CVesperView& view, const ViewServices& services);
