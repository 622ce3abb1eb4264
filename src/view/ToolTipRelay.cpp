#include "view/ToolTipRelay.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace {

// The tip sits just below and right of the pointer, as the system's own tips do.
constexpr QPoint kTipOffset{2, 16};

// A label left to size wrapped text itself picks a pleasing shape about half as wide as allowed,
// so a tip is one line while that fits in maxWidth and wraps only at maxWidth.
QSize TipSize(QLabel& tip, int maxWidth)
{
    tip.setWordWrap(false);
    const int oneLine = tip.sizeHint().width();
    tip.setWordWrap(true);
    const int width = std::min(oneLine, maxWidth);
    return {width, tip.heightForWidth(width)};
}

} // namespace

ToolTipRelay::ToolTipRelay(QWidget* owner)
    : QObject(owner), m_tip(new QLabel(owner, Qt::ToolTip)), m_delay(new QTimer(this))
{
    m_tip->setWordWrap(true);
    m_tip->setMaximumWidth(kMaxWidth);
    m_tip->setMargin(2);
    m_tip->setIndent(0); // a framed label would indent its text by an "x", and wrap before 200 pixels
    m_tip->setFrameShape(QFrame::Box);
    QPalette palette = m_tip->palette();
    palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    m_tip->setPalette(palette);
    m_tip->setAutoFillBackground(true);
    m_tip->hide();
    m_delay->setSingleShot(true);
    m_delay->setInterval(kDelay);
    connect(m_delay, &QTimer::timeout, this, &ToolTipRelay::ShowPending);
}

ToolTipRelay::~ToolTipRelay() = default;

void ToolTipRelay::AddTool(QWidget* control, const QString& text)
{
    // The text is kept as the control's tool-tip, so it can be read back; Qt's own tip is held off.
    control->setToolTip(text);
    control->installEventFilter(this);
}

bool ToolTipRelay::IsWaiting() const
{
    return m_delay->isActive();
}

void ToolTipRelay::ShowPending()
{
    m_delay->stop();
    if (!m_active || !m_pending)
        return;
    m_tip->setText(m_pending->toolTip());
    m_tip->resize(TipSize(*m_tip, kMaxWidth));
    m_tip->move(QCursor::pos() + kTipOffset);
    m_tip->show();
}

void ToolTipRelay::Hide()
{
    m_delay->stop();
    m_tip->hide();
}

bool ToolTipRelay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        return true;
    case QEvent::Enter:
        if (m_active) {
            Hide();
            m_pending = qobject_cast<QWidget*>(watched);
            m_delay->start();
        }
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonPress:
    case QEvent::Hide:
        Hide();
        m_pending = nullptr;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
