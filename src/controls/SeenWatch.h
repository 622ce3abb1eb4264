#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Whether anything of a control can be seen: it and its window are shown, the window is not
// minimised and the window system still exposes it. Cosmetic animation stops while it cannot be
// seen, so a program hidden in the notification area does not wake to redraw what nobody sees.
// Until the first change the control counts as seen: a control that was never shown keeps its
// timers as before. Its owner holds it as its last member, so that the owner's own hiding while
// it is destroyed reaches nobody.
class SeenWatch : public QObject {
    Q_OBJECT
public:
    explicit SeenWatch(QWidget& control);

    bool IsSeen() const { return m_seen; }

Q_SIGNALS:
    void SeenChanged(bool seen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(); // the control's window and its window-system handle as they are now
    void Update();
    bool CanBeSeen() const;

    QWidget& m_control;
    QPointer<QWidget> m_window;
    QPointer<QWindow> m_handle;
    bool m_seen = true;
};
