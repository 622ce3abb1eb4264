#include "IniTestFiles.h"
#include "TestIniWriteFailure.h"
#include "platform/IniFile.h"

#include <QFileInfo>
#include <QTest>
#include <functional>
#include <sys/stat.h>

namespace {

using Edit = std::function<WriteResult(const QString& path)>;

Edit DeleteKey(const QString& section, const QString& key)
{
    return [=](const QString& path) { return IniDeleteKey(path, section, key); };
}

Edit DeleteSection(const QString& section)
{
    return [=](const QString& path) { return IniDeleteSection(path, section); };
}

} // namespace

Q_DECLARE_METATYPE(Edit)

// Writes and deletions on files of any line end: the rest of the file keeps its lines.
class TestIniEdit : public QObject {
    Q_OBJECT

    IniTestFile m_file;
    QString path() const { return m_file.path(); }

private Q_SLOTS:
    void init() { m_file.reset(); }

    // A converted file must not gain a blank line per line, nor lose its later sections.
    void writeIntoAnyLineEnd_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("bare CR") << QByteArray("\r");
        QTest::newRow("LF CR") << QByteArray("\n\r");
        QTest::newRow("CR CR LF") << QByteArray("\r\r\n");
    }
    void writeIntoAnyLineEnd()
    {
        QFETCH(QByteArray, lineEnd);
        const QList<QByteArray> lines = {"[Check control]", "Monday=1", "", "[Other]", "x=2"};
        WriteRaw(path(), lines.join(lineEnd) + lineEnd);
        QVERIFY(IniWriteString(path(), QStringLiteral("Check control"), QStringLiteral("Sunday"),
                               QStringLiteral("1")));
        QCOMPARE(ReadAll(path()),
                 QByteArray("[Check control]\r\nMonday=1\r\nSunday=1\r\n\r\n[Other]\r\nx=2\r\n"));
    }

    void remove_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QByteArray>("after");

        const QByteArray two = "; top\r\n[a]\r\nk=1\r\nj=2\r\n\r\n[b]\r\nk=3\r\n";
        QTest::newRow("a key, the rest kept")
            << two << DeleteKey("a", "k") << QByteArray("; top\r\n[a]\r\nj=2\r\n\r\n[b]\r\nk=3\r\n");
        QTest::newRow("names match as a read matches them")
            << two << DeleteKey(" A\v", "\tK") << QByteArray("; top\r\n[a]\r\nj=2\r\n\r\n[b]\r\nk=3\r\n");
        QTest::newRow("the last key leaves its header")
            << QByteArray("[a]\r\nk=1\r\n") << DeleteKey("a", "k") << QByteArray("[a]\r\n");
        QTest::newRow("only the key a read finds")
            << QByteArray("[a]\r\nk=1\r\nK=2\r\n[A]\r\nk=3\r\n") << DeleteKey("a", "k")
            << QByteArray("[a]\r\nK=2\r\n[A]\r\nk=3\r\n");
        QTest::newRow("a key before the first header")
            << QByteArray("k=0\r\n[a]\r\nk=1\r\n") << DeleteKey("", "k") << QByteArray("[a]\r\nk=1\r\n");
        QTest::newRow("a key of a bare-CR file")
            << QByteArray("[a]\rk=1\rj=2\r[b]\rk=3") << DeleteKey("a", "j")
            << QByteArray("[a]\r\nk=1\r\n[b]\r\nk=3\r\n");
        QTest::newRow("a section with its comments and blank lines")
            << two << DeleteSection("a") << QByteArray("; top\r\n[b]\r\nk=3\r\n");
        QTest::newRow("the last section")
            << two << DeleteSection("B") << QByteArray("; top\r\n[a]\r\nk=1\r\nj=2\r\n\r\n");
        QTest::newRow("the first of two sections of one name, so the second shows")
            << QByteArray("[a]\r\nk=1\r\n[A]\r\nk=2\r\n") << DeleteSection("a")
            << QByteArray("[A]\r\nk=2\r\n");
        QTest::newRow("the keys before the first header")
            << QByteArray("k=0\r\n; c\r\n[a]\r\nk=1\r\n") << DeleteSection("")
            << QByteArray("[a]\r\nk=1\r\n");
        QTest::newRow("the only section leaves an empty file")
            << QByteArray("[a]\nk=1\n") << DeleteSection("a") << QByteArray();
    }
    void remove()
    {
        QFETCH(QByteArray, before);
        QFETCH(Edit, edit);
        QFETCH(QByteArray, after);
        WriteRaw(path(), before);
        QVERIFY(edit(path()));
        QCOMPARE(ReadAll(path()), after);
        QCOMPARE(m_file.folderFiles(), QStringList{"t.ini"});
    }

    // Removing what is not there writes nothing: the file keeps its bytes and its time.
    void removeNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<Edit>("edit");

        const QByteArray file = "[a]\nk=1\n[b]\n";
        QTest::newRow("no such key") << file << DeleteKey("a", "j");
        QTest::newRow("the key is in a later section of the name")
            << QByteArray("[a]\n[a]\nk=1\n") << DeleteKey("a", "k");
        QTest::newRow("no such section, key deleted") << file << DeleteKey("c", "k");
        QTest::newRow("no such section") << file << DeleteSection("c");
        QTest::newRow("nothing before the first header") << file << DeleteSection("");
        QTest::newRow("a cut-off header is no section") << QByteArray("[a]\nk=1\n[c") << DeleteSection("c");
        QTest::newRow("no file: none is created") << kMissing << DeleteSection("a");
    }
    void removeNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(Edit, edit);
        if (content != kMissing)
            WriteRaw(path(), content);
        const qint64 old = content != kMissing ? SetOldTime(path()) : 0;
        QVERIFY(edit(path()));
        QCOMPARE(ReadAll(path()), content);
        if (content != kMissing)
            QCOMPARE(QFileInfo(path()).lastModified().toSecsSinceEpoch(), old);
    }

    void failedRemoveKeepsOldFile_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::newRow("a key") << DeleteKey("a", "k");
        QTest::newRow("a section") << DeleteSection("a");
    }
    void failedRemoveKeepsOldFile()
    {
        QFETCH(Edit, edit);
        const QByteArray old("[a]\r\nk=1\r\n[b]\r\nk=2\r\n");
        WriteRaw(path(), old);
        WriteResult result;
        {
            FileSizeLimit limit;
            result = edit(path());
        }
        QVERIFY(!result.ok);
        QCOMPARE(result.file, path());
        QCOMPARE(ReadAll(path()), old);
        QCOMPARE(m_file.folderFiles(), QStringList{"t.ini"});
    }

    // A pipe in place of the file is refused, as for a write.
    void unreadableFileIsNotReplaced()
    {
        QVERIFY(::mkfifo(QFile::encodeName(path()).constData(), 0600) == 0);
        QVERIFY(!IniDeleteKey(path(), QStringLiteral("a"), QStringLiteral("k")));
        QVERIFY(!IniDeleteSection(path(), QStringLiteral("a")));
        QVERIFY(QFileInfo(path()).exists() && !QFileInfo(path()).isFile());
    }
};

QTEST_GUILESS_MAIN(TestIniEdit)
#include "TestIniEdit.moc"
