#pragma once

class AsRunLog;
class Clock;
class FilePickers;
class MediaEngine;
class MessageBoxes;
class Mixer;
class Power;
class ScreenSaver;
class Shell;
class SoundOutputs;

// Everything the main form reaches outside the process, built once by the composition
// root and handed in. Every object must outlive the view.
struct ViewServices {
    Clock& clock;
    MessageBoxes& messages;
    FilePickers& pickers;
    Mixer& mixer;
    Power& power;
    ScreenSaver& screenSaver;
    Shell& shell;
    MediaEngine& media; // the embedded player (FormId::Player) plays through it
    AsRunLog& log;
    // The sound server's other outputs; without them, tasks that name an output do not play.
    SoundOutputs* outputs = nullptr;
};
