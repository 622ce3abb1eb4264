#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <chrono>

class QLabel;
class QTimer;
class QWidget;

// The form's tool-tips: red text wrapped at 200 pixels, shown 200 ms after the pointer
// comes to rest on a control that has one. Watches each control it was given.
class ToolTipRelay : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 200;
    static constexpr std::chrono::milliseconds kDelay{200};

    explicit ToolTipRelay(QWidget* owner);
    ~ToolTipRelay() override;

    void AddTool(QWidget* control, const QString& text);
    void Activate(bool on) { m_active = on; }

    // The control whose tip waits for the delay, and its text; nullptr when none waits.
    QWidget* Pending() const { return m_pending; }
    bool IsWaiting() const;
    // Shows the waiting tip now, as the delay's end does (tests call it directly).
    void ShowPending();
    // The tip window, hidden while no tip shows.
    QLabel* TipWindow() const { return m_tip; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Hide();

    QLabel* m_tip;
    QTimer* m_delay;
    QPointer<QWidget> m_pending;
    bool m_active = false;
};
