#include "SongTables.h"
#include "StoreFixture.h"
#include "store/CheckControl.h"
#include "store/Playlist.h"
#include "store/TaskStore.h"

#include <memory>

Q_DECLARE_METATYPE(TaskRecord)

namespace {

// The store's own CR LF text with every line end replaced, as another tool may leave it.
void Convert(const StoreFolder& folder, const QString& file, const QByteArray& lineEnd)
{
    QByteArray bytes = folder.read(file);
    QVERIFY(bytes.contains("\r\n"));
    folder.write(file, bytes.replace("\r\n", lineEnd));
}

const QStringList kBoxes = {"Whether the cycle", "Monday", "Tuesday",  "Wednesday",
                            "Thursday",          "Friday", "Saturday", "sunday"};

} // namespace

// Each data file read end to end after its line ends were converted, and written to again.
class TestStoreLineEnds : public QObject {
    Q_OBJECT

    std::unique_ptr<StoreFolder> m_folder;
    TaskStore m_tasks;

    static void lineEnds()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("bare CR") << QByteArray("\r");
        QTest::newRow("LF CR") << QByteArray("\n\r");
        QTest::newRow("CR CR LF") << QByteArray("\r\r\n");
    }

private Q_SLOTS:
    void init()
    {
        m_folder = std::make_unique<StoreFolder>();
        m_tasks = TaskStore();
    }
    void cleanup() { m_folder.reset(); }

    void songIni_data() { lineEnds(); }
    void songIni()
    {
        QFETCH(QByteArray, lineEnd);
        const QList<TaskRecord> table = SongTable(1, 25);
        QVERIFY(m_tasks.Save(table));
        Convert(*m_folder, QStringLiteral("song.ini"), lineEnd);
        QCOMPARE(ReadAllRows(), table);
        m_tasks.Load();
        QCOMPARE(m_tasks.Rows(), table);
    }

    void playlist_data() { lineEnds(); }
    void playlist()
    {
        QFETCH(QByteArray, lineEnd);
        const QStringList entries = {"/srv/bells/first bell.wav", "http://radio/stream",
                                     "/srv/bells/last.mid"};
        QVERIFY(WritePlaylist(QStringLiteral("bell"), entries));
        Convert(*m_folder, QStringLiteral("bell.ini"), lineEnd);
        QCOMPARE(ReadPlaylist(QStringLiteral("bell")), entries);

        QVERIFY(WritePlaylist(QStringLiteral("bell"), {QStringLiteral("/srv/bells/new.wav")}));
        QCOMPARE(ReadPlaylist(QStringLiteral("bell")), QStringList{"/srv/bells/new.wav"});
        QCOMPARE(
            m_folder->read(QStringLiteral("bell.ini")),
            QByteArray("[Song]\r\nSong name0=/srv/bells/new.wav\r\nSong name1=http://radio/stream\r\n"
                       "Song name2=/srv/bells/last.mid\r\n[Number of multimedia files]\r\nNumber=1\r\n"));
    }

    // A ticked box must read ticked, whatever line ends the file has.
    void checkControl_data() { lineEnds(); }
    void checkControl()
    {
        QFETCH(QByteArray, lineEnd);
        for (qsizetype i = 0; i < kBoxes.size(); ++i)
            QVERIFY(WriteCheckControl(kBoxes[i], i % 2 == 0));
        Convert(*m_folder, QStringLiteral("Check control.ini"), lineEnd);
        for (qsizetype i = 0; i < kBoxes.size(); ++i)
            QVERIFY2(ReadCheckControl(kBoxes[i]) == (i % 2 == 0), qPrintable(kBoxes[i]));

        QVERIFY(WriteCheckControl(QStringLiteral("Tuesday"), true));
        for (qsizetype i = 0; i < kBoxes.size(); ++i)
            QVERIFY2(ReadCheckControl(kBoxes[i]) == (i % 2 == 0 || kBoxes[i] == u"Tuesday"),
                     qPrintable(kBoxes[i]));
    }
};

QTEST_GUILESS_MAIN(TestStoreLineEnds)
#include "TestStoreLineEnds.moc"
