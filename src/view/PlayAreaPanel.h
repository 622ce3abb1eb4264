#pragma once

#include "playback/PlaybackModel.h"

#include <QObject>

class Mixer;
class Playback;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QSlider;
class QWidget;
class ScrollingTextWidget;

// The play area of the main form: what the default output plays (current task, playlist, play
// mode), the master volume (slider, number and the sound server's per cent) and the scrolling
// status line. It shows the default output's model; the user's play mode, Stop and volume are
// commands to playback and the mixer.
class PlayAreaPanel : public QObject {
    Q_OBJECT
public:
    // form holds the controls; playback and mixer outlive the panel.
    PlayAreaPanel(QWidget& form, Playback& playback, Mixer& mixer);

    // Sequential, the slider's range and this text in the status line; a volume the mixer
    // reads later is shown as it comes.
    void Start(const QString& statusText);
    // The slider and the number show the mixer's volume.
    void ShowMasterVolume();
    // The volume slider and its label show this volume; the mixer is not told.
    void ShowVolume(int volume);

    void OnVolumeSlider(int position);
    void OnModeClicked(PlayMode mode);
    // "Stop the Currently Playing": the default output.
    void OnStopPlaying();

private:
    void Watch(const PlaybackModel& model);
    // The volume label and, under it, the sound server's per cent; -1: no mixer.
    void ShowVolumeNumber(int volume);
    void ShowStatusText(const QString& text);

    Playback& m_playback;
    Mixer& m_mixer;
    QSlider& m_slider;
    QLabel& m_volumeNumber;
    QLabel& m_volumePercent;
    QRadioButton* m_modeRadios[3] = {}; // Sequential, Loop, Random
    QListWidget& m_playlist;
    QLineEdit& m_currentTask;
    ScrollingTextWidget& m_statusLine;
};
