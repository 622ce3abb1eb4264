#include "view/WindowDrag.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

WindowDrag::WindowDrag(QWidget& form) : QObject(&form), m_form(form)
{
    form.installEventFilter(this);
}

bool WindowDrag::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched != &m_form ||
        (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease))
        return false;
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseMove)
        return Move(*m_form.window(), global, mouse->buttons());
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (type == QEvent::MouseButtonRelease) {
        Release();
        return false;
    }
    Press(*m_form.window(), global);
    return true;
}

void WindowDrag::Press(QWidget& window, QPoint global)
{
    m_pressedAt = global;
    m_offset = global - window.pos();
    m_armed = true;
    m_moving = false;
}

bool WindowDrag::Move(QWidget& window, QPoint global, Qt::MouseButtons buttons)
{
    if (!m_armed)
        return false;
    if (!(buttons & Qt::LeftButton)) {
        m_armed = false; // the release went elsewhere: the drag is over all the same
        return false;
    }
    if (!m_moving) {
        if ((global - m_pressedAt).manhattanLength() < QApplication::startDragDistance())
            return true;
        m_moving = true;
        // Wayland lets no client place its window: there the compositor moves it, with the
        // button still held, so it also sees the drag end with the button.
        QWindow* handle = window.windowHandle();
        if (QGuiApplication::platformName() == QLatin1String("wayland") && handle &&
            handle->startSystemMove()) {
            m_armed = false;
            return true;
        }
    }
    window.move(global - m_offset);
    return true;
}
