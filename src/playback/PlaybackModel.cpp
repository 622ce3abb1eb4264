#include "playback/PlaybackModel.h"

void PlaybackModel::SetTask(const QString& name, const QString& modeWord, int volume)
{
    m_taskName = name;
    m_taskMode = modeWord;
    m_taskVolume = volume;
}

void PlaybackModel::SetMode(PlayMode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    Q_EMIT ModeChanged(mode);
}

void PlaybackModel::SetPlaylist(const QStringList& lines)
{
    m_playlist = lines;
    m_selected = -1;
    Q_EMIT PlaylistChanged(m_playlist);
}

void PlaybackModel::Select(int line)
{
    m_selected = line;
    Q_EMIT SelectionChanged(line);
}

void PlaybackModel::SetCurrentTaskText(const QString& text)
{
    m_currentTaskText = text;
    Q_EMIT CurrentTaskTextChanged(text);
}

void PlaybackModel::SetStatusText(const QString& text)
{
    m_statusText = text;
    Q_EMIT StatusTextChanged(text);
}

void PlaybackModel::SetVolume(int volume)
{
    m_volumeText = QString::number(volume);
    Q_EMIT VolumeShown(volume);
}
