#include "FrameFixture.h"
#include "app/Commands.h"
#include "store/Holidays.h"
#include "support/CalendarHttpServer.h"
#include "support/IcsText.h"
#include "view/CalendarPreviewDialog.h"
#include "view/CalendarSubscribeDialog.h"
#include "view/CalendarSubscriber.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

using namespace std::chrono_literals;

QByteArray AllDay(const char* summary, const char* from, const char* to)
{
    return IcsEvent(summary, QByteArray("DTSTART;VALUE=DATE:") + from + "\nDTEND;VALUE=DATE:" + to + "\n");
}

const QByteArray kFirst =
    IcsCalendar(AllDay("Christmas", "20261224", "20261226") + AllDay("Exam", "20270301", "20270302"));
// Christmas moved, the exam gone, a snow day new.
const QByteArray kChanged =
    IcsCalendar(AllDay("Christmas", "20261228", "20261229") + AllDay("Snow day", "20270115", "20270116"));

QByteArray DateIni(const QStringList& dates)
{
    QByteArray text = "[Holiday]\r\n";
    for (int i = 0; i < dates.size(); ++i)
        text += "Date" + QByteArray::number(i) + "=" + dates[i].toLatin1() + "\r\n";
    return text + "[The number of date]\r\nquantity=" + QByteArray::number(dates.size()) + "\r\n";
}

struct Fixture : FrameFixture {
    explicit Fixture(const QByteArray& schedulesIni = {})
    {
        view.write(QStringLiteral("date.ini"), DateIni({"2026-12-25"}));
        if (!schedulesIni.isEmpty())
            view.write(QStringLiteral("schedules.ini"), schedulesIni);
        start();
    }
    CalendarSubscriber* subscriber() const { return view.view->findChild<CalendarSubscriber*>(); }
    QString log() const { return QString::fromUtf8(view.read(QStringLiteral("tocsin.log"))); }
    void waitForFetches() { QTRY_VERIFY(subscriber() == nullptr || subscriber()->Running() == 0); }
    template <class D> D* dialog() const { return view.view->findChild<D*>(); }
    static void ok(QDialog* d)
    {
        QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
    }
    // The Backup menu's command, the address typed, Return.
    void subscribe(const QString& address)
    {
        trigger(Command::SubscribeCalendar);
        auto* ask = dialog<CalendarSubscribeDialog>();
        QVERIFY(ask != nullptr);
        QTest::keyClicks(ask->findChild<QLineEdit*>(QStringLiteral("address")), address);
        QTest::keyClick(ask->findChild<QLineEdit*>(QStringLiteral("address")), Qt::Key_Return);
    }
};

QByteArray Subscribed(const QString& url)
{
    return "[Subscriptions]\r\nUrl0=" + url.toUtf8() + "\r\n[Subscription0]\r\nNew=Holiday\r\n";
}

} // namespace

// A calendar address kept current: the first fetch goes through the preview, later ones apply
// what changed by the remembered choices, and a failed fetch keeps everything.
class TestCalendarSubscription : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstFetchThenChangedFile();
    void redirectIsFollowed();
    void daySchedulesFollowTheFile();
    void failedFetchKeepsEverything_data();
    void failedFetchKeepsEverything();
    void notAnAddress();
};

void TestCalendarSubscription::firstFetchThenChangedFile()
{
    CalendarHttpServer server;
    server.Serve("/school.ics", kFirst);
    Fixture f;
    const QString url = server.Url("/school.ics");
    f.subscribe(url);
    QTRY_VERIFY(f.dialog<CalendarPreviewDialog>() != nullptr);
    Fixture::ok(f.dialog<CalendarPreviewDialog>());
    QCOMPARE(f.view.messages.shown.size(), 1);
    QCOMPARE(f.view.messages.shown[0].text,
             QStringLiteral(
                 "Subscribed to %1: 2 dates added. Tocsin fetches it again at every start and once a day.")
                 .arg(url));
    QCOMPARE(f.view.holidays.Dates(), (QStringList{"2026-12-24", "2026-12-25", "2027-03-01"}));
    QCOMPARE(
        f.view.read(QStringLiteral("schedules.ini")),
        "[Subscriptions]\r\nUrl0=" + url.toUtf8() +
            "\r\n[Subscription0]\r\nNew=Holiday\r\nAdded=2026-12-24,2027-03-01\r\nChristmas@test=Holiday\r\n"
            "Exam@test=Holiday\r\n");
    QVERIFY(f.log().contains(QStringLiteral("calendar %1: 2 dates added, 0 removed").arg(url)));

    // The next day's fetch: the date typed by hand stays, the subscription's own dates follow the file.
    server.Serve("/school.ics", kChanged);
    f.subscriber()->RefreshAll();
    f.waitForFetches();
    QCOMPARE(f.view.holidays.Dates(), (QStringList{"2026-12-25", "2026-12-28", "2027-01-15"}));
    QCOMPARE(f.view.read(QStringLiteral("date.ini")), DateIni(f.view.holidays.Dates()));
    QVERIFY2(f.log().contains(QStringLiteral("calendar %1: 2 dates added, 2 removed").arg(url)),
             qPrintable(f.log()));
    QCOMPARE(f.view.messages.shown.size(), 1);
}

void TestCalendarSubscription::redirectIsFollowed()
{
    CalendarHttpServer server;
    server.Redirect("/old.ics", server.Url("/new.ics"));
    server.Serve("/new.ics", kFirst);
    Fixture f;
    f.subscribe(server.Url("/old.ics"));
    QTRY_VERIFY(f.dialog<CalendarPreviewDialog>() != nullptr);
    Fixture::ok(f.dialog<CalendarPreviewDialog>());
    QCOMPARE(f.view.holidays.Dates(), (QStringList{"2026-12-24", "2026-12-25", "2027-03-01"}));
    QCOMPARE(server.Requests("/new.ics"), 1);
}

// An event given to the Exam schedule moves in the file: its [Dates] entry moves with it.
void TestCalendarSubscription::daySchedulesFollowTheFile()
{
    CalendarHttpServer server;
    server.Serve("/exams.ics", IcsCalendar(AllDay("Exam", "20270301", "20270303")));
    Fixture f("[Names]\r\nName0=Exam\r\n");
    f.subscribe(server.Url("/exams.ics"));
    QTRY_VERIFY(f.dialog<CalendarPreviewDialog>() != nullptr);
    auto* choice = f.dialog<CalendarPreviewDialog>()->findChild<QComboBox*>(QStringLiteral("choice"));
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    Fixture::ok(f.dialog<CalendarPreviewDialog>());
    QVERIFY(
        f.view.read(QStringLiteral("schedules.ini")).contains("[Dates]\r\n2027-03-01..2027-03-02=Exam\r\n"));
    QCOMPARE(f.view.holidays.Dates(), QStringList{"2026-12-25"});

    server.Serve("/exams.ics", IcsCalendar(AllDay("Exam", "20270308", "20270310")));
    f.subscriber()->RefreshAll();
    f.waitForFetches();
    const QByteArray stored = f.view.read(QStringLiteral("schedules.ini"));
    QVERIFY2(stored.contains("[Dates]\r\n2027-03-08..2027-03-09=Exam\r\n"), stored.constData());
    QVERIFY(!stored.contains("2027-03-01"));
    QCOMPARE(f.view.view->DaySchedules().dates.size(), 1);
    QCOMPARE(f.view.view->DaySchedules().dates[0].from, QStringLiteral("2027-03-08"));
}

void TestCalendarSubscription::failedFetchKeepsEverything_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the server answers 500")
        << QByteArray("/broken.ics") << "the server answered 500 Internal Server Error";
    QTest::newRow("the server never answers")
        << QByteArray("/silent.ics") << "the server did not answer in time";
    QTest::newRow("not a calendar") << QByteArray("/page.html") << "it is not an iCalendar file";
}

void TestCalendarSubscription::failedFetchKeepsEverything()
{
    QFETCH(QByteArray, path);
    QFETCH(QString, reason);
    CalendarHttpServer server;
    server.Answer("/broken.ics", "500 Internal Server Error", "text/plain", "oops");
    server.NeverAnswer("/silent.ics");
    server.Serve("/page.html", "<html>Holidays</html>");
    const QString url = server.Url(path);
    const QByteArray stored = Subscribed(url) + "Christmas@test=Holiday\r\nAdded=2026-12-24\r\n";
    Fixture f(stored);
    f.view.write(QStringLiteral("date.ini"), DateIni({"2026-12-24", "2026-12-25"}));
    f.view.holidays.Load();
    f.subscriber()->SetTimeout(300ms);
    f.subscriber()->RefreshAll();
    // The window goes on while the fetch waits: a timer of the event loop fires first.
    bool ticked = false;
    QTimer::singleShot(0, [&] { ticked = f.subscriber()->Running() > 0; });
    QTRY_VERIFY(ticked);
    QTRY_VERIFY2(f.log().contains(QStringLiteral("calendar %1: fetch failed: %2").arg(url, reason)),
                 qPrintable(f.log()));
    QCOMPARE(f.view.read(QStringLiteral("schedules.ini")), stored);
    QCOMPARE(f.view.read(QStringLiteral("date.ini")), DateIni({"2026-12-24", "2026-12-25"}));
    QVERIFY(f.view.messages.shown.isEmpty());
}

void TestCalendarSubscription::notAnAddress()
{
    Fixture f;
    f.subscribe(QStringLiteral("ftp://example.org/school.ics"));
    auto* ask = f.dialog<CalendarSubscribeDialog>();
    QVERIFY(ask != nullptr && ask->isVisible());
    QCOMPARE(
        ask->findChild<QLabel*>(QStringLiteral("problem"))->text(),
        QStringLiteral("Enter an http, https or webcal address, such as https://example.org/holidays.ics."));
    QVERIFY(!QFileInfo::exists(f.view.folder.filePath(QStringLiteral("schedules.ini"))));
}

QTEST_MAIN(TestCalendarSubscription)
#include "TestCalendarSubscription.moc"
