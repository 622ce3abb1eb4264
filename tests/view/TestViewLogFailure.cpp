#include "ViewFixture.h"
#include "platform/TestIniWriteFailure.h"

// The as-run log on a full disk: the user is told once per run, after the event, never inside it.
class TestViewLogFailure : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toldOncePerRun()
    {
        ViewFixture f;
        f.start();
        QCoreApplication::processEvents();
        QVERIFY(f.messages.shown.isEmpty());
        for (int round = 0; round < 2; ++round) {
            {
                FileSizeLimit full;
                f.log.Write(QStringLiteral("task started: \"Morning\""));
                QCOMPARE(f.messages.shown.size(), round); // not inside the second that failed to log
            }
            QCoreApplication::processEvents();
            QCOMPARE(f.messages.shown.size(), 1);
            f.log.Write(QStringLiteral("task ended: \"Morning\""));
        }
        QVERIFY2(f.messages.shown[0].text.contains(f.folder.filePath(QStringLiteral("tocsin.log"))),
                 qPrintable(f.messages.shown[0].text));
        QVERIFY(f.read(QStringLiteral("tocsin.log")).contains("1 events could not be logged until now"));
    }
};

QTEST_MAIN(TestViewLogFailure)
#include "TestViewLogFailure.moc"
