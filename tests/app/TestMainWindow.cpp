#include "app/AboutDialog.h"
#include "app/Commands.h"
#include "app/MainWindow.h"
#include "app/TrayController.h"
#include "controls/LinkLabel.h"
#include "platform/Shell.h"
#include "support/FakeDialogs.h"
#include "support/TextFit.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QToolBar>
#include <QtTest>

namespace {
struct Fixture {
    FakeMessageBoxes boxes;
    bool trayAvailable = true;
    QList<int> exits;
    MainWindow frame{MainWindow::Services{boxes, [this] { return trayAvailable; },
                                          [this](int code) { exits.append(code); }}};
};

QStringList MenuLayout(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-")
                                 : a->text() + QLatin1Char('=') + a->property("commandId").toString());
    return out;
}
} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titleSizeAndButtons()
    {
        Fixture f;
        QCOMPARE(f.frame.windowTitle(), QStringLiteral("Tocsin  " TOCSIN_VERSION));
        // 1000 x 740, lowered only where the screen could not hold the frame (the offscreen screen
        // is 800 pixels wide); the placement rows and the end-to-end run check the rule itself.
        const QSize avail = f.frame.screen()->availableGeometry().size();
        const QSize min = f.frame.minimumSize();
        QCOMPARE(min.width(), avail.width() >= 1100 ? 1000 : std::min(min.width(), avail.width()));
        QCOMPARE(min.height(), avail.height() >= 840 ? 740 : std::min(min.height(), avail.height()));
        QVERIFY(!(f.frame.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(f.frame.windowFlags() & Qt::WindowMinimizeButtonHint);
    }

    void menus_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("Operation") << 0 << "Operation(&O)"
                                   << QStringList{"Add a play task=1019",
                                                  "Modify..=1021",
                                                  "Delete..=32787",
                                                  "Ring now=32816",
                                                  "-",
                                                  "Today=1016",
                                                  "This Week..=1017",
                                                  "This Month..=1018",
                                                  "All..=1002",
                                                  "-",
                                                  "Email=1068",
                                                  "Home page=1020",
                                                  "Start with the desktop session=32810",
                                                  "Day schedules\u2026=32811",
                                                  "-",
                                                  "Exit(&X)=57665"};
        QTest::newRow("second popup")
            << 1 << "View(&V)"
            << QStringList{"Toolbar(&T)=59392", "Status bar(&S)=59393", "-", "Today's schedule=32807"};
        QTest::newRow("Backup") << 2 << "Backup(&B)"
                                << QStringList{"Backup timing playback task=32804",
                                               "-",
                                               "Import the timed playback task=32805",
                                               "-",
                                               "Import holidays from a calendar file…=32806",
                                               "Subscribe to a calendar address…=32815"};
        QTest::newRow("Help") << 3 << "Help(&H)" << QStringList{"About(&A)...=57664", "-", "How to use=1063"};
    }
    void menus()
    {
        QFETCH(int, index);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        Fixture f;
        const auto menus = f.frame.menuBar()->actions();
        QCOMPARE(menus.at(index)->text(), title);
        QCOMPARE(MenuLayout(menus.at(index)->menu()), items);
    }

    void toolBarButtonsPromptsAndTips()
    {
        Fixture f;
        const auto actions = f.frame.ToolBar()->actions();
        QCOMPARE(actions.size(), 12);
        QList<int> ids;
        for (QAction* a : actions)
            ids << a->property("commandId").toInt();
        QCOMPARE(ids, (QList<int>{1019, 1021, 1022, 1016, 1017, 1018, 1002, 1068, 1020, 1063, 57665, 1023}));
        QVERIFY(!actions.last()->isEnabled());
        QCOMPARE(actions.at(1)->statusTip(),
                 QStringLiteral("Modify the timed playback task: select a row when modifying"));
        QCOMPARE(actions.at(1)->toolTip(), QStringLiteral("Modify"));
        QCOMPARE(actions.at(10)->statusTip(), QStringLiteral("exit"));
        QCOMPARE(actions.at(6)->toolTip(), QStringLiteral("All"));
    }

    void statusBarPanes()
    {
        Fixture f;
        QCOMPARE(f.frame.StatusPane(0)->text(), QStringLiteral("Ready"));
        QCOMPARE(f.frame.StatusPane(1)->text(), QStringLiteral("  "));
        QCOMPARE(f.frame.StatusPane(2)->text(), QStringLiteral("  "));
        QCOMPARE(f.frame.StatusPane(3)->text(), QStringLiteral("   website:  https://tocsin.example.org "));
        QCOMPARE(f.frame.StatusPane(3)->width(), 800);
    }

    void closeAsksAndEndsOnlyOnYes_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<int>>("exits");
        QTest::newRow("No keeps running") << int(MessageBoxes::Answer::No) << QList<int>{};
        QTest::newRow("Yes ends with code 0") << int(MessageBoxes::Answer::Yes) << QList<int>{0};
    }
    void closeAsksAndEndsOnlyOnYes()
    {
        QFETCH(int, answer);
        QFETCH(QList<int>, exits);
        Fixture f;
        f.frame.show();
        f.boxes.answers = {MessageBoxes::Answer(answer)};
        f.frame.Action(Command::Exit)->trigger();
        QCOMPARE(f.boxes.shown.size(), 1);
        const auto& shown = f.boxes.shown.first();
        QCOMPARE(shown.caption, QStringLiteral("Tip"));
        QCOMPARE(shown.text, QStringLiteral("Are you sure you want to quit?"));
        QVERIFY(shown.question);
        QCOMPARE(shown.icon, MessageBoxes::Icon::None);
        QCOMPARE(shown.defaultAnswer, MessageBoxes::Answer::No);
        QCOMPARE(f.exits, exits);
        QVERIFY(f.frame.isVisible());
    }

    void trayIconExistsExactlyWhileMinimised()
    {
        Fixture f;
        f.frame.show();
        f.frame.showMinimized();
        QVERIFY(f.frame.Tray()->IconShown());
        QTRY_VERIFY(!f.frame.isVisible());
        f.frame.Tray()->OnTrayActivated(QSystemTrayIcon::DoubleClick);
        QVERIFY(!f.frame.Tray()->IconShown());
        QVERIFY(f.frame.isVisible());
    }

    void withoutTrayMinimisingOnlyMinimises()
    {
        Fixture f;
        f.trayAvailable = false;
        f.frame.show();
        f.frame.showMinimized();
        QVERIFY(!f.frame.Tray()->IconShown());
        QTest::qWait(0);
        QVERIFY(f.frame.isVisible());
    }

    void trayVanishingWhileHiddenBringsWindowBack()
    {
        Fixture f;
        f.frame.show();
        f.frame.showMinimized();
        QVERIFY(f.frame.Tray()->IconShown());
        QTRY_VERIFY(!f.frame.isVisible());
        f.trayAvailable = false;
        f.frame.Tray()->CheckTrayStillThere();
        QVERIFY(f.frame.isVisible());
        QVERIFY(!f.frame.Tray()->IconShown());
    }

    void aboutBoxLinkIsAlwaysUnderlinedAndStartsBlue()
    {
        struct OpenOk : Shell {
            QStringList opened;
            void open(const QString& target, Done done) override
            {
                opened << target;
                done(33);
            }
        } shell;
        FakeMessageBoxes boxes;
        {
            AboutDialog about(shell, boxes);
            QCOMPARE(about.windowTitle(), QStringLiteral("About"));
            QCOMPARE(about.Link()->Target(), QStringLiteral("https://tocsin.example.org"));
            QCOMPARE(about.Link()->UnderlineModeValue(), int(LinkLabel::UnderlineAlways));
            about.Link()->OnClicked();
            QVERIFY(about.Link()->Visited());
        }
        AboutDialog again(shell, boxes);
        QVERIFY(!again.Link()->Visited());
        QCOMPARE(shell.opened, QStringList{QStringLiteral("https://tocsin.example.org")});
    }

    // The maker's line, the address and the link each show whole in their rectangles, at the
    // font the box's rectangles are measured in.
    void aboutBoxTextsFit()
    {
        struct NoShell : Shell {
            void open(const QString&, Done) override {}
        } shell;
        FakeMessageBoxes boxes;
        AboutDialog about(shell, boxes);
        about.show();
        QCOMPARE(QFontInfo(about.font()).family(), QStringLiteral("Liberation Mono"));
        QStringList texts;
        for (const QLabel* l : about.findChildren<QLabel*>())
            texts << l->text();
        QVERIFY2(texts.filter(QStringLiteral("(C) 2026")).size() == 1, qPrintable(texts.join(u'|')));
        QVERIFY2(texts.contains(QStringLiteral("Free software under the GPL-3.0-or-later")),
                 qPrintable(texts.join(u'|')));
        const QStringList cut = CutOffTexts(about);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void trayMenuOpenHideExit()
    {
        Fixture f;
        QStringList texts;
        for (QAction* a : f.frame.Tray()->Menu()->actions())
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(texts, (QStringList{"Open", "-", "Hide", "-", "Exit"}));
    }
};

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
