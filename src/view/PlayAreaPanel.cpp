#include "view/PlayAreaPanel.h"

#include "controls/ScrollingTextWidget.h"
#include "platform/Mixer.h"
#include "playback/Playback.h"
#include "view/ControlOf.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QSlider>

namespace {

constexpr quint32 kStatusBackColor = 0x00F3E1CA; // RGB(202,225,243)
constexpr int kStatusSpeed = 500;
constexpr quint32 kStatusTextColor = 0x00FF8000; // RGB(0,128,255)
constexpr int kVolumeMax = 65535;
constexpr FormId kModeIds[3] = {FormId::SequentialRadio, FormId::LoopRadio, FormId::RandomRadio};

} // namespace

PlayAreaPanel::PlayAreaPanel(QWidget& form, Playback& playback, Mixer& mixer)
    : QObject(&form), m_playback(playback), m_mixer(mixer),
      m_slider(ControlOf<QSlider>(form, FormId::VolumeSlider)),
      m_volumeNumber(ControlOf<QLabel>(form, FormId::VolumeLabel)),
      m_volumePercent(ControlOf<QLabel>(form, FormId::VolumePercent)),
      m_playlist(ControlOf<QListWidget>(form, FormId::Playlist)),
      m_currentTask(ControlOf<QLineEdit>(form, FormId::CurrentTask)),
      m_statusLine(ControlOf<ScrollingTextWidget>(form, FormId::StatusLine))
{
    for (int i = 0; i < 3; ++i)
        m_modeRadios[i] = &ControlOf<QRadioButton>(form, kModeIds[i]);
    Watch(playback.DefaultModel());
}

void PlayAreaPanel::Start(const QString& statusText)
{
    m_modeRadios[0]->setChecked(true);
    {
        const QSignalBlocker quiet(m_slider);
        m_slider.setRange(0, kVolumeMax);
    }
    // The mixer answers off the UI thread: a value that comes after the first look is shown too.
    m_mixer.OnVolumeRead([panel = QPointer<PlayAreaPanel>(this)](int) {
        if (panel)
            panel->ShowMasterVolume();
    });
    m_statusLine.SetBackColor(static_cast<int>(kStatusBackColor));
    m_statusLine.SetSpeed(kStatusSpeed);
    m_statusLine.AddSegment(TextSegment(statusText, kStatusTextColor, -1));
}

void PlayAreaPanel::ShowMasterVolume()
{
    const QSignalBlocker quiet(m_slider);
    const int volume = m_mixer.GetMasterVolume();
    m_slider.setValue(volume < 0 ? 0 : volume);
    ShowVolumeNumber(volume);
}

void PlayAreaPanel::ShowVolumeNumber(int volume)
{
    // A volume that cannot be read says so instead of showing 4294967295.
    m_volumeNumber.setText(volume < 0 ? tr("no mixer") : QString::number(volume));
    m_volumePercent.setText(volume < 0 ? QString() : tr("(%1 %)").arg(ServerPercent(volume)));
}

void PlayAreaPanel::ShowVolume(int volume)
{
    const QSignalBlocker quiet(m_slider);
    m_slider.setValue(volume > kVolumeMax ? kVolumeMax : volume);
    ShowVolumeNumber(volume > kVolumeMax ? kVolumeMax : volume);
}

void PlayAreaPanel::OnVolumeSlider(int position)
{
    ShowVolumeNumber(position);
    m_mixer.SetMasterVolume(static_cast<std::uint32_t>(position));
}

void PlayAreaPanel::OnModeClicked(PlayMode mode)
{
    m_playback.SetPlayModeOn(QString(), mode);
}

void PlayAreaPanel::OnStopPlaying()
{
    m_playback.StopByUserOn(QString());
}

// Only the user's click is a command; the model's own changes check the radios here.
void PlayAreaPanel::Watch(const PlaybackModel& model)
{
    connect(&model, &PlaybackModel::ModeChanged, this,
            [this](PlayMode mode) { m_modeRadios[static_cast<int>(mode)]->setChecked(true); });
    connect(&model, &PlaybackModel::PlaylistChanged, this, [this](const QStringList& lines) {
        m_playlist.clear();
        m_playlist.addItems(lines);
    });
    connect(&model, &PlaybackModel::SelectionChanged, &m_playlist,
            [this](int line) { m_playlist.setCurrentRow(line); });
    connect(&model, &PlaybackModel::CurrentTaskTextChanged, &m_currentTask, &QLineEdit::setText);
    connect(&model, &PlaybackModel::StatusTextChanged, this, &PlayAreaPanel::ShowStatusText);
    connect(&model, &PlaybackModel::VolumeShown, this, &PlayAreaPanel::ShowVolume);
}

void PlayAreaPanel::ShowStatusText(const QString& text)
{
    m_statusLine.RemoveSegment(0);
    m_statusLine.AddSegment(TextSegment(text, kStatusTextColor, -1));
}
