#include "app/MainWindow.h"

#include "app/AppIcon.h"
#include "app/Commands.h"
#include "app/FramePlacement.h"
#include "app/TrayController.h"
#include "controls/StripToolBar.h"
#include "platform/MessageBoxes.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>

namespace {
constexpr QSize kMinimumSize{1000, 740};
constexpr int kButtonSize = 32;
constexpr int kWebsitePaneWidth = 800;
constexpr int kEstimatedBorder = 4;
} // namespace

MainWindow::MainWindow(Services services, QWidget* parent)
    : QMainWindow(parent), m_websiteText(tr("   website:  ") + kHomePage + QStringLiteral(" ")),
      m_services(std::move(services))
{
    // No maximise box; the title never carries a document name.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Title());
    setWindowIcon(AppIcon());
    setMinimumSize(kMinimumSize);
    OnCreate();
}

MainWindow::~MainWindow() = default;

QString MainWindow::Title()
{
    return QStringLiteral("Tocsin  ") + QStringLiteral(TOCSIN_VERSION);
}

void MainWindow::OnCreate()
{
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateStatusBar();
    m_tray = new TrayController(*this, m_services.trayAvailable,
                                {Action(Command::TrayOpen), Action(Command::TrayHide), Action(Command::Exit)},
                                this);
    MessageMap();
    CenterOnScreen();
}

void MainWindow::CenterOnScreen()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const FramePlacement p = PlaceFrame(screen->availableGeometry(), FrameMargins(), size(), kMinimumSize);
    setMinimumSize(p.minimum);
    if (p.size != size())
        resize(p.size);
    move(p.outerTopLeft); // a window's position is that of its frame
}

QMargins MainWindow::FrameMargins() const
{
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    if (outer != inner)
        return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                outer.bottom() - inner.bottom()};
    // Not framed yet: about a title bar above and thin borders around.
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return {kEstimatedBorder, title + kEstimatedBorder, kEstimatedBorder, kEstimatedBorder};
}

bool MainWindow::event(QEvent* event)
{
    // The window manager's frame is known only after the window is shown; the first time it is,
    // the frame is placed again by its real outer size.
    const bool moved = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (moved && !m_placedByFrame && isVisible() && frameGeometry() != geometry()) {
        m_placedByFrame = true;
        CenterOnScreen();
    }
    return QMainWindow::event(event);
}

QAction* MainWindow::MakeAction(int id, const QString& text)
{
    auto* action = new QAction(text, this);
    action->setProperty("commandId", id);
    if (const CommandStrings* s = FindCommandStrings(id)) {
        action->setStatusTip(QCoreApplication::translate("Command", s->prompt));
        action->setToolTip(QCoreApplication::translate("Command", s->tip));
    }
    m_actions.insert(id, action);
    return action;
}

void MainWindow::CreateActions()
{
    MakeAction(Command::AddTask, tr("Add a play task"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    MakeAction(Command::ModifyTask, tr("Modify.."));
    MakeAction(Command::DeleteRow, tr("Delete.."));
    MakeAction(Command::RingNow, tr("Ring now"));
    MakeAction(Command::DeleteTask, tr("Delete"));
    MakeAction(Command::ShowToday, tr("Today"));
    MakeAction(Command::ShowWeek, tr("This Week.."));
    MakeAction(Command::ShowMonth, tr("This Month.."));
    MakeAction(Command::ShowAll, tr("All.."));
    // The filter in force shows as checked, in the menu and on the toolbar alike.
    auto* filters = new QActionGroup(this);
    for (int id : {Command::ShowToday, Command::ShowWeek, Command::ShowMonth, Command::ShowAll}) {
        Action(id)->setCheckable(true);
        filters->addAction(Action(id));
    }
    Action(Command::ShowAll)->setChecked(true);
    MakeAction(Command::Email, tr("Email"));
    MakeAction(Command::HomePage, tr("Home page"));
    MakeAction(Command::Exit, tr("Exit(&X)"));
    MakeAction(Command::ToggleToolBar, tr("Toolbar(&T)"))->setCheckable(true);
    MakeAction(Command::ToggleStatusBar, tr("Status bar(&S)"))->setCheckable(true);
    MakeAction(Command::TodaySchedule, tr("Today's schedule"))
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    MakeAction(Command::Backup, tr("Backup timing playback task"));
    MakeAction(Command::Import, tr("Import the timed playback task"));
    MakeAction(Command::ImportHolidays, tr("Import holidays from a calendar file\u2026"));
    MakeAction(Command::SubscribeCalendar, tr("Subscribe to a calendar address\u2026"));
    MakeAction(Command::About, tr("About(&A)..."));
    MakeAction(Command::Help, tr("How to use"))->setShortcut(QKeySequence(Qt::Key_F1));
    MakeAction(Command::Unserved, QString())->setEnabled(false);
    MakeAction(Command::TrayOpen, tr("Open"));
    MakeAction(Command::TrayHide, tr("Hide"));
    MakeAction(Command::Autostart, tr("Start with the desktop session"))->setCheckable(true);
    MakeAction(Command::DaySchedules, tr("Day schedules\u2026"));
}

void MainWindow::CreateMenus()
{
    QMenu* operation = menuBar()->addMenu(tr("Operation(&O)"));
    for (int id : {Command::AddTask, Command::ModifyTask, Command::DeleteRow, Command::RingNow})
        operation->addAction(Action(id));
    operation->addSeparator();
    for (int id : {Command::ShowToday, Command::ShowWeek, Command::ShowMonth, Command::ShowAll})
        operation->addAction(Action(id));
    operation->addSeparator();
    operation->addAction(Action(Command::Email));
    operation->addAction(Action(Command::HomePage));
    operation->addAction(Action(Command::Autostart));
    operation->addAction(Action(Command::DaySchedules));
    operation->addSeparator();
    operation->addAction(Action(Command::Exit));

    QMenu* view = menuBar()->addMenu(tr("View(&V)"));
    view->addAction(Action(Command::ToggleToolBar));
    view->addAction(Action(Command::ToggleStatusBar));
    view->addSeparator();
    view->addAction(Action(Command::TodaySchedule));

    QMenu* backup = menuBar()->addMenu(tr("Backup(&B)"));
    backup->addAction(Action(Command::Backup));
    backup->addSeparator();
    backup->addAction(Action(Command::Import));
    backup->addSeparator();
    backup->addAction(Action(Command::ImportHolidays));
    backup->addAction(Action(Command::SubscribeCalendar));

    QMenu* help = menuBar()->addMenu(tr("Help(&H)"));
    help->addAction(Action(Command::About));
    help->addSeparator();
    help->addAction(Action(Command::Help));

    // F10 opens the menu bar at its first menu, as on other desktops.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this, [this] {
        const QList<QAction*> menus = menuBar()->actions();
        if (!menus.isEmpty()) {
            menuBar()->setFocus(Qt::ShortcutFocusReason);
            menuBar()->setActiveAction(menus.first());
        }
    });
}

void MainWindow::CreateToolBar()
{
    auto* toolBar = new StripToolBar(this);
    m_toolBar = toolBar;
    toolBar->setObjectName(QStringLiteral("toolbar128"));
    toolBar->setIconSize(QSize(kButtonSize, kButtonSize));
    toolBar->setMovable(true);
    toolBar->setAllowedAreas(Qt::AllToolBarAreas);
    // Buttons show their icon; the action's tool-tip is the short tip of the command.
    for (int id : kToolBarCommands)
        toolBar->addAction(Action(id));
    addToolBar(Qt::TopToolBarArea, toolBar);
    // A missing strip leaves that state with the toolkit's own look (there is no disabled strip).
    toolBar->SetTrueColorPictures(kButtonSize, 133, 211, 134);
}

void MainWindow::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    auto* ready = new QLabel(tr("Ready"), bar);
    bar->addWidget(ready, 1);
    m_panes.append(ready);
    for (int i = 0; i < 2; ++i) {
        auto* lock = new QLabel(QStringLiteral("  "), bar);
        bar->addPermanentWidget(lock);
        m_panes.append(lock);
    }
    auto* website = new QLabel(m_websiteText, bar);
    website->setObjectName(QStringLiteral("pane111"));
    website->setFixedWidth(kWebsitePaneWidth);
    website->setFrameShape(QFrame::NoFrame);
    bar->addPermanentWidget(website);
    m_panes.append(website);
}

QLabel* MainWindow::StatusPane(int index) const
{
    return m_panes.value(index);
}

void MainWindow::MessageMap()
{
    connect(Action(Command::Exit), &QAction::triggered, this, &QWidget::close);
    connect(Action(Command::TrayOpen), &QAction::triggered, this, &MainWindow::OnTrayOpen);
    connect(Action(Command::TrayHide), &QAction::triggered, this, &MainWindow::OnTrayHide);
    QAction* toolBarToggle = Action(Command::ToggleToolBar);
    toolBarToggle->setChecked(true);
    connect(toolBarToggle, &QAction::toggled, m_toolBar, &QWidget::setVisible);
    QAction* statusToggle = Action(Command::ToggleStatusBar);
    statusToggle->setChecked(true);
    connect(statusToggle, &QAction::toggled, statusBar(), &QWidget::setVisible);
}

void MainWindow::OnTrayOpen()
{
    showNormal();
    raise();
    activateWindow();
}

void MainWindow::OnTrayHide()
{
    hide();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    const auto answer = m_services.messageBoxes.ask(this, tr("Tip"), tr("Are you sure you want to quit?"),
                                                    MessageBoxes::Icon::None, MessageBoxes::Answer::No);
    if (answer == MessageBoxes::Answer::Yes)
        m_services.exitNow(0);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        m_tray->OnSizeChange(isMinimized());
}
