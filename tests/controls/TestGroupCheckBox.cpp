#include "controls/GroupCheckBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Form {
    QWidget window;
    QGroupBox* frame;
    QCheckBox* weekday;      // inside the frame
    QListWidget* holidays;   // inside
    QPushButton* straddling; // across the frame's right border
    QPushButton* outside;
    GroupCheckBox* box;

    Form()
    {
        window.resize(400, 300);
        frame = new QGroupBox("Holidays", &window);
        frame->setGeometry(20, 100, 200, 100);
        weekday = new QCheckBox("Mon", &window);
        weekday->setGeometry(30, 120, 40, 15);
        holidays = new QListWidget(&window);
        holidays->setGeometry(30, 140, 100, 40);
        straddling = new QPushButton("Add", &window);
        straddling->setGeometry(200, 150, 50, 20);
        outside = new QPushButton("All", &window);
        outside->setGeometry(250, 100, 50, 20);
        box = new GroupCheckBox("Not Play Back on the Following Dates", &window);
    }
    QList<QWidget*> Inside() const { return {weekday, holidays, straddling}; }
};

} // namespace

class TestGroupCheckBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placement();
    void attachById();
    void clicks_data();
    void clicks();
};

void TestGroupCheckBox::placement()
{
    Form f;
    f.box->AttachToFrame(f.frame, false);
    const QFontMetrics metrics(f.box->font());
    QCOMPARE(f.box->geometry(),
             QRect(30, 95, metrics.horizontalAdvance(f.box->text()) + 25, metrics.height() + 2));
    QCOMPARE(f.frame->title(), QString());
    const QObjectList& order = f.window.children();
    QCOMPARE(order.indexOf(f.box), order.indexOf(f.frame) + 1);
    // Starts cleared, so the group starts disabled.
    for (QWidget* w : f.Inside())
        QVERIFY(!w->isEnabled());
    QVERIFY(f.box->isEnabled());
    QVERIFY(f.outside->isEnabled());
}

void TestGroupCheckBox::attachById()
{
    Form f;
    f.frame->setProperty("controlId", 1122);
    f.box->AttachToFrame(1122, false);
    QCOMPARE(f.box->Frame(), f.frame);
    QCOMPARE(f.box->pos(), QPoint(30, 95));
}

void TestGroupCheckBox::clicks_data()
{
    QTest::addColumn<bool>("hideWhenOff");
    QTest::newRow("enable only") << false;
    QTest::newRow("hide when off") << true;
}

void TestGroupCheckBox::clicks()
{
    QFETCH(bool, hideWhenOff);
    Form f;
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.box->setChecked(true);
    f.box->AttachToFrame(f.frame, hideWhenOff);
    for (QWidget* w : f.Inside())
        QVERIFY(w->isEnabled() && w->isVisible());

    // Whoever listens to the click sees the group already updated.
    bool enabledWhenHeard = true;
    connect(f.box, &QCheckBox::clicked, &f.window, [&] { enabledWhenHeard = f.weekday->isEnabled(); });
    QSignalSpy toggled(f.box, &QCheckBox::toggled);

    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(5, f.box->height() / 2));
    QVERIFY(!f.box->isChecked());
    QCOMPARE(toggled.size(), 1);
    QVERIFY(!enabledWhenHeard);
    for (QWidget* w : f.Inside()) {
        QVERIFY(!w->isEnabled());
        QCOMPARE(w->isVisible(), !hideWhenOff);
    }
    QCOMPARE(f.frame->isVisible(), !hideWhenOff);
    QVERIFY(f.box->isEnabled() && f.box->isVisible());
    QVERIFY(f.outside->isEnabled() && f.outside->isVisible());

    QTest::mouseClick(f.box, Qt::LeftButton, {}, QPoint(5, f.box->height() / 2));
    QVERIFY(f.box->isChecked());
    for (QWidget* w : f.Inside())
        QVERIFY(w->isEnabled() && w->isVisible());
    QVERIFY(f.frame->isVisible());
}

QTEST_MAIN(TestGroupCheckBox)
#include "TestGroupCheckBox.moc"
