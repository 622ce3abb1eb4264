#pragma once

class CMainFrame;
class CVesperView;
class SchedulingHost;
class Settings;
struct ViewServices;

// The frame's commands connected to their handlers: the frame's message map.
void WireCommands(CMainFrame& frame, CVesperView& view, const ViewServices& services,
                  SchedulingHost& scheduling, const Settings& settings);
