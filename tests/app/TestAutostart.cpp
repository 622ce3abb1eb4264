#include "app/AutostartCommand.h"
#include "app/Commands.h"
#include "app/MainWindow.h"
#include "platform/SessionAutostart.h"
#include "support/FakeDialogs.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A session of its own: configuration and runtime folders, optionally a systemd user manager
// (its private socket) and the installed unit.
struct Fixture {
    Fixture(bool userManager, bool unitInstalled, const QString& configHome = {})
        : config(configHome.isEmpty() ? dir.filePath("config") : configHome),
          unit(dir.filePath("lib/tocsin.service")),
          autostart(SessionAutostart::ForThisSession(program, config, dir.filePath("run"), unit))
    {
        QDir().mkpath(dir.filePath("run/systemd"));
        if (userManager)
            QFile(dir.filePath("run/systemd/private")).open(QIODevice::WriteOnly);
        if (unitInstalled) {
            QDir().mkpath(dir.filePath("lib"));
            QFile(unit).open(QIODevice::WriteOnly);
        }
        autostart = SessionAutostart::ForThisSession(program, config, dir.filePath("run"), unit);
        WireAutostart(*frame.Action(Command::Autostart), autostart, boxes, &frame);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
    }

    QAction* item() const { return frame.Action(Command::Autostart); }
    // Opens the Operation menu as a user does; returns whether the item shows its check mark.
    bool OpenMenu()
    {
        QMenuBar* bar = frame.menuBar();
        QAction* operation = bar->actions().at(0);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(operation).center());
        menu = operation->menu();
        [&] { QVERIFY(menu->isVisible()); }();
        return item()->isChecked();
    }
    void ClickItem()
    {
        if (!menu || !menu->isVisible())
            OpenMenu();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item()).center());
        QVERIFY(!menu->isVisible());
    }

    QTemporaryDir dir;
    QString program = dir.filePath("bin/tocsin");
    QString config;
    QString unit;
    SessionAutostart autostart;
    FakeMessageBoxes boxes;
    FakeMessageBoxes frameBoxes;
    MainWindow frame{MainWindow::Services{frameBoxes, [] { return false; }, [](int) {}}};
    QMenu* menu = nullptr;
};

} // namespace

class TestAutostart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemSwitchesBothWays_data()
    {
        QTest::addColumn<bool>("userManager");
        QTest::addColumn<bool>("unitInstalled");
        QTest::addColumn<QString>("entry"); // below the configuration folder
        QTest::addColumn<bool>("link");

        QTest::newRow("no systemd: autostart entry") << false << true << "autostart/tocsin.desktop" << false;
        QTest::newRow("systemd without the unit (a build tree): autostart entry")
            << true << false << "autostart/tocsin.desktop" << false;
        QTest::newRow("systemd and the unit installed: the unit is enabled")
            << true << true << "systemd/user/graphical-session.target.wants/tocsin.service" << true;
    }
    void itemSwitchesBothWays()
    {
        QFETCH(bool, userManager);
        QFETCH(bool, unitInstalled);
        QFETCH(QString, entry);
        QFETCH(bool, link);
        Fixture f(userManager, unitInstalled);
        const QString path = f.config + '/' + entry;
        QCOMPARE(f.autostart.path(), path);
        QVERIFY(f.item()->isCheckable());
        QVERIFY(!f.OpenMenu());

        f.ClickItem();
        const QString entryBeside = f.config + "/autostart/tocsin.desktop";
        if (link) {
            QCOMPARE(QFileInfo(path).symLinkTarget(), f.unit);
            // Desktops that never reach graphical-session.target start it from this entry;
            // where systemd starts the session's entries, it skips this one for the unit.
            QCOMPARE(Read(entryBeside), SessionAutostart::DesktopEntryText(f.program, true));
            QVERIFY(Read(entryBeside).contains("\nX-systemd-skip=true\n"));
            QVERIFY(Read(entryBeside).contains("Exec=" + f.program.toUtf8() + " --start-unit\n"));
        } else {
            QCOMPARE(Read(path), SessionAutostart::DesktopEntryText(f.program));
            QVERIFY(Read(path).contains("Exec=" + f.program.toUtf8() + "\n"));
        }
        QVERIFY(f.OpenMenu());
        f.ClickItem();
        QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
        QVERIFY(!QFileInfo::exists(entryBeside));
        QVERIFY(!f.OpenMenu());
        QCOMPARE(f.boxes.shown.size(), 0);
    }

    void entryOfAnEarlierSetupIsSwitchedOff()
    {
        // Ticked before the unit was installed: the plain entry still starts it, so the mark
        // shows, and unticking removes it.
        Fixture f(true, true);
        QVERIFY(QDir().mkpath(f.config + "/autostart"));
        QFile(f.config + "/autostart/tocsin.desktop").open(QIODevice::WriteOnly);
        QVERIFY(f.OpenMenu());
        f.ClickItem();
        QVERIFY(!QFileInfo::exists(f.config + "/autostart/tocsin.desktop"));
        QVERIFY(!f.OpenMenu());
    }

    void checkMarkFollowsTheFile()
    {
        Fixture f(false, false);
        QVERIFY(QDir().mkpath(f.config + "/autostart"));
        QFile(f.config + "/autostart/tocsin.desktop").open(QIODevice::WriteOnly);
        QVERIFY2(f.OpenMenu(), "an entry made elsewhere shows as switched on");
        f.menu->hide();
        QFile::remove(f.config + "/autostart/tocsin.desktop");
        QVERIFY(!f.OpenMenu());
    }

    void readOnlyAutostartFolderIsTold()
    {
        const QString readOnly = qEnvironmentVariable("TOCSIN_READONLY_CONFIG");
        if (readOnly.isEmpty())
            QSKIP("no read-only folder could be made here (needs a mount namespace as root)");
        Fixture f(false, false, readOnly);
        f.ClickItem();
        QCOMPARE(f.boxes.shown.size(), 1);
        QCOMPARE(f.boxes.shown[0].icon, MessageBoxes::Icon::Warning);
        QVERIFY2(f.boxes.shown[0].text.startsWith("Tocsin could not write " + readOnly +
                                                  "/autostart/tocsin.desktop ("),
                 qPrintable(f.boxes.shown[0].text));
        QVERIFY(f.boxes.shown[0].text.endsWith("so it will not start with the desktop session."));
        QVERIFY2(!f.OpenMenu(), "the mark shows what is really there");
    }

    void execQuotesThePath_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("exec");

        QTest::newRow("plain") << "/usr/bin/tocsin" << QByteArray("Exec=/usr/bin/tocsin");
        QTest::newRow("percent is doubled") << "/opt/100%/tocsin" << QByteArray("Exec=/opt/100%%/tocsin");
        QTest::newRow("blank, dollar, quote, backslash")
            << "/home/a b/to$c\"in\\x" << QByteArray("Exec=\"/home/a b/to\\\\$c\\\\\"in\\\\\\\\x\"");
        QTest::newRow("a newline stays on the line") << "/srv/a\nb" << QByteArray("Exec=\"/srv/a\\nb\"");
    }
    void execQuotesThePath()
    {
        QFETCH(QString, program);
        QFETCH(QByteArray, exec);
        const QByteArray text = SessionAutostart::DesktopEntryText(program);
        QVERIFY2(text.contains("\n" + exec + "\n"), text.constData());
    }

    void entryPassesTheValidator()
    {
        if (QStandardPaths::findExecutable("desktop-file-validate").isEmpty())
            QSKIP("desktop-file-validate is not installed");
        for (const bool besideUnit : {false, true}) {
            QTemporaryDir dir;
            QFile file(dir.filePath("tocsin.desktop"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(SessionAutostart::DesktopEntryText("/home/a b/tocsin", besideUnit));
            file.close();
            QProcess validate;
            validate.start("desktop-file-validate", {file.fileName()});
            QVERIFY(validate.waitForFinished());
            const QByteArray said = validate.readAllStandardOutput() + validate.readAllStandardError();
            QVERIFY2(validate.exitCode() == 0 && said.isEmpty(), said.constData());
        }
    }
};

QTEST_MAIN(TestAutostart)
#include "TestAutostart.moc"
