#pragma once

// Settings of Qt's window-system back end that must be made before the application object exists.
void PrepareWindowSystem();
