#include "DialogDriver.h"
#include "EditingFixture.h"
#include "FakeTaskTable.h"
#include "controls/ScheduleChoice.h"
#include "editing/DaySchedulesDialog.h"
#include "editing/ModifyTaskDialog.h"
#include "editing/ScheduleEdits.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

TaskRecord ScheduledTask(const QString& name, const QString& schedule = {})
{
    TaskRecord task{name, "08:00:00", "08:00:10", "30000", "Every day", "Sequential play", "", "", schedule};
    return task;
}

template <typename W> W* Find(QWidget& dialog, const char* name)
{
    auto* w = dialog.findChild<W*>(QString::fromLatin1(name));
    Q_ASSERT(w);
    return w;
}

void Press(QWidget& dialog, const char* name)
{
    QTest::mouseClick(Find<QPushButton>(dialog, name), Qt::LeftButton);
}

// Replaces the text of a line edit or a date edit as a user does: select it all, type over it.
void TypeOver(QWidget* field, const QString& text)
{
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

void ClickRow(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    Q_ASSERT(items.size() == 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.front()).center());
}

// Picks an item of a drop-down from the keyboard: focus, then the item's first letters.
void Choose(QComboBox* box, const QString& text)
{
    box->setFocus();
    QTest::keyClicks(box, text);
    Q_ASSERT(box->currentText() == text);
}

QStringList Schedules(const QList<TaskRecord>& rows)
{
    QStringList out;
    for (const TaskRecord& r : rows)
        out << r.Schedule;
    return out;
}

} // namespace

class TestDaySchedulesDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { m_folder = std::make_unique<EditingFolder>(); }
    void cleanup() { m_folder.reset(); }
    void examWeekFromTheDialogAndATaskInIt();
    void openingClickTicksNothing();
    void unlistedWeekNameIsKept();
    void renameReachesTasksAndDates();
    void deleteAsksWhenUsed_data();
    void deleteAsksWhenUsed();
    void namesRefused_data();
    void namesRefused();
    void monthShowsAndPicksTheEntries();
    void fitsASmallScreen();

private:
    std::unique_ptr<EditingFolder> m_folder;
    FakeMessageBoxes m_messages;
    TaskStore m_tasks;
};

void TestDaySchedulesDialog::examWeekFromTheDialogAndATaskInIt()
{
    m_folder->seed({ScheduledTask("Bell"), ScheduledTask("Exam bell")});
    const QByteArray seeded = *m_folder->bytes("song.ini");
    {
        DaySchedulesDialog dialog(LoadScheduleCalendar(), ReadAllRows(), m_tasks, m_messages);
        dialog.show();
        TypeOver(Find<QLineEdit>(dialog, "scheduleName"), "Exam");
        Press(dialog, "addSchedule");
        Choose(Find<QComboBox>(dialog, "dateSchedule"), "Exam");
        TypeOver(Find<QDateEdit>(dialog, "from"), "2027-06-14");
        QTest::mouseClick(Find<QCheckBox>(dialog, "isRange"), Qt::LeftButton, {}, QPoint(4, 4));
        TypeOver(Find<QDateEdit>(dialog, "to"), "2027-06-18");
        Press(dialog, "addDate");
        QCOMPARE(Find<QListWidget>(dialog, "dates")->item(0)->text(),
                 QStringLiteral("2027-06-14 to 2027-06-18: Exam"));
        QTest::keyClick(&dialog, Qt::Key_Return); // OK
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(m_messages.shown.size(), 0);
    QCOMPARE(*m_folder->bytes("schedules.ini"),
             QByteArray("[Names]\r\nName0=Exam\r\n[Dates]\r\n2027-06-14..2027-06-18=Exam\r\n"));
    QCOMPARE(*m_folder->bytes("song.ini"), seeded); // no task changed

    // Modify "Exam bell": tick Exam and untick Normal in its Schedules.
    FakeTaskTable table;
    table.RefillAll();
    table.Click(1);
    FakeFilePickers pickers;
    FakeClock clock;
    ModifyTaskDialog modify(ReadAllRows().value(1), 1, table, m_messages, pickers, clock);
    modify.OfferSchedules(LoadScheduleCalendar().names);
    modify.show();
    auto* choice = Find<ScheduleChoice>(modify, "schedules");
    QTest::mouseClick(choice, Qt::LeftButton);
    QAbstractItemView* list = choice->view();
    QTRY_VERIFY(list->isVisible());
    for (int row : {1, 0})
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(choice->model()->index(row, 0)).center());
    QVERIFY(list->isVisible()); // ticking keeps the list open
    QTest::keyClick(list, Qt::Key_Escape);
    QCOMPARE(choice->Ticked(), QStringList{"Exam"});
    Click(modify, TaskDialogId::Ok);
    QCOMPARE(Schedules(ReadAllRows()), (QStringList{"", "Exam"}));
    QVERIFY(m_folder->bytes("song.ini")->contains("Name=Exam bell\r\n"));
    QVERIFY(m_folder->bytes("song.ini")->endsWith("Notes=\r\nSchedule=Exam\r\n"));
}

void TestDaySchedulesDialog::openingClickTicksNothing()
{
    ScheduleChoice choice;
    choice.Offer({"Normal", "Exam"}, {"Normal"});
    choice.show();
    QVERIFY(QTest::qWaitForWindowExposed(&choice));
    // A real pointer releases the opening click over the list that opened under it.
    QTest::mousePress(&choice, Qt::LeftButton);
    QAbstractItemView* list = choice.view();
    QTRY_VERIFY(list->isVisible());
    const QPoint onNormal = list->visualRect(choice.model()->index(0, 0)).center();
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, onNormal);
    QCOMPARE(choice.Ticked(), QStringList{"Normal"});
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(choice.model()->index(1, 0)).center());
    QCOMPARE(choice.Ticked(), (QStringList{"Normal", "Exam"}));
}

// A hand-edited [Week] may name a schedule that [Names] does not list: OK without touching that day
// writes it back as it was, not as Normal.
void TestDaySchedulesDialog::unlistedWeekNameIsKept()
{
    const QByteArray stored = "[Names]\r\nName0=Exam\r\n[Week]\r\nMonday=Assembly\r\nTuesday=Exam\r\n";
    {
        QFile file(m_folder->path("schedules.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(stored);
    }
    {
        DaySchedulesDialog dialog(LoadScheduleCalendar(), ReadAllRows(), m_tasks, m_messages);
        dialog.show();
        auto* monday = Find<QComboBox>(dialog, "week0");
        QCOMPARE(monday->currentText(), QStringLiteral("Assembly (not a listed schedule)"));
        // Another day changed; Monday left alone.
        Choose(Find<QComboBox>(dialog, "week2"), "Exam");
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(*m_folder->bytes("schedules.ini"),
             QByteArray("[Names]\r\nName0=Exam\r\n[Week]\r\nMonday=Assembly\r\nTuesday=Exam\r\n"
                        "Wednesday=Exam\r\n"));
}

void TestDaySchedulesDialog::renameReachesTasksAndDates()
{
    m_folder->seed({ScheduledTask("Bell", "Normal,Exam"), ScheduledTask("Other")});
    ScheduleCalendar calendar;
    calendar.names = {"Exam"};
    calendar.week[4] = "exam";
    calendar.dates = {ParseDatedSchedule("2027-06-14..2027-06-18", "Exam")};
    QVERIFY(SaveScheduleCalendar(calendar));
    {
        DaySchedulesDialog dialog(LoadScheduleCalendar(), ReadAllRows(), m_tasks, m_messages);
        dialog.show();
        ClickRow(Find<QListWidget>(dialog, "schedules"), "Exam");
        TypeOver(Find<QLineEdit>(dialog, "scheduleName"), "Orals");
        Press(dialog, "renameSchedule");
        QTest::keyClick(&dialog, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(dialog.TasksChanged());
    }
    QCOMPARE(Schedules(ReadAllRows()), (QStringList{"Normal,Orals", ""}));
    QCOMPARE(*m_folder->bytes("schedules.ini"),
             QByteArray("[Names]\r\nName0=Orals\r\n[Week]\r\nFriday=Orals\r\n"
                        "[Dates]\r\n2027-06-14..2027-06-18=Orals\r\n"));
}

void TestDaySchedulesDialog::deleteAsksWhenUsed_data()
{
    QTest::addColumn<QString>("taskSchedule");
    QTest::addColumn<bool>("agree");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("taskAfter");
    QTest::addColumn<QByteArray>("fileAfter");
    const QByteArray kept = "[Names]\r\nName0=Exam\r\nName1=Spare\r\n[Dates]\r\n2027-06-14=Exam\r\n";
    QTest::newRow("used, not agreed: nothing changes") << "Exam" << false << true << "Exam" << kept;
    QTest::newRow("used, agreed: its task goes to Normal, its date goes")
        << "Exam" << true << true << "" << QByteArray("[Names]\r\nName0=Spare\r\n");
    QTest::newRow("a task of two schedules keeps the other")
        << "Exam,Spare" << true << true << "Spare" << QByteArray("[Names]\r\nName0=Spare\r\n");
}

void TestDaySchedulesDialog::deleteAsksWhenUsed()
{
    QFETCH(QString, taskSchedule);
    QFETCH(bool, agree);
    QFETCH(bool, asked);
    QFETCH(QString, taskAfter);
    QFETCH(QByteArray, fileAfter);
    m_folder->seed({ScheduledTask("Bell", taskSchedule)});
    ScheduleCalendar calendar;
    calendar.names = {"Exam", "Spare"};
    calendar.dates = {ParseDatedSchedule("2027-06-14", "Exam")};
    QVERIFY(SaveScheduleCalendar(calendar));
    m_messages = FakeMessageBoxes{};
    m_messages.answers = {agree ? MessageBoxes::Answer::Yes : MessageBoxes::Answer::No};
    {
        DaySchedulesDialog dialog(LoadScheduleCalendar(), ReadAllRows(), m_tasks, m_messages);
        dialog.show();
        ClickRow(Find<QListWidget>(dialog, "schedules"), "Exam");
        Press(dialog, "deleteSchedule");
        QTest::keyClick(&dialog, Qt::Key_Return);
    }
    QCOMPARE(m_messages.shown.size(), asked ? 1 : 0);
    if (asked) {
        QVERIFY(m_messages.shown[0].question);
        QVERIFY2(m_messages.shown[0].text.startsWith(
                     "\"Exam\" is used by 1 task(s) and 1 weekday or dated entry(s)."),
                 qPrintable(m_messages.shown[0].text));
    }
    QCOMPARE(ReadAllRows().value(0).Schedule, taskAfter);
    QCOMPARE(*m_folder->bytes("schedules.ini"), fileAfter);
}

void TestDaySchedulesDialog::namesRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "  "
                           << "Please type a name for the schedule.";
    QTest::newRow("the built-in one") << "normal"
                                      << "There is already a schedule named \"normal\".";
    QTest::newRow("taken in another case") << "EXAM"
                                           << "There is already a schedule named \"EXAM\".";
    QTest::newRow("a comma")
        << "Exam, day 2"
        << "A schedule's name cannot hold a comma: tasks list their schedules separated by commas.";
}

void TestDaySchedulesDialog::namesRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    ScheduleCalendar calendar;
    calendar.names = {"Exam"};
    m_messages = FakeMessageBoxes{};
    DaySchedulesDialog dialog(calendar, {}, m_tasks, m_messages);
    dialog.show();
    TypeOver(Find<QLineEdit>(dialog, "scheduleName"), name);
    Press(dialog, "addSchedule");
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].text, message);
    QCOMPARE(Find<QListWidget>(dialog, "schedules")->count(), 2); // Normal and Exam
}

// Each date is drawn in its schedule's colour; a click on a date picks the entry that decides it,
// or offers to add one.
void TestDaySchedulesDialog::monthShowsAndPicksTheEntries()
{
    ScheduleCalendar calendar;
    calendar.names = {"Exam", "Half day"};
    calendar.dates = {ParseDatedSchedule("2027-06-14..2027-06-18", "Exam"),
                      ParseDatedSchedule("2027-06-16", "Half day")};
    DaySchedulesDialog dialog(calendar, {}, m_tasks, m_messages);
    dialog.show();
    auto* month = Find<QCalendarWidget>(dialog, "month");
    month->setCurrentPage(2027, 6);
    const QColor exam = month->dateTextFormat(QDate(2027, 6, 14)).background().color();
    QVERIFY(exam.isValid() && exam != Qt::black);
    QCOMPARE(month->dateTextFormat(QDate(2027, 6, 18)).background().color(), exam);
    QVERIFY(month->dateTextFormat(QDate(2027, 6, 16)).background().color() != exam);
    QCOMPARE(month->dateTextFormat(QDate(2027, 6, 19)).background().style(), Qt::NoBrush);

    auto* view = month->findChild<QTableView*>();
    const auto clickDay = [&](int day) {
        // The page's first row that holds the 1st: rows below the header hold the weeks.
        for (int row = 1; row < view->model()->rowCount(); ++row)
            for (int col = 0; col < view->model()->columnCount(); ++col) {
                const QModelIndex index = view->model()->index(row, col);
                if (index.data().toInt() == day && !(row == 1 && day > 7) && !(row >= 5 && day < 15)) {
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
                    return;
                }
            }
        QFAIL("no such day on the page");
    };
    auto* dates = Find<QListWidget>(dialog, "dates");
    clickDay(16);
    QCOMPARE(dates->currentRow(), 1);
    clickDay(15);
    QCOMPARE(dates->currentRow(), 0);
    QCOMPARE(Find<QComboBox>(dialog, "dateSchedule")->currentText(), QStringLiteral("Exam"));
    clickDay(22);
    QCOMPARE(dates->currentRow(), -1);
    QCOMPARE(Find<QDateEdit>(dialog, "from")->date(), QDate(2027, 6, 22));
    QCOMPARE(Find<QLabel>(dialog, "dateHint")->text(),
             QStringLiteral(
                 "No entry covers 2027-06-22 (it runs Normal). Choose a schedule and press \"Add date\" to "
                 "give it one."));
}

// A bell computer's screen may be 1024×768: the whole dialog, week B's row shown, fits on it
// (less the window's frame), so that Sunday, the month's last column and Cancel are reachable.
void TestDaySchedulesDialog::fitsASmallScreen()
{
    ScheduleCalendar calendar;
    calendar.names = {"Exam", "Late start"};
    calendar.week[2] = "Late start";
    calendar.rotation = true;
    calendar.anchor = "2027-01-04";
    calendar.weekB = calendar.week;
    DaySchedulesDialog dialog(calendar, {}, m_tasks, m_messages);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QSize least = dialog.minimumSizeHint().expandedTo(dialog.minimumSize());
    QVERIFY2(least.width() <= 1000 && least.height() <= 720,
             qPrintable(QStringLiteral("needs %1×%2").arg(least.width()).arg(least.height())));
}

QTEST_MAIN(TestDaySchedulesDialog)
#include "TestDaySchedulesDialog.moc"
