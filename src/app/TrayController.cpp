#include "app/TrayController.h"

#include "app/Commands.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTimer>
#include <chrono>

using namespace std::chrono_literals;

namespace {
constexpr auto kTrayWatchPeriod = 2s;

} // namespace

TrayController::TrayController(QMainWindow& frame, std::function<bool()> trayAvailable,
                               const Commands& commands, QObject* parent)
    : QObject(parent), m_frame(frame), m_trayAvailable(std::move(trayAvailable))
{
    m_icon = new QSystemTrayIcon(m_frame.windowIcon(), this);
    m_icon->setToolTip(tr("Tocsin "));
    m_menu = new QMenu(&m_frame);
    m_menu->addAction(commands.open);
    m_menu->addSeparator();
    m_menu->addAction(commands.hide);
    m_menu->addSeparator();
    // The icon's menu says "Exit"; it leads to the same quit confirmation.
    QAction* exit = m_menu->addAction(tr("Exit"));
    exit->setProperty("commandId", Command::Exit);
    connect(exit, &QAction::triggered, commands.exit, &QAction::trigger);
    m_icon->setContextMenu(m_menu);
    connect(m_icon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason r) { OnTrayActivated(static_cast<int>(r)); });
    m_watch = new QTimer(this);
    m_watch->setInterval(kTrayWatchPeriod);
    connect(m_watch, &QTimer::timeout, this, &TrayController::CheckTrayStillThere);
}

TrayController::~TrayController() = default;

bool TrayController::IconShown() const
{
    return m_icon->isVisible();
}

void TrayController::OnSizeChange(bool minimised)
{
    if (minimised && m_trayAvailable())
        AddTrayIcon();
    else if (!minimised)
        RemoveTrayIcon();
}

void TrayController::ShowWarning(const QString& text)
{
    m_warning = text;
    m_icon->setIcon(IconNow());
    m_icon->setToolTip(text.isEmpty() ? tr("Tocsin ") : text);
    if (!text.isEmpty() && m_icon->isVisible())
        m_icon->showMessage(tr("Tocsin: a bell went wrong"), text, QSystemTrayIcon::Warning);
}

QIcon TrayController::IconNow() const
{
    if (m_warning.isEmpty())
        return m_frame.windowIcon();
    // The program's icon with the style's warning sign in its lower right quarter.
    constexpr int kSize = 64;
    QPixmap picture = m_frame.windowIcon().pixmap(kSize, kSize);
    QPainter painter(&picture);
    const QPixmap sign =
        m_frame.style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kSize / 2, kSize / 2);
    painter.drawPixmap(kSize / 2, kSize / 2, sign);
    return QIcon(picture);
}

void TrayController::AddTrayIcon()
{
    m_icon->setIcon(IconNow());
    m_icon->show();
    // Hiding from inside the state-change notification confuses some window managers.
    QTimer::singleShot(0, &m_frame, [this] {
        if (m_frame.isMinimized() && m_icon->isVisible())
            m_frame.hide();
    });
    m_watch->start();
}

void TrayController::RemoveTrayIcon()
{
    m_icon->hide();
    m_watch->stop();
}

void TrayController::OnTrayActivated(int reason)
{
    // Under StatusNotifierItem a double-click arrives as one trigger: restore on both.
    if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger)
        Restore();
}

void TrayController::Restore()
{
    m_frame.showNormal();
    m_frame.raise();
    m_frame.activateWindow();
    RemoveTrayIcon();
}

void TrayController::CheckTrayStillThere()
{
    if (m_icon->isVisible() && !m_trayAvailable())
        Restore();
}
