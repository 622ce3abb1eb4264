#include "FrameFixture.h"
#include "app/Commands.h"
#include "app/ManagedMode.h"
#include "app/StatusNotes.h"
#include "controls/TaskListWidget.h"
#include "view/FormLayout.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QToolBar>
#include <QtTest>

namespace {

const QByteArray kTable = "[FileInfo0]\r\nName=bell\r\nTime=10:00:00\r\nDuration=10:00:05\r\nType=30000\r\n"
                          "Device=Every day\r\nRecurrence=Sequential play\r\nNotes=\r\n";

// Pixels of clear colour (not grey): what a picture or caption that is switched off has none of.
int ColouredPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += QColor(image.pixel(x, y)).hsvSaturation() > 120 ? 1 : 0;
    return n;
}

int RedPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            n += c.red() > 150 && c.green() < 90 && c.blue() < 90 ? 1 : 0;
        }
    return n;
}

struct Fixture {
    explicit Fixture(bool managed)
    {
        frame.view.write(QStringLiteral("song.ini"), kTable);
        if (managed)
            frame.view.write(QLatin1String(ManagedMode::kFileName), {});
        frame.start();
        frame.frame.show();
        mode = std::make_unique<ManagedMode>(frame.view.folder.path(), frame.frame, *frame.view.view, notes);
    }
    template <typename T> T* control(FormId id) { return qobject_cast<T*>(frame.view.view->Control(id)); }
    // Whatever modal window the action opens is noted and closed, so that the test goes on.
    QString OpenedBy(const std::function<void()>& act)
    {
        QString opened;
        QTimer::singleShot(0, [&opened] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened = modal->windowTitle();
                modal->close();
            }
        });
        act();
        QCoreApplication::processEvents();
        return opened;
    }
    void DoubleClickFirstRow()
    {
        auto* list = control<TaskListWidget>(FormId::TaskList);
        const QPoint at = list->visualRect(list->model()->index(0, 1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    FrameFixture frame;
    QLabel pane{QStringLiteral("Ready")};
    StatusNotes notes{pane};
    std::unique_ptr<ManagedMode> mode;
};

} // namespace

class TestManagedMode : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aManagedScheduleCannotBeEditedHere()
    {
        Fixture f(true);
        QVERIFY(f.mode->IsManaged());
        QCOMPARE(f.pane.text(), QStringLiteral("This bell computer's schedule is managed centrally"));
        // The mouse on the form's buttons and the table, the keyboard in the menu: nothing opens.
        QCOMPARE(
            f.OpenedBy([&f] { QTest::mouseClick(f.control<QPushButton>(FormId::AddTask), Qt::LeftButton); }),
            QString());
        QCOMPARE(f.OpenedBy([&f] { f.DoubleClickFirstRow(); }), QString());
        for (int id : {Command::AddTask, Command::ModifyTask, Command::DeleteTask, Command::Import,
                       Command::ImportHolidays, Command::DaySchedules})
            QVERIFY2(!f.frame.frame.Action(id)->isEnabled(), qPrintable(QString::number(id)));
        for (FormId id : {FormId::ShutdownBox, FormId::AddHoliday, FormId::DeleteHoliday, FormId::Monday})
            QVERIFY(!f.frame.view.view->Control(id)->isEnabled());
        // What rings and what is heard stays in the user's hands.
        QVERIFY(f.control<QPushButton>(FormId::StopPlaying)->isEnabled());
        QVERIFY(f.control<QSlider>(FormId::VolumeSlider)->isEnabled());
        QVERIFY(f.frame.frame.Action(Command::TodaySchedule)->isEnabled());
        QVERIFY(f.frame.frame.Action(Command::Backup)->isEnabled());
    }

    // What is off looks off: the toolbar's editing buttons grey, the holiday box's red caption too.
    void whatIsOffLooksOff_data()
    {
        QTest::addColumn<bool>("managed");
        QTest::newRow("managed") << true;
        QTest::newRow("edited here") << false;
    }
    void whatIsOffLooksOff()
    {
        QFETCH(bool, managed);
        Fixture f(managed);
        QVERIFY(QTest::qWaitForWindowExposed(&f.frame.frame));
        auto* toolBar = f.frame.frame.findChild<QToolBar*>();
        QVERIFY(toolBar);
        for (int id : {Command::AddTask, Command::ModifyTask, Command::DeleteTask}) {
            QWidget* button = toolBar->widgetForAction(f.frame.frame.Action(id));
            QVERIFY(button);
            QCOMPARE(ColouredPixels(button->grab().toImage()) > 0, !managed);
        }
        const QImage caption = f.frame.view.view->Control(FormId::HolidayCheck)->grab().toImage();
        QCOMPARE(RedPixels(caption) > 0, !managed);
    }

    void theMarkFollowsTheFolder()
    {
        Fixture f(false);
        QVERIFY(!f.mode->IsManaged());
        QCOMPARE(f.pane.text(), QStringLiteral("Ready"));
        const QString opened = f.OpenedBy([&f] { f.DoubleClickFirstRow(); });
        QVERIFY2(!opened.isEmpty(), "the double-click opened no Modify dialog");

        f.frame.view.write(QLatin1String(ManagedMode::kFileName), {});
        QTRY_VERIFY(f.mode->IsManaged());
        QVERIFY(!f.control<QPushButton>(FormId::ModifyTask)->isEnabled());
        QVERIFY(QFile::remove(f.frame.view.folder.filePath(QLatin1String(ManagedMode::kFileName))));
        QTRY_VERIFY(!f.mode->IsManaged());
        QVERIFY(f.control<QPushButton>(FormId::ModifyTask)->isEnabled());
        QCOMPARE(f.pane.text(), QStringLiteral("Ready"));
    }

    void notesShareThePane()
    {
        QLabel pane(QStringLiteral("Ready"));
        StatusNotes notes(pane);
        notes.Set("managed", "Managed");
        notes.Set("clock", "Clock");
        QCOMPARE(pane.text(), QStringLiteral("Clock - Managed"));
        notes.Set("managed", {});
        QCOMPARE(pane.text(), QStringLiteral("Clock"));
        notes.Set("clock", {});
        QCOMPARE(pane.text(), QStringLiteral("Ready"));
    }
};

QTEST_MAIN(TestManagedMode)
#include "TestManagedMode.moc"
