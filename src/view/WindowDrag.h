#pragma once

#include <QObject>
#include <QPoint>
#include <Qt>

class QWidget;

// Moving the window by a press on an empty part of the form. Nothing moves until the pointer
// has moved past the drag distance with the button held, and the drag ends the moment the button
// is up, whether or not the release reached us: a quick click never leaves the window following
// the pointer.
class WindowDrag : public QObject {
public:
    // Follows the left-button presses that reach the form itself (those its controls leave).
    explicit WindowDrag(QWidget& form);

    void Press(QWidget& window, QPoint global);
    // A pointer move; true when it belonged to a drag.
    bool Move(QWidget& window, QPoint global, Qt::MouseButtons buttons);
    void Release() { m_armed = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& m_form;
    QPoint m_pressedAt;
    QPoint m_offset; // from the window's position to the pointer
    bool m_armed = false;
    bool m_moving = false;
};
