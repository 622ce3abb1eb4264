#pragma once

// The program: the commands that need no display are answered before any window system is
// touched; otherwise the application object runs the scheduler.
int TocsinMain(int argc, char** argv);
