#pragma once

#include <QObject>
#include <functional>

class QAction;
class QIcon;
class QMainWindow;
class QMenu;
class QSystemTrayIcon;
class QTimer;

// The notification-area icon: it exists exactly while the frame is minimised and a
// notification area exists. Without one, minimising only minimises, so the window is
// never hidden where nothing could bring it back.
class TrayController : public QObject {
    Q_OBJECT
public:
    // The frame's commands that the icon's menu offers.
    struct Commands {
        QAction* open;
        QAction* hide;
        QAction* exit;
    };

    TrayController(QMainWindow& frame, std::function<bool()> trayAvailable, const Commands& commands,
                   QObject* parent = nullptr);
    ~TrayController() override;

    void OnSizeChange(bool minimised);
    void OnTrayActivated(int reason);
    bool IconShown() const;
    QMenu* Menu() const { return m_menu; }
    // While hidden: if the notification area went away, bring the window back.
    void CheckTrayStillThere();
    // Something went wrong (text), or no longer needs saying (empty): the icon shows a warning
    // with the text as its tip, and the desktop is told once.
    void ShowWarning(const QString& text);

private:
    void AddTrayIcon();
    QIcon IconNow() const;
    void RemoveTrayIcon();
    void Restore();

    QMainWindow& m_frame;
    std::function<bool()> m_trayAvailable;
    QSystemTrayIcon* m_icon = nullptr;
    QMenu* m_menu = nullptr;
    QTimer* m_watch = nullptr;
    QString m_warning;
};
