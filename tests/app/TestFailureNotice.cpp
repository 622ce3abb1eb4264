// A bell that goes wrong shows in the main window, not only in the log: the status bar says
// what, which task and when, in red, until clicked or until the day ends; the notification
// area's icon carries the same text.
#include "FrameFixture.h"
#include "app/TrayController.h"
#include "schedule/TimerHost.h"
#include "view/FailureNotice.h"

#include <QLabel>
#include <QSystemTrayIcon>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// The fixture's clock stands at 2026-12-23 10:00:00.
struct Fixture : FrameFixture {
    explicit Fixture(const QByteArray& song)
    {
        view.write(QStringLiteral("song.ini"), song);
        view.write(QStringLiteral("good.ini"),
                   "[Song]\r\nSong name0=/bells/x.wav\r\n[Number of multimedia files]\r\nNumber=1\r\n");
        start();
        frame.show();
    }
    void tick(std::chrono::seconds by = 1s)
    {
        view.clock.advance(by);
        view.timers().PollClock();
    }
    QLabel* pane() const { return frame.StatusPane(0); }
    QString trayTip() const { return frame.Tray()->findChild<QSystemTrayIcon*>()->toolTip(); }
};

} // namespace

class TestFailureNotice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void whatWentWrong_data();
    void whatWentWrong();
    void failureShowsUntilClickedOrMidnight();
};

void TestFailureNotice::whatWentWrong_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shown"); // empty: no notice
    const QString started = QStringLiteral(
        "2026-12-23 08:00:00 task started: \"assembly\" (slot 0) at 2026-12-23 08:00:00, by start second");
    QTest::newRow("an entry failed")
        << QStringList{started, "2026-12-23 08:00:01 entry failed: /bells/x.wav (Resource not found.)"}
        << "Failed at 08:00:01: \"assembly\": /bells/x.wav could not be played (Resource not found.)";
    QTest::newRow("its playlist is missing")
        << QStringList{started, "2026-12-23 08:00:00 playlist missing: /data/assembly.ini"}
        << "Failed at 08:00:00: \"assembly\": its playlist /data/assembly.ini is missing";
    QTest::newRow("its output is not available")
        << QStringList{"2026-12-23 08:00:00 task started: \"gym\" (slot 1) on output \"gym_speakers\" at "
                       "2026-12-23 08:00:00, by start second",
                       "2026-12-23 08:00:00 entry failed: output gym_speakers is not available"}
        << "Failed at 08:00:00: \"gym\": output gym_speakers is not available";
    QTest::newRow("its volume was not set")
        << QStringList{started,
                       "2026-12-23 08:00:00 volume not set: \"loud\" is not a volume from 0 to 65535"}
        << "Failed at 08:00:00: \"assembly\": the volume was not set: \"loud\" is not a volume from 0 to "
           "65535";
    QTest::newRow("a bell that rang")
        << QStringList{started, "2026-12-23 08:00:00 entry opened: /bells/x.wav"} << QString();
}

void TestFailureNotice::whatWentWrong()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, shown);
    QLabel pane(QStringLiteral("Ready"));
    QStringList tray;
    FailureNotice notice(pane, [&tray](const QString& text) { tray << text; });
    for (const QString& line : lines)
        notice.OnLogLine(line);
    QCOMPARE(notice.Text(), shown);
    QCOMPARE(pane.text(), shown.isEmpty() ? QStringLiteral("Ready") : shown);
    QCOMPARE(tray, shown.isEmpty() ? QStringList{} : QStringList{shown});
}

// The program as a whole: a task whose playlist file is missing, at its second.
void TestFailureNotice::failureShowsUntilClickedOrMidnight()
{
    Fixture f(SongIni({{"break bell", "10:00:05", "10:00:20", "60000", "Every day", "Sequential play"},
                       {"good", "10:30:00", "10:30:20", "60000", "Every day", "Sequential play"},
                       {"late bell", "23:59:58", "23:59:59", "60000", "Every day", "Sequential play"}}));
    f.tick(0s);
    QCOMPARE(f.pane()->text(), QStringLiteral("Ready"));
    f.tick(5s);
    QVERIFY2(f.pane()->text().startsWith(QStringLiteral("Failed at 10:00:05: \"break bell\": its playlist ")),
             qPrintable(f.pane()->text()));
    QVERIFY(f.pane()->styleSheet().contains(QStringLiteral("color")));
    QCOMPARE(f.trayTip(), f.pane()->text());
    f.tick(30min); // a good bell does not take the notice away
    QVERIFY(f.pane()->text().startsWith(QStringLiteral("Failed at 10:00:05")));
    QTest::mouseClick(f.pane(), Qt::LeftButton);
    QCOMPARE(f.pane()->text(), QStringLiteral("Ready"));
    QVERIFY(!f.trayTip().startsWith(QStringLiteral("Failed")));

    for (int hop = 0; hop < 4; ++hop)
        f.tick(3h);           // 22:30:05, in steps the ticker catches up second by second
    f.tick(1h + 29min + 53s); // 23:59:58: the late bell has no playlist either
    QVERIFY(f.pane()->text().startsWith(QStringLiteral("Failed at 23:59:58")));
    f.tick(3s); // a new day
    QCOMPARE(f.pane()->text(), QStringLiteral("Ready"));
}

QTEST_MAIN(TestFailureNotice)
#include "TestFailureNotice.moc"
