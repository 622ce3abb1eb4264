#include "app/HelpCommands.h"
#include "app/SingleInstance.h"

#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondClaimOfSameFolderRaisesTheFirst()
    {
        QTemporaryDir school;
        QTemporaryDir factory;
        SingleInstance first(school.path());
        int raised = 0;
        first.OnRaiseRequested([&raised] { ++raised; });
        QVERIFY(first.Claim());
        first.Serve();

        // The guard is found in the folder itself, whatever the environment of the second start.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(factory.path()));
        SingleInstance second(school.path());
        QVERIFY(!second.Claim());
        QCOMPARE(second.HolderPid(), QCoreApplication::applicationPid());
        QVERIFY(second.AskToRaise());
        QTRY_COMPARE(raised, 1);

        SingleInstance other(factory.path());
        QVERIFY(other.Claim());
    }

    void requestLinesAreAnswered()
    {
        QTemporaryDir data;
        SingleInstance first(data.path());
        first.OnRequest([](const QByteArray& line) { return "got " + line + '\n'; });
        QVERIFY(first.Claim());
        first.Serve();
        QLocalSocket client;
        client.connectToServer(data.path() + QStringLiteral("/tocsin.socket"));
        QVERIFY(client.waitForConnected(2000));
        client.write("status\n");
        QTRY_VERIFY(client.canReadLine());
        QCOMPARE(client.readLine(), QByteArray("got status\n"));
    }

    void theFolderIsFreeOnceTheHolderIsGone()
    {
        QTemporaryDir data;
        // A child started by the holder (a player, xdg-open) must not inherit the lock.
        QProcess child;
        {
            SingleInstance first(data.path());
            QVERIFY(first.Claim());
            first.Serve();
            child.start(QStringLiteral("sleep"), {QStringLiteral("30")});
            QVERIFY(child.waitForStarted());
        }
        SingleInstance next(data.path());
        const bool claimed = next.Claim();
        child.kill();
        child.waitForFinished();
        QVERIFY(claimed);
        // The socket file the first left behind is taken over.
        next.Serve();
        QLocalSocket client;
        client.connectToServer(next.SocketPath());
        QVERIFY(client.waitForConnected(2000));
    }

    void anUnusableDataFolderDoesNotStopTheProgram()
    {
        QTemporaryDir parent;
        QFile blocker(parent.path() + QStringLiteral("/not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The lock would have to live under a plain file: it cannot be made.
        SingleInstance first(blocker.fileName() + QStringLiteral("/data"));
        QVERIFY(first.Claim());
    }

    void helpPrefersHelpChmInDataFolder()
    {
        QTemporaryDir data;
        QTemporaryDir program;
        QDir(program.path()).mkpath(QStringLiteral("help"));
        QFile html(program.path() + QStringLiteral("/help/index.html"));
        QVERIFY(html.open(QIODevice::WriteOnly));
        html.close();
        QCOMPARE(HelpFilePath(data.path(), program.path()), html.fileName());

        QFile chm(data.path() + QStringLiteral("/Help.chm"));
        QVERIFY(chm.open(QIODevice::WriteOnly));
        chm.close();
        QCOMPARE(HelpFilePath(data.path(), program.path()), chm.fileName());
    }
};

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "TestSingleInstance.moc"
