#include "playback/PlayerWidget.h"

#include "controls/SeenWatch.h"
#include "platform/MediaEngine.h"
#include "playback/EnginePlayer.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <chrono>
#include <cmath>

using namespace std::chrono_literals;

namespace {

// The transport bar only needs to look alive; the entry's end is the engine's business.
constexpr auto kTransportRefresh = 250ms;

QString ClockText(double seconds)
{
    const int whole = static_cast<int>(std::floor(seconds));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

double PlayerWidget::Controls::currentPosition() const
{
    return m_player->currentPosition();
}

void PlayerWidget::Settings::setAutoStart(bool on)
{
    m_player->setAutoStart(on);
}

PlayerWidget::PlayerWidget(EnginePlayer& player, QWidget* parent)
    : QWidget(parent), m_core(player), m_engine(player.engine()), m_playPause(new QToolButton(this)),
      m_stop(new QToolButton(this)), m_position(new QSlider(Qt::Horizontal, this)), m_time(new QLabel(this)),
      m_refresh(new QTimer(this)), m_playIcon(style()->standardIcon(QStyle::SP_MediaPlay)),
      m_pauseIcon(style()->standardIcon(QStyle::SP_MediaPause)), m_seen(std::make_unique<SeenWatch>(*this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_playPause->setIcon(m_playIcon);
    m_playPause->setToolTip(tr("Play / pause"));
    m_stop->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    m_stop->setToolTip(tr("Stop"));
    // Icon buttons say what they do to a screen reader too.
    m_playPause->setAccessibleName(m_playPause->toolTip());
    m_stop->setAccessibleName(m_stop->toolTip());
    m_position->setAccessibleName(tr("Position"));
    m_position->setEnabled(false);
    m_position->setRange(0, 0);
    m_time->setText(ClockText(0));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    bar->setSpacing(2);
    bar->addWidget(m_playPause);
    bar->addWidget(m_stop);
    bar->addWidget(m_position, 1);
    bar->addWidget(m_time);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addStretch(1);
    column->addLayout(bar);

    m_refresh->setInterval(kTransportRefresh);

    connect(m_playPause, &QToolButton::clicked, this, &PlayerWidget::OnPlayPause);
    connect(m_stop, &QToolButton::clicked, this, &PlayerWidget::OnStop);
    connect(m_refresh, &QTimer::timeout, this, &PlayerWidget::OnRefresh);
    connect(&m_engine, &MediaEngine::FrameReady, this, &PlayerWidget::OnFrameReady);
    connect(&m_core, &EnginePlayer::EntryOpened, this, &PlayerWidget::OnEntryOpened);
    connect(&m_core, &EnginePlayer::EntryEnded, this, &PlayerWidget::OnEntryOver);
    connect(m_seen.get(), &SeenWatch::SeenChanged, this, [this](bool seen) {
        if (!seen) {
            m_refresh->stop();
            return;
        }
        OnRefresh();
        StartRefresh();
    });
}

PlayerWidget::~PlayerWidget() = default;

void PlayerWidget::close()
{
    m_core.close();
    OnEntryOver();
}

void PlayerWidget::setURL(const QString& entry)
{
    m_core.setURL(entry);
}

QString PlayerWidget::URL() const
{
    return m_core.URL();
}

double PlayerWidget::currentPosition() const
{
    return m_core.currentPosition();
}

void PlayerWidget::setAutoStart(bool on)
{
    m_core.setAutoStart(on);
}

void PlayerWidget::OnEntryOpened()
{
    m_frame = QImage();
    StartRefresh();
    OnRefresh();
    update();
}

QRect PlayerWidget::videoRect() const
{
    QRect area = rect();
    const int barTop = m_playPause->geometry().top() - 2;
    if (barTop > 0)
        area.setBottom(barTop - 1);
    return area;
}

void PlayerWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    const QRect area = videoRect();
    painter.fillRect(area, Qt::black);
    if (m_frame.isNull())
        return;
    QSize size = m_frame.deviceIndependentSize().toSize().scaled(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), size);
    target.moveCenter(area.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_frame);
}

void PlayerWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize pixels = videoRect().size() * devicePixelRatioF();
    m_engine.SetVideoSize(pixels.width(), pixels.height());
}

void PlayerWidget::OnFrameReady()
{
    const VideoFrame frame = m_engine.LastFrame();
    if (frame.isNull())
        return;
    m_frame = QImage(reinterpret_cast<const uchar*>(frame.rgb.constData()), frame.width, frame.height,
                     frame.stride, QImage::Format_RGB888)
                  .copy();
    m_frame.setDevicePixelRatio(devicePixelRatioF());
    update(videoRect());
}

void PlayerWidget::OnPlayPause()
{
    if (!m_engine.IsActive()) {
        // Like the player's own play button: start the last entry again.
        if (!m_core.URL().isEmpty())
            setURL(m_core.URL());
        return;
    }
    m_engine.SetPaused(!m_engine.IsPaused());
    OnRefresh();
}

void PlayerWidget::OnStop()
{
    close();
}

void PlayerWidget::OnRefresh()
{
    const bool playing = m_engine.IsActive() && !m_engine.IsPaused();
    if (playing != m_showsPause) {
        m_showsPause = playing;
        m_playPause->setIcon(playing ? m_pauseIcon : m_playIcon);
    }
    const double position = m_engine.Position();
    const double duration = m_engine.Duration();
    m_position->setRange(0, static_cast<int>(duration));
    m_position->setValue(static_cast<int>(position));
    m_time->setText(ClockText(position));
}

void PlayerWidget::StartRefresh()
{
    if (m_engine.IsActive() && m_seen->IsSeen())
        m_refresh->start();
}

void PlayerWidget::OnEntryOver()
{
    m_refresh->stop();
    m_frame = QImage();
    OnRefresh();
    update();
}
