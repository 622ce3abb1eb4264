#include "editing/MediaFilters.h"
#include "editing/TaskFormLogic.h"

#include <QTest>

Q_DECLARE_METATYPE(std::optional<PickerTimes>)
Q_DECLARE_METATYPE(TaskFormValues)

class TestTaskFormLogic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mediaFilters_data();
    void mediaFilters();
    void mediaFiltersKeepOrderAndCount();
    void volumeChoice_data();
    void volumeChoice();
    void weeklyRule_data();
    void weeklyRule();
    void handOverTimes_data();
    void handOverTimes();
    void cellsFromForm_data();
    void cellsFromForm();
};

void TestTaskFormLogic::mediaFilters_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("filter");
    QTest::newRow("first entry has no tabs") << 0 << "Media file(ALL TYPE) (*.*)";
    QTest::newRow("tabs kept before the text") << 1 << "\t\tMp3 File(*.mp3) (*.mp3)";
    QTest::newRow("blanks of RM kept") << 3 << "\t\tRM  File(*.rm)  (*.rm)";
    QTest::newRow("two patterns split at the semicolon") << 17 << "\t\tMid File(*.mid;*,rmi) (*.mid *.rmi)";
    QTest::newRow("MPEG listed twice, second copy") << 18 << "\t\tMPEG File(*.mpeg) (*.mpeg)";
    QTest::newRow("last entry") << 19 << "\t\tAll File(*.*) (*.*)";
}

void TestTaskFormLogic::mediaFilters()
{
    QFETCH(int, index);
    QFETCH(QString, filter);
    QCOMPARE(MediaFileFilters().at(index), filter);
}

void TestTaskFormLogic::mediaFiltersKeepOrderAndCount()
{
    // The joined form of the original dialog's filter text, rebuilt from the table.
    QString joined;
    for (const MediaFilterEntry& e : MediaFilterEntries())
        joined += QString::fromLatin1(e.description) + u'|' + QString::fromLatin1(e.patterns) + u'|';
    joined += u'|';
    QCOMPARE(
        joined,
        QStringLiteral(
            "Media file(ALL TYPE)|*.*|\t\tMp3 File(*.mp3)|*.mp3|\t\tVOB File(*.VOB)|*.VOB|\t\tRM  "
            "File(*.rm) |*.rm|\t\tMp4 File(*.mp4)|*.mp4|\t\tSWF File(*.swf)|*.swf|\t\tMIDI "
            "File(*.midi)|*.midi|\t\tMOV File(*.mov)|*.mov|\t\tDVD File(*.dvd)|*.dvd|\t\tMPEG "
            "File(*.mpeg)|*.mpeg|\t\tAsf File(*.asf)|*.asf|\t\tWma File(*.wma)|*.wma|\t\tVideo "
            "File(*.dat)|*.dat|\t\tWave File(*.wav)|*.wav|\t\tAVI File(*.avi)|*.avi|\t\tMovie "
            "File(*.mov)|*.mov|\t\tMedia File(*.wmv)|*.wmv|\t\tMid File(*.mid;*,rmi)|*.mid;*.rmi|\t\tMPEG "
            "File(*.mpeg)|*.mpeg|\t\tAll File(*.*)|*.*||"));
    QCOMPARE(joined.size(), 505);
    QCOMPARE(MediaFileFilters().size(), MediaFilterEntries().size());
}

void TestTaskFormLogic::volumeChoice_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("index");
    QTest::newRow("exact offered value") << "65535" << 7;
    QTest::newRow("30000 selects 30000") << "30000" << 3;
    QTest::newRow("6 is not 60000") << "6" << -1;
    QTest::newRow("3000 is not 30000") << "3000" << -1;
    QTest::newRow("7 matches nothing") << "7" << -1;
    QTest::newRow("longer than any entry") << "600000" << -1;
    QTest::newRow("text") << "loud" << -1;
    QTest::newRow("empty selects nothing") << "" << -1;
}

void TestTaskFormLogic::volumeChoice()
{
    QFETCH(QString, stored);
    QFETCH(int, index);
    QCOMPARE(VolumeChoiceFor(VolumeChoices(), stored), index);
}

void TestTaskFormLogic::weeklyRule_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("joined");
    QTest::newRow("Monday and Sunday") << "Mondaysunday"
                                       << "Mondaysunday";
    QTest::newRow("upper-case Sunday is not Sunday") << "MondaySunday"
                                                     << "Monday";
    QTest::newRow("order restored") << "FridayTuesday"
                                    << "TuesdayFriday";
    QTest::newRow("every day holds no day name") << "Every day"
                                                 << "";
    QTest::newRow("all seven") << "MondayTuesdayWednesdayThursdayFridaySaturdaysunday"
                               << "MondayTuesdayWednesdayThursdayFridaySaturdaysunday";
}

void TestTaskFormLogic::weeklyRule()
{
    QFETCH(QString, device);
    QFETCH(QString, joined);
    QCOMPARE(JoinedDays(DaysInRule(device)), joined);
}

void TestTaskFormLogic::handOverTimes_data()
{
    const QDateTime now(QDate(2026, 12, 24), QTime(9, 15, 42));
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<std::optional<PickerTimes>>("times");
    QTest::newRow("date and time") << "2018-06-01 07:55:00"
                                   << "2018-06-01 08:00:00" << now
                                   << std::optional(
                                          PickerTimes{QDate(2018, 6, 1), QTime(7, 55), QTime(8, 0)});
    QTest::newRow("time of day keeps today")
        << "07:55:00"
        << "08:00:00" << now << std::optional(PickerTimes{now.date(), QTime(7, 55), QTime(8, 0)});
    QTest::newRow("end before start kept as given")
        << "10:00:00"
        << "09:00:00" << now << std::optional(PickerTimes{now.date(), QTime(10, 0), QTime(9, 0)});
    QTest::newRow("weekly without day: no times") << ""
                                                  << "" << now << std::optional<PickerTimes>();
    QTest::newRow("29 February of a common year does not scan")
        << "2019-02-29 07:00:00"
        << "2019-02-29 08:00:00" << now << std::optional(PickerTimes{now.date(), now.time(), now.time()});
    QTest::newRow("mixed lengths: each text on its own")
        << "2018-06-01 07:55:00"
        << "08:00:00" << now << std::optional(PickerTimes{QDate(2018, 6, 1), QTime(7, 55), QTime(8, 0)});
    QTest::newRow("garbage of length 8 leaves now")
        << "ab:cd:ef"
        << "08:00:00" << now << std::optional(PickerTimes{now.date(), now.time(), QTime(8, 0)});
}

void TestTaskFormLogic::handOverTimes()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QDateTime, now);
    QFETCH(std::optional<PickerTimes>, times);
    const std::optional<PickerTimes> got = HandOverTimes(start, end, now);
    QCOMPARE(got.has_value(), times.has_value());
    if (got) {
        QCOMPARE(got->date, times->date);
        QCOMPARE(got->start, times->start);
        QCOMPARE(got->end, times->end);
    }
}

void TestTaskFormLogic::cellsFromForm_data()
{
    QTest::addColumn<TaskFormValues>("form");
    QTest::addColumn<QStringList>("expected"); // Time, Duration, Type, Device, Recurrence; "-" = not set

    TaskFormValues base;
    base.playMode = kLoopPlayback;
    base.volume = QStringLiteral("12345");
    base.date = QDate(2018, 6, 1);
    base.start = QTime(7, 55);
    base.end = QTime(8, 0);

    TaskFormValues everyDay = base;
    everyDay.everyDay = true;
    QTest::newRow("every day") << everyDay
                               << QStringList{"07:55:00", "08:00:00", "12345", "Every day", "Loop Playback"};
    TaskFormValues specified = base;
    specified.specifyDate = true;
    QTest::newRow("specified date") << specified
                                    << QStringList{"2018-06-01 07:55:00", "2018-06-01 08:00:00", "12345",
                                                   "Specify a date", "Loop Playback"};
    TaskFormValues weekly = base;
    weekly.days[0] = weekly.days[6] = true;
    QTest::newRow("weekly") << weekly
                            << QStringList{"07:55:00", "08:00:00", "12345", "Mondaysunday", "Loop Playback"};
    TaskFormValues noDay = base;
    QTest::newRow("weekly with no day sets no rule")
        << noDay << QStringList{"-", "-", "12345", "-", "Loop Playback"};
    TaskFormValues emptyVolume = everyDay;
    emptyVolume.volume.clear();
    QTest::newRow("empty volume stored empty")
        << emptyVolume << QStringList{"07:55:00", "08:00:00", "", "Every day", "Loop Playback"};
}

void TestTaskFormLogic::cellsFromForm()
{
    QFETCH(TaskFormValues, form);
    QFETCH(QStringList, expected);
    QStringList got(5, QStringLiteral("-"));
    for (const CellText& c : CellsFromForm(form))
        got[c.column - 1] = c.text;
    QCOMPARE(got, expected);
}

QTEST_APPLESS_MAIN(TestTaskFormLogic)
#include "TestTaskFormLogic.moc"
