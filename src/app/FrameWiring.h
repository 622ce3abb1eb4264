#pragma once

class MainWindow;
class MainForm;
struct ViewServices;

// The frame's commands connected to their handlers, all in one place.
void WireCommands(MainWindow& frame, MainForm& view, const ViewServices& services);
