#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/Journal.h"
#include "support/FakeClock.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Keeps what would have gone to sd_journal_sendv.
class RecordingJournal : public JournalSink {
public:
    void Send(const QList<QByteArray>& fields) override { entries.append(fields); }
    QList<QList<QByteArray>> entries;
};

QByteArray Field(const QList<QByteArray>& fields, const QByteArray& name)
{
    for (const QByteArray& field : fields) {
        if (field.startsWith(name + '='))
            return field.mid(name.size() + 1);
    }
    return "<none>";
}

} // namespace

class TestJournal : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyLineCarriesItsFields_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("task");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("priority");
        const QString started = QStringLiteral("task started: \"Break\" (slot 2) on output \"campus\" at "
                                               "2027-01-04 10:00:00, by start second");
        QTest::newRow("a start names its task and output")
            << QStringList() << started << QByteArray("task_started") << QByteArray("Break")
            << QByteArray("campus") << QByteArray("6");
        QTest::newRow("an entry failure on an output belongs to the task started there")
            << QStringList{started,
                           QStringLiteral("task started: \"Bell\" (slot 0) at 2027-01-04 10:00:00, by "
                                          "start second")}
            << QStringLiteral("entry failed: /m/a.ogg (file not found) on output \"campus\"")
            << QByteArray("entry_failed") << QByteArray("Break") << QByteArray("campus") << QByteArray("4");
        QTest::newRow("a missing output is a warning naming it")
            << QStringList() << QStringLiteral("entry failed: output hall is not available")
            << QByteArray("entry_failed") << QByteArray("<none>") << QByteArray("hall") << QByteArray("4");
        QTest::newRow("a refused shutdown is a warning")
            << QStringList() << QStringLiteral("shutdown refused: not allowed")
            << QByteArray("shutdown_refused") << QByteArray("<none>") << QByteArray("<none>")
            << QByteArray("4");
        QTest::newRow("a missing playlist is a warning")
            << QStringList() << QStringLiteral("playlist missing: /data/Bell.ini")
            << QByteArray("playlist_missing") << QByteArray("<none>") << QByteArray("<none>")
            << QByteArray("4");
        QTest::newRow("a clock step is news")
            << QStringList()
            << QStringLiteral("clock step: 2 s late at 2027-01-04 10:00:02, the seconds passed are "
                              "evaluated now")
            << QByteArray("clock_step") << QByteArray("<none>") << QByteArray("<none>") << QByteArray("6");
        QTest::newRow("a line without words before a colon")
            << QStringList() << QStringLiteral("hello") << QByteArray("event") << QByteArray("<none>")
            << QByteArray("<none>") << QByteArray("6");
    }

    void everyLineCarriesItsFields()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, event);
        QTemporaryDir dir;
        FakeClock clock;
        AsRunLog log(clock, dir.filePath(QStringLiteral("tocsin.log")));
        RecordingJournal journal;
        JournalFollower follower(journal);
        log.OnEvent([&follower](const QString& e) { follower.Follow(e); });
        for (const QString& line : before)
            log.Write(line);
        log.Write(event);

        QCOMPARE(journal.entries.size(), before.size() + 1);
        const QList<QByteArray> fields = journal.entries.last();
        QCOMPARE(Field(fields, "MESSAGE"), event.toUtf8());
        QTEST(Field(fields, "TOCSIN_EVENT"), "name");
        QTEST(Field(fields, "TOCSIN_TASK"), "task");
        QTEST(Field(fields, "TOCSIN_OUTPUT"), "output");
        QTEST(Field(fields, "PRIORITY"), "priority");
        QCOMPARE(Field(fields, "SYSLOG_IDENTIFIER"), QByteArray("tocsin"));
    }

    void journalReadsLikeTheLogAndGetsWhatTheFileCannotTake()
    {
        FakeClock clock;
        // No file can be made under a file: every write fails, the journal still hears it.
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        AsRunLog log(clock, blocker.fileName() + QStringLiteral("/tocsin.log"));
        RecordingJournal journal;
        JournalFollower follower(journal);
        log.OnEvent([&follower](const QString& e) { follower.Follow(e); });
        log.Write(QStringLiteral("entry failed: /m/a\nb.ogg (\x1b[31mred)"));
        QCOMPARE(journal.entries.size(), 1);
        QCOMPARE(Field(journal.entries.first(), "MESSAGE"),
                 QByteArray("entry failed: /m/a b.ogg (\\x1b[31mred)"));
    }
};

QTEST_GUILESS_MAIN(TestJournal)
#include "TestJournal.moc"
