#include "controls/DigitClockWidget.h"

#include "controls/SeenWatch.h"
#include "platform/Clock.h"

#include <QPainter>
#include <chrono>
#include <ctime>

namespace {

constexpr auto kClockPeriod = std::chrono::milliseconds(1000);

ClockReading LocalReading(Clock::TimePoint t)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

// Loading the pictures maps their black onto the button-text colour, as the desktop's own mapped
// bitmaps do; with the usual palette that leaves them as drawn.
QImage WithButtonText(QImage picture, const QColor& buttonText)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb mapped = buttonText.rgb();
    if (mapped == black)
        return picture;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] == black)
                line[x] = mapped;
    }
    return picture;
}

} // namespace

DigitClockWidget::DigitClockWidget(Clock& clock, QWidget* parent)
    : QWidget(parent), m_clock(clock), m_seen(std::make_unique<SeenWatch>(*this))
{
    for (int i = 0; i < kSegmentPictures; ++i)
        m_digitImages[std::size_t(i)] =
            WithButtonText(SevenSegmentPicture(i), palette().color(QPalette::ButtonText));
    m_imageSize = m_digitImages[0].size();
    m_cells.fill(-1);
    // Everything is painted, so Qt need not clear the strip first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_clockTimer.setParent(this);
    m_clockTimer.setInterval(kClockPeriod);
    connect(&m_clockTimer, &QTimer::timeout, this, &DigitClockWidget::OnClockTick);
    m_clockTimer.start();
    connect(m_seen.get(), &SeenWatch::SeenChanged, this, [this](bool seen) {
        if (!seen) {
            m_clockTimer.stop();
            return;
        }
        OnClockTick();
        m_clockTimer.start();
    });
}

DigitClockWidget::~DigitClockWidget() = default;

void DigitClockWidget::OnClockTick()
{
    m_cellHeight = height();
    m_cellWidth = width() / kClockCells;
    const ClockReading reading = LocalReading(m_clock.now());
    m_cells = ClockCells(reading);
    m_text = QStringLiteral("%1-%2-%3 %4:%5:%6")
                 .arg(reading.year, 4, 10, QLatin1Char('0'))
                 .arg(reading.month, 2, 10, QLatin1Char('0'))
                 .arg(reading.day, 2, 10, QLatin1Char('0'))
                 .arg(reading.hour, 2, 10, QLatin1Char('0'))
                 .arg(reading.minute, 2, 10, QLatin1Char('0'))
                 .arg(reading.second, 2, 10, QLatin1Char('0'));
    update();
}

// Qt draws only in paint events, so the strip paints the time of the last tick here; uncovering it
// therefore shows the digits at once instead of leaving it blank until the next tick.
void DigitClockWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    if (m_cellWidth <= 0 || m_cellHeight <= 0)
        return;
    for (int k = 0; k < kClockCells; ++k) {
        const int picture = m_cells[std::size_t(k)];
        if (picture < 0 || picture >= kSegmentPictures)
            continue;
        painter.drawImage(QRect(k * m_cellWidth, 0, m_cellWidth, m_cellHeight),
                          m_digitImages[std::size_t(picture)]);
    }
}
