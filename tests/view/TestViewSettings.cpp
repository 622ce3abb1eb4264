#include "ViewFixture.h"
#include "controls/GroupCheckBox.h"
#include "platform/TestIniWriteFailure.h"
#include "schedule/TimerHost.h"
#include "store/CheckControl.h"
#include "store/Holidays.h"
#include "store/Playlist.h"
#include "view/FormLayout.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimeEdit>

using Answer = MessageBoxes::Answer;
using Icon = MessageBoxes::Icon;

// The settings panel, holidays, shutdown time and volume: what each click stores and says.
class TestViewSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void restoredBoxes();
    void clickWritesItsKey_data();
    void clickWritesItsKey();
    void groupBoxGovernsOnlyEditing();
    void failedSettingWrite_data();
    void failedSettingWrite();
    void addHoliday_data();
    void addHoliday();
    void deleteHoliday_data();
    void deleteHoliday();
    void failedHolidayWrite();
    void shutdownTimeAtStart_data();
    void shutdownTimeAtStart();
    void setShutdownTime();
    void failedShutdownWrite_data();
    void failedShutdownWrite();
    void volumeAtStart_data();
    void volumeAtStart();
    void volumeReadLateIsShown();
    void volumeSlider();
};

namespace {

const QString kCheckFile = QStringLiteral("Check control.ini");
const QString kAddCaption = QStringLiteral("Add a date that does not require timing play");

QStringList Lines(const QListWidget* box)
{
    QStringList lines;
    for (int i = 0; i < box->count(); ++i)
        lines.append(box->item(i)->text());
    return lines;
}

// The non-empty lines of an INI file, without the byte-order mark.
QStringList IniLines(const QByteArray& text)
{
    QStringList lines;
    for (const QString& l : QString::fromUtf8(text).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n")))
        if (!l.trimmed().isEmpty())
            lines.append(l);
    return lines;
}

void Click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
}

void EnableGroup(ViewFixture& f)
{
    Click(f.control<QCheckBox>(FormId::HolidayCheck));
    QVERIFY(f.control<QCheckBox>(FormId::HolidayCheck)->isChecked());
}

} // namespace

void TestViewSettings::restoredBoxes()
{
    ViewFixture f;
    f.write(kCheckFile, "[Check control]\r\nMonday=1\r\nFriday=0\r\nTuesday=yes\r\nsunday=1\r\n"
                        "Whether to perform shutdown time=1\r\nWhether the cycle=1\r\n");
    f.start();
    QVERIFY(f.control<QCheckBox>(FormId::Monday)->isChecked());
    QVERIFY2(!f.control<QCheckBox>(FormId::Tuesday)->isChecked(), "only the exact text 1 counts");
    QVERIFY(!f.control<QCheckBox>(FormId::Friday)->isChecked());
    QVERIFY(f.control<QCheckBox>(FormId::Sunday)->isChecked());
    QVERIFY(f.control<QCheckBox>(FormId::ShutdownBox)->isChecked());
    QVERIFY2(f.control<QRadioButton>(FormId::SequentialRadio)->isChecked(),
             "a stored Loop does not change the start mode");
    QVERIFY(!f.control<QRadioButton>(FormId::LoopRadio)->isChecked());
    QCOMPARE(f.control<QDateEdit>(FormId::HolidayDate)->date(),
             QDate(2026, 12, 23)); // the holiday picker shows today
}

void TestViewSettings::clickWritesItsKey_data()
{
    QTest::addColumn<FormId>("id");
    QTest::addColumn<QString>("key");
    QTest::newRow("Mon") << FormId::Monday << "Monday";
    QTest::newRow("Sat") << FormId::Saturday << "Saturday";
    QTest::newRow("Sun, lower-case key") << FormId::Sunday << "sunday";
    QTest::newRow("Open regular shutdown") << FormId::ShutdownBox << "Whether to perform shutdown time";
    QTest::newRow("Loop radio") << FormId::LoopRadio << "Whether the cycle";
}

void TestViewSettings::clickWritesItsKey()
{
    QFETCH(FormId, id);
    QFETCH(QString, key);
    ViewFixture f;
    f.write(kCheckFile, "[Check control]\r\nFriday=1\r\n");
    f.start();
    EnableGroup(f);
    QVERIFY2(f.read(kCheckFile).contains("Friday=1"), "the group box itself is not stored");
    auto* box = f.control<QAbstractButton>(id);
    Click(box);
    QCOMPARE(IniLines(f.read(kCheckFile)), (QStringList{"[Check control]", "Friday=1", key + "=1"}));
    if (id == FormId::LoopRadio)
        return; // a radio stays checked when clicked again
    Click(box);
    QCOMPARE(IniLines(f.read(kCheckFile)), (QStringList{"[Check control]", "Friday=1", key + "=0"}));
}

void TestViewSettings::groupBoxGovernsOnlyEditing()
{
    ViewFixture f;
    f.start();
    auto* group = f.control<GroupCheckBox>(FormId::HolidayCheck);
    QVERIFY(!group->isChecked());
    for (FormId id : {FormId::Monday, FormId::Sunday, FormId::HolidayList, FormId::HolidayDate,
                      FormId::AddHoliday, FormId::DeleteHoliday})
        QVERIFY2(!f.view->Control(id)->isEnabled(), qPrintable(ControlName(id)));
    QVERIFY(f.view->Control(FormId::ShutdownBox)->isEnabled());
    Click(group);
    for (FormId id : {FormId::Monday, FormId::Sunday, FormId::HolidayList, FormId::HolidayDate,
                      FormId::AddHoliday, FormId::DeleteHoliday})
        QVERIFY2(f.view->Control(id)->isEnabled(), qPrintable(ControlName(id)));
}

void TestViewSettings::failedSettingWrite_data()
{
    QTest::addColumn<FormId>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("stored"); // the file's text before the click
    QTest::addColumn<bool>("inForce");      // the box's state the file holds
    QTest::newRow("ticking Mon") << FormId::Monday << "Monday"
                                 << QByteArray("[Check control]\r\nMonday=0\r\n") << false;
    QTest::newRow("unticking Sun") << FormId::Sunday << "sunday"
                                   << QByteArray("[Check control]\r\nsunday=1\r\n") << true;
    QTest::newRow("ticking the daily shutdown, no file yet")
        << FormId::ShutdownBox << "Whether to perform shutdown time" << QByteArray() << false;
}

// A full disk: the write fails, the user is told, and the box shows what is stored.
void TestViewSettings::failedSettingWrite()
{
    QFETCH(FormId, id);
    QFETCH(QString, key);
    QFETCH(QByteArray, stored);
    QFETCH(bool, inForce);
    ViewFixture f;
    if (!stored.isEmpty())
        f.write(kCheckFile, stored);
    f.start();
    EnableGroup(f);
    auto* box = f.control<QCheckBox>(id);
    QCOMPARE(box->isChecked(), inForce);
    {
        FileSizeLimit full;
        Click(box);
    }
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.contains(kCheckFile));
    QCOMPARE(box->isChecked(), inForce);
    QCOMPARE(f.read(kCheckFile), stored);
    QCOMPARE(ReadCheckControl(key), inForce);
}

void TestViewSettings::addHoliday_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("file");
    QTest::newRow("Yes twice: sorted box and file")
        << QList<Answer>{Answer::Yes, Answer::Yes} << QStringList{"2026-01-01", "2026-12-25"}
        << QStringList{"[Holiday]", "Date0=2026-01-01", "Date1=2026-12-25", "[The number of date]",
                       "quantity=2"};
    QTest::newRow("No leaves box and file as they were")
        << QList<Answer>{Answer::No, Answer::No} << QStringList{} << QStringList{};
    QTest::newRow("Yes then No") << QList<Answer>{Answer::Yes, Answer::No} << QStringList{"2026-12-25"}
                                 << QStringList{"[Holiday]", "Date0=2026-12-25", "[The number of date]",
                                                "quantity=1"};
}

void TestViewSettings::addHoliday()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, file);
    ViewFixture f;
    f.start();
    EnableGroup(f);
    f.messages.answers = answers;
    const QDate dates[] = {QDate(2026, 12, 25), QDate(2026, 1, 1)};
    for (const QDate& d : dates) {
        f.control<QDateEdit>(FormId::HolidayDate)->setDate(d);
        Click(f.view->Control(FormId::AddHoliday));
    }
    QCOMPARE(f.messages.shown.size(), 2);
    const auto& asked = f.messages.shown[0];
    QVERIFY(asked.question);
    QCOMPARE(asked.caption, kAddCaption);
    QCOMPARE(asked.text, QStringLiteral("Do you really want to add2026-12-25this date?"));
    QCOMPARE(asked.icon, Icon::Question);
    QCOMPARE(f.messages.shown[1].text, QStringLiteral("Do you really want to add2026-01-01this date?"));
    QCOMPARE(Lines(f.control<QListWidget>(FormId::HolidayList)), lines);
    QCOMPARE(IniLines(f.read(QStringLiteral("date.ini"))), file);
    QCOMPARE(f.holidays.Dates(), lines);
}

void TestViewSettings::deleteHoliday_data()
{
    QTest::addColumn<int>("selected"); // -1: nothing selected
    QTest::addColumn<QStringList>("file");
    QTest::newRow("first line") << 0
                                << QStringList{"[Holiday]", "Date0=2026-12-25", "[The number of date]",
                                               "quantity=1"};
    QTest::newRow("nothing selected rewrites the same")
        << -1
        << QStringList{"[Holiday]", "Date0=2026-01-01", "Date1=2026-12-25", "[The number of date]",
                       "quantity=2"};
}

void TestViewSettings::deleteHoliday()
{
    QFETCH(int, selected);
    QFETCH(QStringList, file);
    ViewFixture f;
    f.write(QStringLiteral("date.ini"),
            "[Holiday]\r\nDate0=2026-12-25\r\nDate1=2026-01-01\r\n[The number of date]\r\nquantity=2\r\n");
    f.start();
    auto* box = f.control<QListWidget>(FormId::HolidayList);
    QCOMPARE(Lines(box), (QStringList{"2026-01-01", "2026-12-25"}));
    EnableGroup(f);
    if (selected >= 0)
        box->setCurrentRow(selected);
    Click(f.view->Control(FormId::DeleteHoliday));
    QVERIFY2(f.messages.shown.isEmpty(), "deleting does not ask");
    QCOMPARE(IniLines(f.read(QStringLiteral("date.ini"))), file);
    QCOMPARE(f.holidays.Contains(QStringLiteral("2026-01-01")), selected < 0);

    // Deleting the last date leaves only the count.
    while (box->count() > 0) {
        box->setCurrentRow(0);
        Click(f.view->Control(FormId::DeleteHoliday));
    }
    QCOMPARE(IniLines(f.read(QStringLiteral("date.ini"))),
             (QStringList{"[The number of date]", "quantity=0"}));
    QVERIFY(!f.holidays.Contains(QStringLiteral("2026-12-25")));
}

void TestViewSettings::failedHolidayWrite()
{
    ViewFixture f;
    f.start();
    EnableGroup(f);
    f.blockWrites(QStringLiteral("date.ini"));
    f.messages.answers = {Answer::Yes};
    Click(f.view->Control(FormId::AddHoliday));
    QCOMPARE(f.messages.shown.size(), 2);
    QVERIFY(!f.messages.shown[1].question);
    QVERIFY(f.messages.shown[1].text.contains(QStringLiteral("date.ini")));
    QVERIFY2(f.control<QListWidget>(FormId::HolidayList)->count() == 0,
             "the box keeps showing the dates in force");
    QVERIFY(f.holidays.Dates().isEmpty());
}

void TestViewSettings::shutdownTimeAtStart_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QTime>("shown");
    QTest::newRow("stored time") << QByteArray("[Timer time setting]\r\nShutdown time=06:15:30\r\n")
                                 << QTime(6, 15, 30);
    QTest::newRow("none stored: midnight") << QByteArray() << QTime(0, 0);
    QTest::newRow("fields without their zeros, as the Windows original read them")
        << QByteArray("[Timer time setting]\r\nShutdown time=7:5:0\r\n") << QTime(7, 5, 0);
    QTest::newRow("hours and minutes only")
        << QByteArray("[Timer time setting]\r\nShutdown time=17:30\r\n") << QTime(17, 30, 0);
    QTest::newRow("blanks around the numbers")
        << QByteArray("[Timer time setting]\r\nShutdown time= 6: 15 :30\r\n") << QTime(6, 15, 0);
}

void TestViewSettings::shutdownTimeAtStart()
{
    QFETCH(QByteArray, file);
    QFETCH(QTime, shown);
    ViewFixture f;
    if (!file.isEmpty())
        f.write(QStringLiteral("Timer time setting.ini"), file);
    f.start();
    QCOMPARE(f.control<QTimeEdit>(FormId::ShutdownTime)->time(), shown);
    // The scheduler compares the text as stored.
    const QString stored = QString::fromLatin1(file).section(u'=', 1).trimmed();
    QCOMPARE(f.settings.ShutdownTime(), stored);
}

void TestViewSettings::setShutdownTime()
{
    ViewFixture f;
    f.start();
    f.control<QTimeEdit>(FormId::ShutdownTime)->setTime(QTime(17, 30, 0));
    Click(f.view->Control(FormId::SaveShutdown));
    QCOMPARE(IniLines(f.read(QStringLiteral("Timer time setting.ini"))),
             (QStringList{"[Timer time setting]", "Shutdown time=17:30:00"}));
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.messages.shown[0].text, QStringLiteral("The shutdown time has been set."));
    QVERIFY(!f.messages.shown[0].question);
    QCOMPARE(f.settings.ShutdownTime(), QStringLiteral("17:30:00"));
}

void TestViewSettings::failedShutdownWrite_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QTime>("inForce");
    QTest::newRow("a time as the picker writes it") << QByteArray("06:00:00") << QTime(6, 0, 0);
    QTest::newRow("a time written short, read as at start-up") << QByteArray("7:5:0") << QTime(7, 5, 0);
}

void TestViewSettings::failedShutdownWrite()
{
    QFETCH(QByteArray, stored);
    QFETCH(QTime, inForce);
    ViewFixture f;
    f.write(QStringLiteral("Timer time setting.ini"),
            "[Timer time setting]\r\nShutdown time=" + stored + "\r\n");
    f.start();
    QVERIFY(QFile::remove(f.folder.filePath(QStringLiteral("Timer time setting.ini"))));
    f.blockWrites(QStringLiteral("Timer time setting.ini"));
    f.control<QTimeEdit>(FormId::ShutdownTime)->setTime(QTime(17, 30, 0));
    Click(f.view->Control(FormId::SaveShutdown));
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown[0].text.contains(QStringLiteral("Timer time setting.ini")));
    QVERIFY(f.messages.shown[0].text != QStringLiteral("The shutdown time has been set."));
    QCOMPARE(f.settings.ShutdownTime(), QString::fromLatin1(stored));
    QCOMPARE(f.control<QTimeEdit>(FormId::ShutdownTime)->time(),
             inForce); // the picker shows the time in force
}

void TestViewSettings::volumeAtStart_data()
{
    QTest::addColumn<int>("mixer");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("percent"); // under the number: what the sound server makes of it
    QTest::newRow("read volume") << 30000 << 30000 << "30000"
                                 << "(46 %)";
    QTest::newRow("silent") << 0 << 0 << "0"
                            << "(0 %)";
    QTest::newRow("no mixer") << -1 << 0 << "no mixer"
                              << "";
}

void TestViewSettings::volumeAtStart()
{
    QFETCH(int, mixer);
    QFETCH(int, position);
    QFETCH(QString, label);
    ViewFixture f;
    f.mixer.present = mixer >= 0;
    f.mixer.value = std::uint32_t(qMax(mixer, 0));
    f.start();
    auto* slider = f.control<QSlider>(FormId::VolumeSlider);
    QCOMPARE(slider->minimum(), 0);
    QCOMPARE(slider->maximum(), 65535);
    QTRY_COMPARE(f.control<QLabel>(FormId::VolumeLabel)->text(), label); // read once the window is up
    QFETCH(QString, percent);
    QCOMPARE(f.control<QLabel>(FormId::VolumePercent)->text(), percent);
    QCOMPARE(slider->value(), position);
    QVERIFY2(f.mixer.sets.isEmpty(), "reading the volume at start sets nothing");
}

void TestViewSettings::volumeReadLateIsShown()
{
    // The sound server answers after the window's first look (its calls run on a worker).
    ViewFixture f;
    f.mixer.present = false;
    f.start();
    QTRY_COMPARE(f.control<QLabel>(FormId::VolumeLabel)->text(), QStringLiteral("no mixer"));
    QVERIFY(f.mixer.announce);
    f.mixer.present = true;
    f.mixer.value = 25000;
    f.mixer.announce(25000);
    QCOMPARE(f.control<QLabel>(FormId::VolumeLabel)->text(), QStringLiteral("25000"));
    QCOMPARE(f.control<QSlider>(FormId::VolumeSlider)->value(), 25000);
}

void TestViewSettings::volumeSlider()
{
    ViewFixture f;
    f.mixer.value = 0;
    f.start();
    auto* slider = f.control<QSlider>(FormId::VolumeSlider);
    slider->setFocus();
    QTest::keyClick(slider, Qt::Key_End);
    QCOMPARE(f.control<QLabel>(FormId::VolumeLabel)->text(), QStringLiteral("65535"));
    slider->setSliderDown(true); // dragging: every position counts
    slider->setSliderPosition(1200);
    slider->setSliderPosition(1300);
    slider->setSliderDown(false);
    QCOMPARE(f.mixer.sets, (QList<std::uint32_t>{65535, 1200, 1300}));
    QCOMPARE(f.control<QLabel>(FormId::VolumeLabel)->text(), QStringLiteral("1300"));
    QCOMPARE(f.control<QLabel>(FormId::VolumePercent)->text(), QStringLiteral("(2 %)"));

    // Moving it from code (a task start) notifies nobody.
    f.view->PlayArea().ShowVolume(30000);
    QCOMPARE(slider->value(), 30000);
    QCOMPARE(f.control<QLabel>(FormId::VolumeLabel)->text(), QStringLiteral("30000"));
    QCOMPARE(f.mixer.sets.size(), qsizetype(3));
}

QTEST_MAIN(TestViewSettings)
#include "TestViewSettings.moc"
