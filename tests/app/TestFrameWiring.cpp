#include "FrameFixture.h"
#include "app/Commands.h"
#include "controls/TaskListWidget.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QTimer>
#include <QtTest>

namespace {
// A modal window opened by a command: note its title and close it again.
QString TitleOfNextModal(const std::function<void()>& open)
{
    QString title;
    QTimer::singleShot(0, [&title] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            title = w->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        }
    });
    open();
    return title;
}

struct Fixture : FrameFixture {
    Fixture()
    {
        view.write(QStringLiteral("song.ini"),
                   SongIni({{"bell", "07:55:00", "08:00:00", "60000", "Every day", "Loop Playback"},
                            {"old", "2026-12-22 09:00:00", "2026-12-22 09:10:00", "30000", "Specify a date",
                             "Sequential play"}}));
        start();
    }
    TaskListWidget* list() const
    {
        return qobject_cast<TaskListWidget*>(view.view->Control(FormId::TaskList));
    }
};
} // namespace

class TestFrameWiring : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void filterCommandsRefillTheTable()
    {
        Fixture f;
        f.trigger(Command::ShowToday);
        QCOMPARE(f.list()->GetItemCount(), 1);
        f.trigger(Command::ShowAll);
        QCOMPARE(f.list()->GetItemCount(), 2);
        f.trigger(Command::ShowWeek);
        QCOMPARE(f.list()->GetItemCount(), 1);
        f.trigger(Command::ShowMonth);
        QCOMPARE(f.list()->GetItemCount(), 1);
    }

    void rowOnlyDeleteKeepsTheStoredTask()
    {
        Fixture f;
        const QByteArray before = f.view.read(QStringLiteral("song.ini"));
        Q_EMIT f.list()->RowClicked(0);
        f.trigger(Command::DeleteRow);
        QCOMPARE(f.list()->GetItemCount(), 1);
        QVERIFY(f.view.messages.shown.isEmpty());
        QCOMPARE(f.view.read(QStringLiteral("song.ini")), before);
    }

    void deleteAsksFirst()
    {
        Fixture f;
        Q_EMIT f.list()->RowClicked(1);
        f.view.messages.answers = {MessageBoxes::Answer::No};
        f.trigger(Command::DeleteTask);
        QCOMPARE(f.view.messages.shown.size(), 1);
        QCOMPARE(f.view.messages.shown.first().text, QStringLiteral("Are you sure you want to delete it?"));
    }

    void dialogCommandsOpenTheirWindows_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("Add a play task") << Command::AddTask << "Add new task of timed playback";
        QTest::newRow("Modify..") << Command::ModifyTask << "Modify the task of timed palyback";
        QTest::newRow("About") << Command::About << "About";
    }
    void dialogCommandsOpenTheirWindows()
    {
        QFETCH(int, command);
        QFETCH(QString, title);
        Fixture f;
        Q_EMIT f.list()->RowClicked(0);
        QCOMPARE(TitleOfNextModal([&f, command] { f.trigger(command); }), title);
    }

    void backupAndImportAskForAFolder_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("title");
        QTest::newRow("backup")
            << Command::Backup
            << "Which directory do you want to back up the timed playback task to? , please choose";
        QTest::newRow("import") << Command::Import
                                << "Please select the directory with scheduled playing task storage";
    }
    void backupAndImportAskForAFolder()
    {
        QFETCH(int, command);
        QFETCH(QString, title);
        Fixture f;
        f.trigger(command);
        QCOMPARE(f.view.pickers.lastCaption, title);
        QVERIFY(f.view.messages.shown.isEmpty()); // cancelled: nothing copied, nothing said
        // The chooser opens at home, and only a backup may name a folder that is not there yet.
        QCOMPARE(f.view.pickers.lastFolderChoice.startFolder, QDir::homePath());
        QCOMPARE(f.view.pickers.lastFolderChoice.newFolderAllowed, command == Command::Backup);
    }

    void helpHomePageAndEmail()
    {
        Fixture f;
        f.trigger(Command::Email);
        QVERIFY(f.view.shell.opened.isEmpty());
        f.trigger(Command::HomePage);
        f.trigger(Command::Help);
        QCOMPARE(f.view.shell.opened.size(), 2);
        QCOMPARE(f.view.shell.opened.at(0), QStringLiteral("https://tocsin.example.org"));
        QVERIFY(f.view.shell.opened.at(1).endsWith(QStringLiteral("Help.chm")) ||
                f.view.shell.opened.at(1).endsWith(QStringLiteral("help/index.html")));
    }
};

QTEST_MAIN(TestFrameWiring)
#include "TestFrameWiring.moc"
