// The window and the scheduler when the data folder changes under them: a sync engine or an
// editor rewrites song.ini, a backup is imported. Driven with the mouse, as a user would.
#include "../editing/DialogDriver.h"
#include "FrameFixture.h"
#include "app/Commands.h"
#include "app/DataFollower.h"
#include "controls/TaskListWidget.h"
#include "editing/ModifyTaskDialog.h"
#include "store/Playlist.h"

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList Task(const QString& name, const QString& start)
{
    return {name, start, start.left(6) + "30", "30000", "Every day", "Sequential play"};
}

const QMap<QString, QStringList> kTasks = {
    {"Alpha", Task("Alpha", "08:00:00")},
    {"Bravo", Task("Bravo", "09:00:00")},
    {"Charlie", Task("Charlie", "10:00:00")},
};

QByteArray SongOf(const QStringList& names)
{
    QList<QStringList> tasks;
    for (const QString& name : names)
        tasks.append(kTasks.value(name));
    return SongIni(tasks);
}

QStringList StoredNames()
{
    QStringList names;
    for (const TaskRecord& r : ReadAllRows())
        names << r.Name;
    return names;
}

QStringList Names(const QList<TaskRecord>& tasks)
{
    QStringList names;
    for (const TaskRecord& r : tasks)
        names << r.Name;
    return names;
}

// Another program's write, in place.
void WriteOutside(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The frame and form over Alpha, Bravo, Charlie (each with its playlist), following the folder
// on a clock the test moves.
struct Folder {
    Folder()
    {
        f.view.write("song.ini", SongOf({"Alpha", "Bravo", "Charlie"}));
        f.view.write("date.ini", "[Holiday]\r\nDate0=2026-12-25\r\n[The number of date]\r\nquantity=1\r\n");
        for (const QString& name : kTasks.keys())
            if (!WritePlaylist(name, {name + ".mp3"}))
                qFatal("cannot seed playlists");
        f.start();
        follower = std::make_unique<DataFollower>(f.view.folder.path(), *f.view.view, f.view.settings,
                                                  f.view.tasks, f.view.holidays, f.view.log, f.view.messages,
                                                  [this] { return ms; });
        follower->Start();
    }
    TaskListWidget* list() const { return f.view.control<TaskListWidget>(FormId::TaskList); }
    void clickRow(const QString& name) const
    {
        for (int row = 0; row < list()->rowCount(); ++row)
            if (list()->item(row, 0)->text() == name)
                QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                                  list()->visualRect(list()->model()->index(row, 1)).center());
    }
    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < list()->rowCount(); ++row)
            names << list()->item(row, 0)->text();
        return names;
    }
    QString highlighted() const
    {
        const QList<QTableWidgetItem*> items = list()->selectedItems();
        return items.isEmpty() ? QString() : list()->item(items.first()->row(), 0)->text();
    }
    // The watch looks now and again once the change has stood still.
    void letItStandStill()
    {
        follower->Watch().Check();
        ms += DataWatch::kStandStillMs;
        follower->Watch().Check();
    }
    void press(FormId id) const { QTest::mouseClick(f.view.control<QPushButton>(id), Qt::LeftButton); }

    FrameFixture f;
    qint64 ms = 0;
    std::unique_ptr<DataFollower> follower;
};

} // namespace

class TestDataFolderChanges : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // song.ini changes beside Tocsin after the user picked Alpha: Delete removes Alpha or, when
    // Alpha is no longer stored as shown, nothing; never the task now stored in Alpha's place.
    void deleteActsOnTheTaskShown_data()
    {
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<bool>("reloaded");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<bool>("refused");
        QTest::newRow("reordered, not yet reloaded")
            << QStringList{"Charlie", "Alpha", "Bravo"} << false << QStringList{"Charlie", "Bravo"} << false;
        QTest::newRow("reordered and reloaded")
            << QStringList{"Charlie", "Alpha", "Bravo"} << true << QStringList{"Charlie", "Bravo"} << false;
        QTest::newRow("Alpha removed, not yet reloaded")
            << QStringList{"Charlie", "Bravo"} << false << QStringList{"Charlie", "Bravo"} << true;
    }
    void deleteActsOnTheTaskShown()
    {
        QFETCH(QStringList, onDisk);
        QFETCH(bool, reloaded);
        QFETCH(QStringList, after);
        QFETCH(bool, refused);
        Folder d;
        d.clickRow("Alpha");
        WriteOutside(d.f.view.folder.filePath("song.ini"), SongOf(onDisk));
        if (reloaded) {
            d.letItStandStill();
            QCOMPARE(d.shownNames(), onDisk);
            QCOMPARE(d.highlighted(), QStringLiteral("Alpha")); // kept by its content
        }
        d.f.view.messages.answers = {MessageBoxes::Answer::Yes};
        d.press(FormId::DeleteTask);
        QCOMPARE(StoredNames(), after);
        QVERIFY(QFile::exists(PlaylistPath("Charlie")));
        QCOMPARE(QFile::exists(PlaylistPath("Alpha")), refused);
        QCOMPARE(d.f.view.messages.shown.size(), refused ? 2 : 1);
        if (refused)
            QVERIFY(d.f.view.messages.shown.last().text.contains("\"Alpha\" is no longer stored"));
    }

    // The Modify dialog opened on Alpha; song.ini changes before OK.
    void modifyActsOnTheTaskShown_data()
    {
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("reordered") << QStringList{"Charlie", "Alpha", "Bravo"}
                                   << QStringList{"Charlie", "Alpha renamed", "Bravo"};
        QTest::newRow("Alpha removed") << QStringList{"Charlie", "Bravo"} << QStringList{"Charlie", "Bravo"};
    }
    void modifyActsOnTheTaskShown()
    {
        QFETCH(QStringList, onDisk);
        QFETCH(QStringList, after);
        Folder d;
        d.clickRow("Alpha");
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ModifyTaskDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            SetName(*dialog, "Alpha renamed");
            WriteOutside(d.f.view.folder.filePath("song.ini"), SongOf(onDisk));
            Click(*dialog, TaskDialogId::Ok);
            if (dialog->isVisible())
                dialog->reject();
        });
        d.press(FormId::ModifyTask);
        QVERIFY(seen);
        QCOMPARE(StoredNames(), after);
        const bool gone = !onDisk.contains("Alpha");
        QCOMPARE(d.f.view.messages.shown.size(), gone ? 1 : 0);
        if (gone)
            QVERIFY(d.f.view.messages.shown.last().text.contains("Nothing was changed"));
    }

    // The scheduler and the window work from the new table at once: the next start second
    // finds the task another computer added.
    void reloadedTasksAreInForce()
    {
        Folder d;
        WriteOutside(d.f.view.folder.filePath("song.ini"), SongOf({"Bravo", "Charlie"}));
        d.letItStandStill();
        QCOMPARE(Names(d.f.view.tasks.Rows()), QStringList({"Bravo", "Charlie"}));
        QCOMPARE(d.shownNames(), QStringList({"Bravo", "Charlie"}));
        QVERIFY(
            QString::fromUtf8(d.f.view.read("tocsin.log"))
                .contains("reloaded song.ini (changed outside Tocsin): 2 tasks, were 3; removed \"Alpha\""));
    }

    // A song.ini that cannot be read whole: the table and the scheduler keep the tasks in force,
    // and the user is told once, from the event loop.
    void fileNotReadWholeIsToldOnce()
    {
        Folder d;
        const QByteArray broken("\xFF\xFE[\0F\0\x00\xD8]\0\r\0\n\0", 14);
        WriteOutside(d.f.view.folder.filePath("song.ini"), broken);
        d.letItStandStill();
        QCOMPARE(d.f.view.messages.shown.size(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(d.f.view.messages.shown.size(), 1);
        QVERIFY(d.f.view.messages.shown[0].text.contains(d.f.view.folder.filePath("song.ini")));
        WriteOutside(d.f.view.folder.filePath("song.ini"), broken + broken);
        d.letItStandStill();
        QCoreApplication::processEvents();
        QCOMPARE(d.f.view.messages.shown.size(), 1);
        QCOMPARE(Names(d.f.view.tasks.Rows()), QStringList({"Alpha", "Bravo", "Charlie"}));
        QCOMPARE(d.shownNames(), QStringList({"Alpha", "Bravo", "Charlie"}));
        // The table's own fills show the tasks in force too, not what could be read of the file.
        d.press(FormId::ShowAll);
        QCOMPARE(d.shownNames(), QStringList({"Alpha", "Bravo", "Charlie"}));
    }

    // Boxes, shutdown time and day schedules written by another program: the window shows them
    // and the scheduler decides by them.
    void settingsAndDaySchedulesAreInForce()
    {
        Folder d;
        WriteOutside(d.f.view.folder.filePath("Check control.ini"), "[Check control]\r\nWednesday=1\r\n");
        WriteOutside(d.f.view.folder.filePath("schedules.ini"), "[Names]\r\nName0=Exam\r\n[Dates]\r\n"
                                                                "2026-12-23=Exam\r\n");
        QSignalSpy toScheduler(d.f.view.view.get(), &MainForm::DaySchedulesReplaced);
        d.letItStandStill();
        QVERIFY(d.f.view.control<QCheckBox>(FormId::Wednesday)->isChecked());
        QVERIFY(d.f.view.settings.WeekdayOff(3));
        QCOMPARE(d.f.view.view->DaySchedules().names, QStringList{"Exam"});
        QCOMPARE(toScheduler.size(), 1);
    }

    // After Backup > Import the next holiday Add starts from the imported dates.
    void importTakesEffectAtOnce()
    {
        Folder d;
        QTemporaryDir backup;
        WriteOutside(backup.filePath("date.ini"),
                     "[Holiday]\r\nDate0=2027-01-06\r\nDate1=2027-04-02\r\nDate2="
                     "2027-05-01\r\n[The number of date]\r\nquantity=3\r\n");
        WriteOutside(backup.filePath("song.ini"), SongOf({"Bravo"}));
        d.f.view.pickers.nextDirectories = {backup.path()};
        d.f.trigger(Command::Import);
        QCOMPARE(d.f.view.messages.shown.size(), 1);
        QCOMPARE(d.f.view.messages.shown.at(0).text,
                 QStringLiteral("The timed playback task has been imported."));
        QCOMPARE(d.shownNames(), QStringList{"Bravo"});
        QCOMPARE(Names(d.f.view.tasks.Rows()), QStringList{"Bravo"});

        // The holiday group opens with its box; the picker stands on today, 2026-12-23.
        for (FormId id : {FormId::HolidayCheck, FormId::AddHoliday}) {
            QWidget* w = d.f.view.view->Control(id);
            d.f.view.messages.answers = {MessageBoxes::Answer::Yes};
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, w->height() / 2));
        }
        const QStringList stored = {"2026-12-23", "2027-01-06", "2027-04-02", "2027-05-01"};
        QCOMPARE(ReadHolidays(), stored);
        QCOMPARE(d.f.view.holidays.Dates(), stored);
    }
};

QTEST_MAIN(TestDataFolderChanges)
#include "TestDataFolderChanges.moc"
