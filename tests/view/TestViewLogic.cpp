#include "schedule/Calendar.h"
#include "store/TaskStore.h"
#include "view/FormLayout.h"
#include "view/TaskFilters.h"
#include "view/TaskSort.h"

#include <QTest>

Q_DECLARE_METATYPE(TaskFilter)

class TestViewLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filters_data();
    void filters();
    void sortCycle();
    void sortTexts_data();
    void sortTexts();
    void dialogUnits_data();
    void dialogUnits();
};

void TestViewLogic::filters_data()
{
    QTest::addColumn<TaskFilter>("filter");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("shown");

    const auto T = TaskFilter::Today, W = TaskFilter::Week, M = TaskFilter::Month, A = TaskFilter::All;
    const QString wed = QStringLiteral("2026-12-23 10:00:00");
    const QString sun = QStringLiteral("2026-12-27 10:00:00");
    const QString dec28 = QStringLiteral("2026-12-28 23:59:59");
    QTest::newRow("Wednesday lists MondayWednesday") << T << wed << "07:55:00"
                                                     << "MondayWednesday" << true;
    QTest::newRow("Wednesday lists every day") << T << wed << "07:55:00"
                                               << "Every day" << true;
    QTest::newRow("Wednesday skips MondayFriday") << T << wed << "07:55:00"
                                                  << "MondayFriday" << false;
    QTest::newRow("today's date is listed") << T << wed << "2026-12-23 18:00:00"
                                            << "Specify a date" << true;
    QTest::newRow("tomorrow's date is not today") << T << wed << "2026-12-24 18:00:00"
                                                  << "Specify a date" << false;
    QTest::newRow("Sunday needs lower case") << T << sun << "07:55:00"
                                             << "Sunday" << false;
    QTest::newRow("Sunday in lower case") << T << sun << "07:55:00"
                                          << "Mondaysunday" << true;
    QTest::newRow("week: seven days ahead") << W << dec28 << "2027-01-04 08:00:00"
                                            << "Specify a date" << true;
    QTest::newRow("week: eight days ahead") << W << dec28 << "2027-01-05 00:00:00"
                                            << "Specify a date" << false;
    QTest::newRow("month: 31 days ahead") << M << dec28 << "2027-01-28 23:00:00"
                                          << "Specify a date" << true;
    QTest::newRow("month: 32 days ahead") << M << dec28 << "2027-01-29 00:00:00"
                                          << "Specify a date" << false;
    QTest::newRow("week lists any time of day") << W << dec28 << "07:55:00"
                                                << "Friday" << true;
    QTest::newRow("month lists an empty weekday") << M << dec28 << "07:55:00"
                                                  << "" << true;
    QTest::newRow("week lists today") << W << dec28 << "2026-12-28 00:00:00"
                                      << "Specify a date" << true;
    QTest::newRow("yesterday: not today") << T << wed << "2026-12-22 18:00:00"
                                          << "Specify a date" << false;
    QTest::newRow("yesterday: not this week") << W << wed << "2026-12-22 18:00:00"
                                              << "Specify a date" << false;
    QTest::newRow("yesterday: not this month") << M << wed << "2026-12-22 18:00:00"
                                               << "Specify a date" << false;
    QTest::newRow("yesterday: listed by All") << A << wed << "2026-12-22 18:00:00"
                                              << "Specify a date" << true;
    QTest::newRow("empty record: only All") << M << wed << ""
                                            << "" << false;
    QTest::newRow("empty record under All") << A << wed << ""
                                            << "" << true;
    QTest::newRow("odd length never filtered in") << T << wed << "7:55:00"
                                                  << "Every day" << false;
}

void TestViewLogic::filters()
{
    QFETCH(TaskFilter, filter);
    QFETCH(QString, today);
    QFETCH(QString, time);
    QFETCH(QString, device);
    QFETCH(bool, shown);
    TaskRecord record;
    record.Name = QStringLiteral("t");
    record.Start = time;
    record.Days = device;
    const FilterDay day = MakeFilterDay(filter, ParseDateTime(today));
    QCOMPARE(ShowsTask(filter, record, day), shown);
}

void TestViewLogic::sortCycle()
{
    TaskSort sort;
    const std::pair<int, int> clicks[] = {{3, 1}, {3, -1}, {0, 1}, {0, -1}, {0, 1}, {3, 1}};
    for (const auto& [column, direction] : clicks) {
        sort.Next(column);
        QCOMPARE(sort.column, column);
        QCOMPARE(sort.direction, direction);
    }
    // Any direction other than 1 flips to ascending.
    sort.direction = 0;
    sort.Next(3);
    QCOMPARE(sort.direction, 1);
}

void TestViewLogic::sortTexts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("result");
    QTest::newRow("numbers sort as text") << "7"
                                          << "65535" << 1 << 1;
    QTest::newRow("descending negates") << "7"
                                        << "65535" << -1 << -1;
    QTest::newRow("case-sensitive: upper before lower") << "Zed"
                                                        << "alpha" << 1 << -1;
    QTest::newRow("equal texts") << "x"
                                 << "x" << -1 << 0;
    QTest::newRow("dates in fixed form sort by time") << "2026-12-25 08:00:00"
                                                      << "2027-01-01 07:00:00" << 1 << -1;
}

void TestViewLogic::sortTexts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, direction);
    QFETCH(int, result);
    QCOMPARE(CompareSortTexts(a, b, direction), result);
}

void TestViewLogic::dialogUnits_data()
{
    QTest::addColumn<QRect>("du");
    QTest::addColumn<int>("baseX");
    QTest::addColumn<int>("baseY");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("task table, 7 x 13 font") << QRect(12, 17, 536, 104) << 7 << 13 << QRect(21, 28, 938, 169);
    QTest::newRow("halves round up") << QRect(2, 4, 6, 12) << 7 << 13 << QRect(4, 7, 11, 20);
    QTest::newRow("6 x 12 font") << QRect(90, 125, 52, 20) << 6 << 12 << QRect(135, 188, 78, 30);
}

void TestViewLogic::dialogUnits()
{
    QFETCH(QRect, du);
    QFETCH(int, baseX);
    QFETCH(int, baseY);
    QFETCH(QRect, pixels);
    QCOMPARE(ToPixels(du, DialogUnits{baseX, baseY}), pixels);
}

QTEST_GUILESS_MAIN(TestViewLogic)
#include "TestViewLogic.moc"
