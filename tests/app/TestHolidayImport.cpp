#include "FrameFixture.h"
#include "app/Commands.h"
#include "store/CalendarImport.h"
#include "store/DaySchedules.h"
#include "store/Holidays.h"
#include "support/HostileCalendars.h"
#include "support/IcsText.h"
#include "view/CalendarPreviewDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using Icon = MessageBoxes::Icon;

namespace {

const auto Calendar = IcsCalendar;

QByteArray AllDay(const char* summary, const char* from, const char* to)
{
    return IcsEvent(summary, QByteArray("DTSTART;VALUE=DATE:") + from + "\nDTEND;VALUE=DATE:" + to + "\n");
}

QByteArray Timed(const char* summary, const char* at)
{
    return IcsEvent(summary, QByteArray("DTSTART:") + at + "\n");
}

QByteArray DateIni(const QStringList& dates)
{
    QByteArray text;
    if (!dates.isEmpty()) {
        text += "[Holiday]\r\n";
        for (int i = 0; i < dates.size(); ++i)
            text += "Date" + QByteArray::number(i) + "=" + dates[i].toLatin1() + "\r\n";
    }
    return text + "[The number of date]\r\nquantity=" + QByteArray::number(dates.size()) + "\r\n";
}

QStringList Lines(const QListWidget* box)
{
    QStringList lines;
    for (int i = 0; i < box->count(); ++i)
        lines.append(box->item(i)->text());
    return lines;
}

struct Fixture : FrameFixture {
    explicit Fixture(const QStringList& listed)
    {
        view.write(QStringLiteral("date.ini"), DateIni(listed));
        start();
    }
    // Writes the calendars and picks them in the file dialog, then runs the menu command.
    void pick(const QList<QByteArray>& calendars)
    {
        QStringList files;
        for (int i = 0; i < calendars.size(); ++i) {
            const QString name = QStringLiteral("cal%1.ics").arg(i);
            view.write(name, calendars[i]);
            files.append(view.folder.filePath(name));
        }
        view.pickers.nextFiles = {files};
        trigger(Command::ImportHolidays);
        finish();
    }
    // ... and answers the preview: every event a holiday, then OK.
    void import(const QList<QByteArray>& calendars)
    {
        pick(calendars);
        if (CalendarPreviewDialog* p = preview()) {
            auto* table = p->findChild<QTableWidget*>(QStringLiteral("events"));
            table->setFocus();
            QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
            auto* choice = p->findChild<QComboBox*>(QStringLiteral("choice"));
            QTest::keyClick(choice, Qt::Key_End);
            QTest::keyClick(choice, Qt::Key_Home);
            press(QDialogButtonBox::Ok);
        }
    }
    CalendarPreviewDialog* preview() const { return view.view->findChild<CalendarPreviewDialog*>(); }
    void press(QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(preview()->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }
    void finish() { QTRY_VERIFY(view.view->findChild<CalendarImport*>() == nullptr); }
    QListWidget* box() const { return view.control<QListWidget>(FormId::HolidayList); }
    QString log() const { return QString::fromUtf8(view.read(QStringLiteral("tocsin.log"))); }
};

} // namespace

// "Import holidays from a calendar file…": the whole days of the picked files join the holiday
// list in one save, the box and the scheduler see them at once, and a summary says what happened.
class TestHolidayImport : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void imports_data();
    void imports();
    void nothingNewLeavesTheFile();
    void unusableFileChangesNothing_data();
    void unusableFileChangesNothing();
    void failedSaveKeepsTheList();
    void cancelledPicker();
    void slowFileLeavesTheWindowWorking();
    void previewDecidesWhatIsSaved();
    void cancelledPreviewChangesNothing();
    void eventToDaySchedule_data();
    void eventToDaySchedule();
};

void TestHolidayImport::imports_data()
{
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QList<QByteArray>>("calendars");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("logLine");

    QStringList winter;
    for (int d = 19; d <= 31; ++d)
        winter.append(QStringLiteral("2026-12-%1").arg(d));
    winter += QStringList{"2027-01-01", "2027-01-02", "2027-01-03", "2027-01-04"};
    QTest::newRow("winter break across the year end, three listed, two timed")
        << QStringList{"2027-01-01", "2026-12-25", "2026-12-24"}
        << QList<QByteArray>{Calendar(AllDay("Winter break", "20261219", "20270105") +
                                      Timed("Concert", "20261218T180000Z") +
                                      Timed("Party", "20261218T200000"))}
        << "Added 14 dates, 3 were already listed; 2 events with a time of day were not holidays and were "
           "left "
           "out"
        << winter
        << "holidays imported from %1/cal0.ics: added 14, already listed 3, to day schedules 0, timed events "
           "left out 2";
    QTest::newRow("one of each, two files")
        << QStringList{"2026-05-01"}
        << QList<QByteArray>{Calendar(AllDay("Labour Day", "20260501", "20260502")),
                             Calendar(AllDay("Ascension", "20260514", "20260515") +
                                      Timed("Mass", "20260514T090000"))}
        << "Added 1 date, 1 was already listed; 1 event with a time of day was not a holiday and was left out"
        << QStringList{"2026-05-01", "2026-05-14"}
        << "holidays imported from %1/cal0.ics, %1/cal1.ics: added 1, already listed 1, to day schedules 0, "
           "timed events left "
           "out 1";
}

void TestHolidayImport::imports()
{
    QFETCH(QStringList, listed);
    QFETCH(QList<QByteArray>, calendars);
    QFETCH(QString, summary);
    QFETCH(QStringList, lines);
    QFETCH(QString, logLine);
    Fixture f(listed);
    f.import(calendars);

    QCOMPARE(f.view.pickers.lastCaption, QStringLiteral("Import holidays from a calendar file"));
    QCOMPARE(f.view.pickers.lastFilters.value(0), QStringLiteral("iCalendar files (*.ics)"));
    QCOMPARE(f.view.messages.shown.size(), 1);
    QCOMPARE(f.view.messages.shown[0].text, summary);
    QCOMPARE(f.view.messages.shown[0].icon, Icon::Information);
    QCOMPARE(Lines(f.box()), lines);
    QCOMPARE(f.view.read(QStringLiteral("date.ini")), DateIni(lines));
    QCOMPARE(f.view.holidays.Dates(), lines); // the scheduler skips these days from its next second on
    QVERIFY2(f.log().contains(logLine.arg(f.view.folder.path())), qPrintable(f.log()));
}

void TestHolidayImport::nothingNewLeavesTheFile()
{
    Fixture f({"2026-12-25", "2026-12-24"});
    const QString dateIni = f.view.folder.filePath(QStringLiteral("date.ini"));
    const QDateTime before = QFileInfo(dateIni).lastModified();
    f.import({Calendar(AllDay("Christmas", "20261224", "20261226"))});
    QCOMPARE(f.view.messages.shown.size(), 1);
    QCOMPARE(f.view.messages.shown[0].text, QStringLiteral("Added 0 dates, 2 were already listed"));
    QCOMPARE(f.view.read(QStringLiteral("date.ini")), DateIni({"2026-12-25", "2026-12-24"}));
    QCOMPARE(QFileInfo(dateIni).lastModified(), before);
}

void TestHolidayImport::unusableFileChangesNothing_data()
{
    QTest::addColumn<QList<QByteArray>>("calendars");
    QTest::addColumn<QString>("message");

    QTest::newRow("not a calendar")
        << QList<QByteArray>{"Holidays: 25 December\n"}
        << "%1/cal0.ics cannot be imported: it is not an iCalendar file. No holiday "
           "was added.";
    QTest::newRow("a good file, then a broken one")
        << QList<QByteArray>{Calendar(AllDay("Christmas", "20261225", "20261226")),
                             Calendar(AllDay("Bad", "20261301", "20261302"))}
        << "%1/cal1.ics cannot be imported: the event \"Bad\" has a date that does not exist. No holiday was "
           "added.";
}

void TestHolidayImport::unusableFileChangesNothing()
{
    QFETCH(QList<QByteArray>, calendars);
    QFETCH(QString, message);
    Fixture f({"2026-01-01"});
    const QByteArray before = f.view.read(QStringLiteral("date.ini"));
    f.import(calendars);
    QCOMPARE(f.view.messages.shown.size(), 1);
    QCOMPARE(f.view.messages.shown[0].text, message.arg(f.view.folder.path()));
    QCOMPARE(f.view.messages.shown[0].icon, Icon::Warning);
    QCOMPARE(f.view.read(QStringLiteral("date.ini")), before);
    QCOMPARE(Lines(f.box()), QStringList{"2026-01-01"});
    QCOMPARE(f.view.holidays.Dates(), QStringList{"2026-01-01"});
    QVERIFY(!f.log().contains(QStringLiteral("holidays imported")));
}

void TestHolidayImport::failedSaveKeepsTheList()
{
    Fixture f({});
    QFile::remove(f.view.folder.filePath(QStringLiteral("date.ini")));
    f.view.blockWrites(QStringLiteral("date.ini"));
    f.import({Calendar(AllDay("Christmas", "20261225", "20261226"))});
    QCOMPARE(f.view.messages.shown.size(), 1);
    QVERIFY2(f.view.messages.shown[0].text.contains(QStringLiteral("date.ini")),
             qPrintable(f.view.messages.shown[0].text));
    QCOMPARE(f.view.messages.shown[0].icon, Icon::Warning);
    QCOMPARE(Lines(f.box()), QStringList{});
    QCOMPARE(f.view.holidays.Dates(), QStringList{});
}

void TestHolidayImport::cancelledPicker()
{
    Fixture f({"2026-01-01"});
    f.trigger(Command::ImportHolidays);
    QVERIFY(f.view.messages.shown.isEmpty());
    QCOMPARE(Lines(f.box()), QStringList{"2026-01-01"});
}

void TestHolidayImport::slowFileLeavesTheWindowWorking()
{
    Fixture f({"2026-01-01"});
    const QByteArray before = f.view.read(QStringLiteral("date.ini"));
    // Read up to its time bound of 5 seconds.
    f.view.write(QStringLiteral("slow.ics"), HostileCalendars().last().text);
    f.view.pickers.nextFiles = {{f.view.folder.filePath(QStringLiteral("slow.ics"))}};
    f.trigger(Command::ImportHolidays);
    QVERIFY(f.view.messages.shown.isEmpty());

    // The window keeps answering: the progress shows while the file is read, and its Cancel ends it.
    QProgressDialog* progress = nullptr;
    QTRY_VERIFY((progress = f.view.view->findChild<QProgressDialog*>()) != nullptr && progress->isVisible());
    QCOMPARE(progress->labelText(), QStringLiteral("Reading the calendar…"));
    QPushButton* cancel = progress->findChild<QPushButton*>();
    QVERIFY(cancel != nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    f.finish();
    QVERIFY(f.view.messages.shown.isEmpty());
    QCOMPARE(f.view.read(QStringLiteral("date.ini")), before);
    QCOMPARE(f.view.holidays.Dates(), QStringList{"2026-01-01"});
}

// Past events start as Skip; a holiday today is said before OK; OK saves once.
void TestHolidayImport::previewDecidesWhatIsSaved()
{
    Fixture f({"2026-01-01"});
    f.pick({Calendar(AllDay("Labour Day", "20260501", "20260502") +
                     AllDay("Christmas", "20261223", "20261227") + Timed("Concert", "20261218T180000Z"))});
    QVERIFY(f.view.messages.shown.isEmpty());
    CalendarPreviewDialog* preview = f.preview();
    QVERIFY(preview != nullptr && preview->isVisible());
    QVERIFY(preview->findChild<QLabel*>(QStringLiteral("today"))->isVisible());
    f.press(QDialogButtonBox::Ok);
    QCOMPARE(f.view.messages.shown.size(), 1);
    QCOMPARE(
        f.view.messages.shown[0].text,
        QStringLiteral("Added 4 dates, 0 were already listed; 1 event with a time of day was not a holiday "
                       "and was left out"));
    const QStringList lines{"2026-01-01", "2026-12-23", "2026-12-24", "2026-12-25", "2026-12-26"};
    QCOMPARE(Lines(f.box()), lines);
    QCOMPARE(f.view.read(QStringLiteral("date.ini")), DateIni(lines));
    QCOMPARE(f.view.holidays.Dates(), lines);
}

void TestHolidayImport::cancelledPreviewChangesNothing()
{
    Fixture f({"2026-01-01"});
    const QByteArray before = f.view.read(QStringLiteral("date.ini"));
    f.pick({Calendar(AllDay("Christmas", "20261224", "20261226"))});
    f.press(QDialogButtonBox::Cancel);
    QTRY_VERIFY(f.preview() == nullptr);
    QVERIFY(f.view.messages.shown.isEmpty());
    QCOMPARE(f.view.read(QStringLiteral("date.ini")), before);
    QCOMPARE(f.view.holidays.Dates(), QStringList{"2026-01-01"});
    QVERIFY(!f.log().contains(QStringLiteral("holidays imported")));
}

// An exam week goes to the day schedule "Exam": [Dates] of schedules.ini gets its range, the
// holiday list keeps what it had, and the scheduler sees the schedule at once.
void TestHolidayImport::eventToDaySchedule_data()
{
    QTest::addColumn<QByteArray>("examEnd"); // DTEND, the day after the last one
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QByteArray>("dated");
    QTest::newRow("a week") << QByteArray("20270619")
                            << QString("Added 2 dates, 0 were already listed; 5 days go to day schedules")
                            << QByteArray("2027-06-14..2027-06-18=Exam");
    QTest::newRow("one day") << QByteArray("20270615")
                             << QString("Added 2 dates, 0 were already listed; 1 day goes to a day schedule")
                             << QByteArray("2027-06-14=Exam");
}

void TestHolidayImport::eventToDaySchedule()
{
    QFETCH(QByteArray, examEnd);
    QFETCH(QString, summary);
    QFETCH(QByteArray, dated);
    Fixture f({"2026-01-01"});
    f.view.write(QStringLiteral("schedules.ini"), "[Names]\r\nName0=Exam\r\n");
    f.view.view->Commands().ReplaceDaySchedules(LoadScheduleCalendar());
    f.pick({Calendar(AllDay("Exam week", "20270614", examEnd.constData()) +
                     AllDay("Christmas", "20261224", "20261226"))});
    auto* table = f.preview()->findChild<QTableWidget*>(QStringLiteral("events"));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                      table->visualItemRect(table->item(0, 1)).center());
    auto* choice = f.preview()->findChild<QComboBox*>(QStringLiteral("choice"));
    choice->setFocus();
    QTest::keyClick(choice, Qt::Key_Down);
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("Day schedule: Exam"));
    f.press(QDialogButtonBox::Ok);
    QCOMPARE(f.view.messages.shown.size(), 1);
    QCOMPARE(f.view.messages.shown[0].text, summary);
    QCOMPARE(f.view.read(QStringLiteral("schedules.ini")),
             "[Names]\r\nName0=Exam\r\n[Dates]\r\n" + dated + "\r\n");
    QCOMPARE(f.view.holidays.Dates(), (QStringList{"2026-01-01", "2026-12-24", "2026-12-25"}));
    QCOMPARE(f.view.view->DaySchedules().dates.size(), 1);
}

QTEST_MAIN(TestHolidayImport)
#include "TestHolidayImport.moc"
