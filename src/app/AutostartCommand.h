#pragma once

class MessageBoxes;
class QAction;
class QWidget;
class SessionAutostart;

// "Start with the desktop session" (Operation menu): a click switches it on or off; the check
// mark shows whether the entry exists, read afresh whenever a menu holding the item opens.
// A failure is told to the user and the mark shows what is really there.
void WireAutostart(QAction& action, SessionAutostart& autostart, MessageBoxes& messages, QWidget* parent);
