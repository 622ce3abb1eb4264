// The stored settings the scheduler reads: which weekday box silences which day, and a write that
// fails leaves the setting in force as the file still holds it.
#include "StoreFixture.h"
#include "store/Settings.h"

#include <QDir>
#include <QTest>

class TestSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void weekdayBoxSilencesItsDay_data();
    void weekdayBoxSilencesItsDay();
    void failedWriteKeepsWhatIsInForce();
};

void TestSettings::weekdayBoxSilencesItsDay_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("weekday"); // 0 = Sunday
    QTest::newRow("sunday is stored in lower case") << "sunday" << 0;
    QTest::newRow("Monday") << "Monday" << 1;
    QTest::newRow("Saturday") << "Saturday" << 6;
}

void TestSettings::weekdayBoxSilencesItsDay()
{
    QFETCH(QString, key);
    QFETCH(int, weekday);
    StoreFolder folder;
    folder.write(QStringLiteral("Check control.ini"), "[Check control]\r\n" + key.toUtf8() + "=1\r\n");
    Settings settings;
    settings.LoadBoxes();
    for (int day = -1; day <= 7; ++day)
        QCOMPARE(settings.WeekdayOff(day), day == weekday);
}

void TestSettings::failedWriteKeepsWhatIsInForce()
{
    StoreFolder folder;
    folder.write(QStringLiteral("Check control.ini"),
                 "[Check control]\r\nWhether to perform shutdown time=1\r\n");
    folder.write(QStringLiteral("Timer time setting.ini"),
                 "[Timer time setting]\r\nShutdown time=17:30:00\r\n");
    Settings settings;
    settings.LoadBoxes();
    settings.LoadShutdownTime();
    QVERIFY(settings.IsChecked(Settings::Box::Shutdown));
    QCOMPARE(settings.ShutdownTime(), QStringLiteral("17:30:00"));

    // A folder standing where a data file belongs makes every write of it fail.
    for (const QString& name :
         {QStringLiteral("Check control.ini"), QStringLiteral("Timer time setting.ini")}) {
        QVERIFY(QFile::remove(folder.file(name)));
        QVERIFY(QDir(folder.path()).mkdir(name));
    }
    QVERIFY(!settings.SetChecked(Settings::Box::Shutdown, false));
    QVERIFY(!settings.SetShutdownTime(QStringLiteral("18:00:00")));
    QVERIFY(settings.IsChecked(Settings::Box::Shutdown));
    QCOMPARE(settings.ShutdownTime(), QStringLiteral("17:30:00"));
}

QTEST_GUILESS_MAIN(TestSettings)
#include "TestSettings.moc"
