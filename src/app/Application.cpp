#include "app/Application.h"

#include "app/AutostartCommand.h"
#include "app/Commands.h"
#include "app/CompositionRoot.h"
#include "app/FrameWiring.h"
#include "app/MainWindow.h"
#include "app/OutsideWiring.h"
#include "app/PowerOffCheck.h"
#include "app/SchedulingHost.h"
#include "app/SingleInstance.h"
#include "app/Translations.h"
#include "controls/ControlAccessibility.h"
#include "platform/BusProbe.h"
#include "platform/ServiceNotifier.h"
#include "schedule/TimerHost.h"
#include "store/AppFolder.h"
#include "store/InterruptedSaves.h"
#include "view/EarlierData.h"
#include "view/MainForm.h"
#include "view/ViewServices.h"

#include <QAbstractButton>
#include <QPalette>
#include <QScrollArea>
#include <QStyleFactory>
#include <QSystemTrayIcon>
#include <cstdio>
#include <cstdlib>

namespace {

// A bus answers its first line within a millisecond or two; this is what start-up may spend on one
// that does not.
constexpr auto kSessionBusProbe = std::chrono::milliseconds(500);
// One fixed look on every desktop, applied once at start-up.
void ApplySkin(QApplication& app)
{
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette p;
    p.setColor(QPalette::Window, QColor(236, 240, 245));
    p.setColor(QPalette::Button, QColor(225, 232, 242));
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Highlight, QColor(51, 153, 255));
    p.setColor(QPalette::HighlightedText, Qt::white);
    app.setPalette(p);
}

// A start from a login without a desktop (an administrator's "su - bell") has no window to
// bring forward: it can only say who holds the folder.
bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int SecondStart(SingleInstance& instance, int& argc, char** argv)
{
    const QCoreApplication core(argc, argv);
    const bool raised = HasDisplay() && instance.AskToRaise();
    const qint64 holder = instance.HolderPid();
    std::fprintf(stderr, "tocsin: the data folder %s is in use by another Tocsin (%s)%s\n",
                 qPrintable(AppFolder()),
                 holder > 0 ? qPrintable(QStringLiteral("process %1").arg(holder)) : "process unknown",
                 raised ? ": its window was brought to the front" : "");
    if (!raised)
        return EXIT_FAILURE;
    // Started by the unit while another Tocsin already runs (say, from an autostart entry
    // too): a start that ends cleanly, so that systemd does not restart it again and again.
    ServiceNotifier().Ready();
    return EXIT_SUCCESS;
}

// Qt's own users of the session bus (the notification icon, menus) connect on the UI thread and
// would each wait 25 s on a bus that accepts and never answers: point them at no bus at all. Our
// own link keeps the real address and connects whenever that bus answers.
QString SessionBusForThisRun()
{
    const QString address = SessionBusAddress();
    if (!address.isEmpty() && BusIsSilent(address, kSessionBusProbe))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus-did-not-answer");
    return address;
}

} // namespace

Application::Application(int& argc, char** argv, QString metricsDir)
    : m_argc(argc), m_argv(argv), m_metricsDir(std::move(metricsDir))
{
    SetNames();
}

void Application::SetNames()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Local AppWizard-Generated Applications"));
    QCoreApplication::setApplicationName(QStringLiteral("Tocsin"));
}

Application::~Application() = default;

bool Application::InitInstance()
{
    m_instance->Serve();
    // Only the instance that owns the folder clears it: another's save may be under way.
    RemoveInterruptedSaves(AppFolder(), QDateTime::currentDateTime());
    ApplySkin(*m_app);
    // Before anything writes into the data folder, so that an empty one takes the set whole.
    const EarlierDataCopy copied = CopyEarlierData(QCoreApplication::applicationDirPath(), AppFolder());

    m_root = std::make_unique<CompositionRoot>(m_sessionBus);
    CompositionRoot* root = m_root.get();
    m_frame = std::make_unique<MainWindow>(
        MainWindow::Services{root->Messages(), [] { return QSystemTrayIcon::isSystemTrayAvailable(); },
                             [root, this](int code) {
                                 // All state is already on disk; only the display settings are put
                                 // back, and the metrics say the bells are down.
                                 if (m_outside)
                                     m_outside->AtExit();
                                 root->ReleaseAtExit();
                                 std::_Exit(code);
                             }});
    MainWindow* frame = m_frame.get();
    auto* scroll = new QScrollArea(frame);
    SchedulingHost& scheduling = root->Scheduling();
    auto* view = new MainForm(root->Services(), scheduling.Playback(), root->StoredSettings(), root->Tasks(),
                              root->Holidays(), scroll);
    scheduling.SetWindow(view);
    QObject::connect(view, &MainForm::RingRequested, view,
                     [&scheduling](int slot, const QString& output) { scheduling.Ring(slot, output); });
    QObject::connect(view, &MainForm::Loaded, view, [&scheduling] { scheduling.StartTimers(); });
    QObject::connect(
        view, &MainForm::DaySchedulesReplaced, view,
        [&scheduling](const ScheduleCalendar* calendar) { scheduling.SetDaySchedules(calendar); });
    scroll->setWidget(view);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setAccessibleName(QCoreApplication::translate("Application", "Timed playback"));
    frame->setCentralWidget(scroll);
    TodaySchedule& today = WireCommands(*frame, *view, root->Services(), scheduling, root->StoredSettings());
    WireAutostart(*frame->Action(Command::Autostart), root->Autostart(), root->Messages(), frame);
    view->OnInitialUpdate(copied);
    if (auto* shutdownBox = qobject_cast<QAbstractButton*>(view->Control(FormId::ShutdownBox)))
        new PowerOffCheck(root->Services().power, root->Messages(), *shutdownBox, view);
    // Shrink the frame to the form, never enlarging it; the minimum size still holds.
    frame->adjustSize();
    frame->CenterOnScreen();
    m_instance->OnRaiseRequested([frame] { frame->OnTrayOpen(); });
    m_outside = std::make_unique<OutsideWiring>(*root, *frame, *view, today, *m_instance, m_metricsDir);
    frame->show();
    // The pings come from the ticker itself, so a UI thread that stops turning stops them.
    ServiceNotifier& notifier = root->Notifier();
    QObject::connect(&scheduling.Timers(), &TimerHost::Polled, view, [&notifier] { notifier.Alive(); });
    notifier.Ready();
    return true;
}

int Application::Run()
{
    // Claimed before any display is opened, so a start without one still learns who holds it.
    m_instance = std::make_unique<SingleInstance>(AppFolder());
    if (!m_instance->Claim())
        return SecondStart(*m_instance, m_argc, m_argv);
    m_sessionBus = SessionBusForThisRun();
    m_app = std::make_unique<QApplication>(m_argc, m_argv);
    // The desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), before any window exists.
    InstallTranslations(*m_app, QLocale::system(),
                        TranslationFolders(QCoreApplication::applicationDirPath()));
    InstallControlAccessibility();
    if (!InitInstance())
        return EXIT_SUCCESS;
    return m_app->exec();
}
