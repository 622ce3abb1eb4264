#include "view/CalendarPreviewDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QtTest>

namespace {

using Kind = CalendarChoice::Kind;
const QDate kToday(2026, 12, 23);

CalendarEvent Event(const QString& summary, const QDate& first, int days, const QStringList& categories = {})
{
    CalendarEvent e{summary + QStringLiteral("@test"), summary, categories, {}};
    for (int i = 0; i < days; ++i)
        e.days.append(first.addDays(i));
    return e;
}

struct Preview {
    explicit Preview(const CalendarPreviewDialog::Contents& contents) : dialog(contents)
    {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    }
    QTableWidget* table() const { return dialog.findChild<QTableWidget*>(QStringLiteral("events")); }
    QComboBox* choice() const { return dialog.findChild<QComboBox*>(QStringLiteral("choice")); }
    QLabel* label(const char* name) const { return dialog.findChild<QLabel*>(QLatin1StringView(name)); }
    QString cell(int row, int column) const { return table()->item(row, column)->text(); }
    bool ticked(int row) const { return table()->item(row, 0)->checkState() == Qt::Checked; }
    QStringList shownEvents() const
    {
        QStringList shown;
        for (int row = 0; row < table()->rowCount(); ++row)
            if (!table()->isRowHidden(row))
                shown.append(cell(row, 0));
        return shown;
    }
    QStringList notes() const
    {
        QStringList texts;
        for (const QLabel* l : dialog.findChildren<QLabel*>())
            if (l->isVisible() && l->buddy() == nullptr)
                texts.append(l->text());
        return texts;
    }
    // A click on the row's check box, where the style draws it.
    void clickTick(int row)
    {
        QStyleOptionViewItem option;
        option.initFrom(table());
        option.rect = table()->visualItemRect(table()->item(row, 0));
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            table()->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, table());
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, box.center());
    }
    void clickRow(int row, Qt::KeyboardModifiers keys = {})
    {
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, keys,
                          table()->visualItemRect(table()->item(row, 2)).center());
    }
    void press(QDialogButtonBox::StandardButton which)
    {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }

    CalendarPreviewDialog dialog;
};

CalendarPreviewDialog::Contents School()
{
    return {{Event("Autumn break", QDate(2027, 10, 25), 5, {"School"}),
             Event("Old term", QDate(2025, 9, 1), 3, {"School"}),
             Event("Christmas", QDate(2026, 12, 23), 4, {"Public"})},
            {"Staff meeting"},
            {"Exam", "Half day"},
            {"2026-12-25"},
            kToday,
            {}};
}

} // namespace

// The preview of a calendar import: what each event gives, what it becomes, and what that means
// for today, chosen with the keyboard and the mouse before anything is saved.
class TestCalendarPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsAndDefaults();
    void tickAndChooseWithKeysAndMouse();
    void filters();
    void timedEventsNamed_data();
    void timedEventsNamed();
    void rememberedChoicesWin();
};

void TestCalendarPreview::rowsAndDefaults()
{
    Preview p(School());
    QCOMPARE(p.table()->rowCount(), 3);
    QCOMPARE(p.cell(0, 0), QStringLiteral("Autumn break"));
    QCOMPARE(p.cell(0, 1), QStringLiteral("2027-10-25"));
    QCOMPARE(p.cell(0, 2), QStringLiteral("2027-10-29"));
    QCOMPARE(p.cell(0, 3), QStringLiteral("5"));
    QCOMPARE(p.cell(0, 4), QStringLiteral("School"));
    QCOMPARE(p.cell(0, 5), QStringLiteral("Holiday"));
    QVERIFY(p.ticked(0));
    QCOMPARE(p.cell(1, 5), QStringLiteral("Skip"));
    QVERIFY(!p.ticked(1));
    QCOMPARE(
        p.notes(),
        (QStringList{"The calendar has 3 events with whole days. Choose what each becomes; nothing is saved "
                     "before OK.",
                     "1 of them lies wholly before today and starts as Skip.",
                     "Today, 2026-12-23, becomes a holiday: no bell rings for the rest of the day.",
                     "Left out, since they have a time of day: Staff meeting."}));
    QStringList offered;
    for (int i = 0; i < p.choice()->count(); ++i)
        offered.append(p.choice()->itemText(i));
    QCOMPARE(offered, (QStringList{"Holiday", "Day schedule: Exam", "Day schedule: Half day", "Skip"}));
    p.press(QDialogButtonBox::Ok);
    QCOMPARE(p.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(p.dialog.Choices(),
             (QList<CalendarChoice>{{Kind::Holiday, {}}, {Kind::Skip, {}}, {Kind::Holiday, {}}}));
}

void TestCalendarPreview::tickAndChooseWithKeysAndMouse()
{
    Preview p(School());
    // Space on the current row unticks Christmas: today stays a school day.
    p.clickRow(2);
    QTest::keyClick(p.table(), Qt::Key_Space);
    QVERIFY(!p.ticked(2));
    QCOMPARE(p.cell(2, 5), QStringLiteral("Skip"));
    QVERIFY(!p.label("today")->isVisible());
    // Ticking it with the mouse gives its choice back.
    p.clickTick(2);
    QVERIFY(p.ticked(2));
    QCOMPARE(p.cell(2, 5), QStringLiteral("Holiday"));
    QVERIFY(p.label("today")->isVisible());

    // Two rows selected, the choice box set from the keyboard: both go to the Exam schedule.
    p.clickRow(0);
    p.clickRow(2, Qt::ControlModifier);
    p.choice()->setFocus();
    QTest::keyClick(p.choice(), Qt::Key_Down);
    QCOMPARE(p.cell(0, 5), QStringLiteral("Day schedule: Exam"));
    QCOMPARE(p.cell(2, 5), QStringLiteral("Day schedule: Exam"));
    QCOMPARE(p.cell(1, 5), QStringLiteral("Skip"));
    QCOMPARE(p.label("today")->text(),
             QStringLiteral("Today, 2026-12-23, becomes a day of the schedule Exam."));
    // Skip from the box unticks; ticking again gives the schedule back, not a holiday.
    QTest::keyClick(p.choice(), Qt::Key_End);
    QVERIFY(!p.ticked(0) && !p.ticked(2));
    p.clickTick(0);
    QCOMPARE(p.cell(0, 5), QStringLiteral("Day schedule: Exam"));

    p.press(QDialogButtonBox::Cancel);
    QCOMPARE(p.dialog.result(), int(QDialog::Rejected));
}

void TestCalendarPreview::filters()
{
    Preview p(School());
    QLineEdit* filter = p.dialog.findChild<QLineEdit*>(QStringLiteral("filter"));
    QTest::keyClicks(filter, QStringLiteral("BREAK"));
    QCOMPARE(p.shownEvents(), QStringList{"Autumn break"});
    filter->clear();
    QCOMPARE(p.shownEvents().size(), 3);

    QComboBox* category = p.dialog.findChild<QComboBox*>(QStringLiteral("category"));
    category->setFocus();
    QTest::keyClick(category, Qt::Key_Down); // "Public", before "School"
    QCOMPARE(p.shownEvents(), QStringList{"Christmas"});
    QTest::keyClick(category, Qt::Key_Down);
    QCOMPARE(p.shownEvents(), (QStringList{"Autumn break", "Old term"}));

    // A choice reaches only the selected events the filter shows.
    p.table()->setFocus();
    QTest::keyClick(p.table(), Qt::Key_A, Qt::ControlModifier);
    p.choice()->setFocus();
    QTest::keyClick(p.choice(), Qt::Key_End);
    QCOMPARE(p.dialog.Choices(),
             (QList<CalendarChoice>{{Kind::Skip, {}}, {Kind::Skip, {}}, {Kind::Holiday, {}}}));
}

void TestCalendarPreview::timedEventsNamed_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("note");
    QTest::newRow("ten are all named") << 10
                                       << "Left out, since they have a time of day: M1, M2, M3, M4, M5, M6, "
                                          "M7, M8, M9, M10.";
    QTest::newRow("past ten, a count")
        << 12
        << "Left out, since they have a time of day: M1, M2, M3, M4, M5, M6, M7, M8, M9, M10 and 2 more.";
}

void TestCalendarPreview::timedEventsNamed()
{
    QFETCH(int, count);
    QFETCH(QString, note);
    CalendarPreviewDialog::Contents contents = School();
    contents.timedEvents.clear();
    for (int i = 1; i <= count; ++i)
        contents.timedEvents.append(QStringLiteral("M%1").arg(i));
    Preview p(contents);
    QCOMPARE(p.label("timed")->text(), note);
}

// A subscription's remembered choices stand, even for an event wholly in the past.
void TestCalendarPreview::rememberedChoicesWin()
{
    CalendarPreviewDialog::Contents contents = School();
    contents.remembered = {{Kind::Skip, {}}, {Kind::Schedule, "Half day"}, {Kind::Holiday, {}}};
    Preview p(contents);
    QCOMPARE(p.cell(0, 5), QStringLiteral("Skip"));
    QCOMPARE(p.cell(1, 5), QStringLiteral("Day schedule: Half day"));
    QTest::keyClick(p.table(), Qt::Key_Return);
    QCOMPARE(p.dialog.result(), int(QDialog::Accepted));
    QCOMPARE(p.dialog.Choices(), contents.remembered);
}

QTEST_MAIN(TestCalendarPreview)
#include "TestCalendarPreview.moc"
