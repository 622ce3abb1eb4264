#include "controls/SeenWatch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

SeenWatch::SeenWatch(QWidget& control) : m_control(control)
{
    m_control.installEventFilter(this);
}

bool SeenWatch::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ParentChange:
        // The window may have changed under the control (it was reparented, or a parent was).
        if (watched == &m_control)
            Follow();
        Update();
        break;
    case QEvent::Hide:
    case QEvent::WindowStateChange:
    case QEvent::Expose:
        Update();
        break;
    default:
        break;
    }
    return false;
}

void SeenWatch::Follow()
{
    QWidget* window = m_control.window();
    if (window != m_window) {
        if (m_window && m_window != &m_control)
            m_window->removeEventFilter(this);
        m_window = window;
        if (m_window != &m_control)
            m_window->installEventFilter(this);
    }
    QWindow* handle = window->windowHandle();
    if (handle != m_handle) {
        if (m_handle)
            m_handle->removeEventFilter(this);
        m_handle = handle;
        if (m_handle)
            m_handle->installEventFilter(this);
    }
}

bool SeenWatch::CanBeSeen() const
{
    if (!m_control.isVisible() || !m_window || (m_window->windowState() & Qt::WindowMinimized))
        return false;
    return m_handle && m_handle->isExposed();
}

void SeenWatch::Update()
{
    const bool seen = CanBeSeen();
    if (seen == m_seen)
        return;
    m_seen = seen;
    Q_EMIT SeenChanged(seen);
}
