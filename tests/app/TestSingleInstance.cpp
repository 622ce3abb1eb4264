#include "app/HelpCommands.h"
#include "app/SingleInstance.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void secondClaimOfSameFolderRaisesTheFirst()
    {
        QTemporaryDir runtime;
        SingleInstance first(QStringLiteral("/data/school"), runtime.path());
        int raised = 0;
        first.OnRaiseRequested([&raised] { ++raised; });
        QVERIFY(first.Claim());

        SingleInstance second(QStringLiteral("/data/school"), runtime.path());
        QVERIFY(!second.Claim());
        QTRY_COMPARE(raised, 1);

        SingleInstance other(QStringLiteral("/data/factory"), runtime.path());
        QVERIFY(other.Claim());
    }

    void anUnusableRuntimeFolderDoesNotStopTheProgram()
    {
        QTemporaryDir runtime;
        QFile blocker(runtime.path() + QStringLiteral("/not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The lock would have to live under a plain file: it cannot be made.
        SingleInstance first(QStringLiteral("/data/school"), blocker.fileName() + QStringLiteral("/run"));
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
