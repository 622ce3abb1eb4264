#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

class MessageBoxes;
class QAction;
class QLabel;
class QToolBar;
class TrayController;

// The one top-level window: menus, toolbar, status bar and the notification-area icon
// around the main form. Commands are QActions keyed by their command id; the composition
// root connects them to the view's handlers.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Services {
        MessageBoxes& messageBoxes;
        std::function<bool()> trayAvailable;   // whether a notification area exists now
        std::function<void(int code)> exitNow; // ends the process at once
    };

    MainWindow(Services services, QWidget* parent = nullptr);
    ~MainWindow() override;

    static QString Title();
    QAction* Action(int commandId) const { return m_actions.value(commandId); }
    QToolBar* ToolBar() const { return m_toolBar; }
    TrayController* Tray() const { return m_tray; }
    QLabel* StatusPane(int index) const;
    const QString m_websiteText;

    // Centres the frame by its outer rectangle within the screen's available area, lowering the
    // minimum size where that area is smaller (the form scrolls).
    void CenterOnScreen();
    void OnTrayOpen();
    void OnTrayHide();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void OnCreate();
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void MessageMap();
    QAction* MakeAction(int id, const QString& text);
    // Title bar and borders around the client area: the window manager's once known, else an estimate.
    QMargins FrameMargins() const;

    Services m_services;
    QHash<int, QAction*> m_actions;
    QToolBar* m_toolBar = nullptr;
    QList<QLabel*> m_panes;
    TrayController* m_tray = nullptr;
    bool m_placedByFrame = false;
};
