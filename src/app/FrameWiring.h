#pragma once

class MainWindow;
class MainForm;
class SchedulingHost;
class Settings;
struct ViewServices;

// The frame's commands connected to their handlers, all in one place.
void WireCommands(MainWindow& frame, MainForm& view, const ViewServices& services, SchedulingHost& scheduling,
                  const Settings& settings);
