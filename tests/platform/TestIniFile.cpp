#include "IniTestFiles.h"
#include "TestIniWriteFailure.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTest>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Utf16(const QString& text, bool bigEndian)
{
    QByteArray out = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out += bigEndian ? QByteArray{&hi, 1} + QByteArray{&lo, 1} : QByteArray{&lo, 1} + QByteArray{&hi, 1};
    }
    return out;
}

} // namespace

class TestIniFile : public QObject {
    Q_OBJECT

private:
    IniTestFile m_file;
    QString path() const { return m_file.path(); }

private Q_SLOTS:
    void init() { m_file.reset(); }

    void readString_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        const QString longValue(5000, u'x');
        QTest::newRow("names match without regard to ASCII case")
            << QByteArray("[Sect]\r\nKey=v\r\n") << "sECT"
            << "kEY"
            << "v";
        QTest::newRow("names lose blanks and tabs") << QByteArray(" \t[ Sect\t]\n\t Key \t= v\n") << "Sect"
                                                    << "Key"
                                                    << "v";
        QTest::newRow("only the first matching section is searched")
            << QByteArray("[a]\nk=1\n[A]\nk=2\nj=3\n") << "a"
            << "j" << kDefault;
        QTest::newRow("first matching key wins") << QByteArray("[a]\nk=1\nK=2\n") << "a"
                                                 << "k"
                                                 << "1";
        QByteArray longSection = "[a]\n";
        for (int i = 0; i < 40; ++i)
            longSection += "x" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
        QTest::newRow("first matching key wins in a long section") << longSection + "k=1\nK=2\n"
                                                                   << "a"
                                                                   << "k"
                                                                   << "1";
        QTest::newRow("value trimmed, inner blanks kept") << QByteArray("[a]\nk=  x  y \t\n") << "a"
                                                          << "k"
                                                          << "x  y";
        QTest::newRow("double quotes stripped, inside kept") << QByteArray("[a]\nk= \" x \" \n") << "a"
                                                             << "k"
                                                             << " x ";
        QTest::newRow("single quotes stripped") << QByteArray("[a]\nk='x'\n") << "a"
                                                << "k"
                                                << "x";
        QTest::newRow("unmatched quotes kept") << QByteArray("[a]\nk=\"x'\n") << "a"
                                               << "k"
                                               << "\"x'";
        QTest::newRow("only one pair of quotes stripped") << QByteArray("[a]\nk=\"\"x\"\"\n") << "a"
                                                          << "k"
                                                          << "\"x\"";
        QTest::newRow("a lone quote is a value") << QByteArray("[a]\nk=\"\n") << "a"
                                                 << "k"
                                                 << "\"";
        QTest::newRow("semicolon line is a comment") << QByteArray("[a]\n;k=1\nk=2\n") << "a"
                                                     << "k"
                                                     << "2";
        QTest::newRow("semicolon after blanks is a comment") << QByteArray("[a]\n  ;k=1\n") << "a"
                                                             << "k" << kDefault;
        QTest::newRow("hash starts no comment") << QByteArray("[a]\n#k=1\n") << "a"
                                                << "#k"
                                                << "1";
        QTest::newRow("semicolon inside a value kept") << QByteArray("[a]\nk=x ;y\n") << "a"
                                                       << "k"
                                                       << "x ;y";
        QTest::newRow("equals sign inside a value kept") << QByteArray("[a]\nk=x=y\n") << "a"
                                                         << "k"
                                                         << "x=y";
        QTest::newRow("empty value is not the default") << QByteArray("[a]\nk=\n") << "a"
                                                        << "k"
                                                        << "";
        QTest::newRow("missing key gives the default") << QByteArray("[a]\nj=1\n") << "a"
                                                       << "k" << kDefault;
        QTest::newRow("missing section gives the default") << QByteArray("[b]\nk=1\n") << "a"
                                                           << "k" << kDefault;
        QTest::newRow("missing file gives the default") << kMissing << "a"
                                                        << "k" << kDefault;
        QTest::newRow("a word without equals is no key") << QByteArray("[a]\nk\n") << "a"
                                                         << "k" << kDefault;
        QTest::newRow("keys before any section are not in the first one") << QByteArray("k=1\n[a]\n") << "a"
                                                                          << "k" << kDefault;
        QTest::newRow("a line without closing bracket is no header") << QByteArray("[a\nk=1\n") << "a"
                                                                     << "k" << kDefault;
        QTest::newRow("text after the bracket ignored") << QByteArray("[a] junk\nk=1\n") << "a"
                                                        << "k"
                                                        << "1";
        QTest::newRow("case folding is ASCII only")
            << QByteArray("[\xC3\x84]\nk=1\n") << QString::fromUtf8("\xC3\xA4") << "k" << kDefault;
        QTest::newRow("last line without line end") << QByteArray("[a]\r\nk=end") << "a"
                                                    << "k"
                                                    << "end";
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF[a]\nk=Gl\xC3\xB6"
                                                             "ckchen\n")
                                               << "a"
                                               << "k" << QString::fromUtf8("Glöckchen");
        QTest::newRow("UTF-16 little-endian")
            << Utf16(QString::fromUtf8("[a]\r\nk=Glöckchen\r\n"), false) << "a"
            << "k" << QString::fromUtf8("Glöckchen");
        QTest::newRow("UTF-16 big-endian") << Utf16(QString::fromUtf8("[a]\r\nk=Glöckchen\r\n"), true) << "a"
                                           << "k" << QString::fromUtf8("Glöckchen");
        QTest::newRow("invalid UTF-8 read as Windows-1252") << QByteArray("[a]\nk=caf\xE9 \x80 \x9F\n") << "a"
                                                            << "k" << QString::fromUtf8("café € Ÿ");
        QTest::newRow("valid UTF-8 beside a stray byte") << QByteArray("[a]\nk=\xC3\xA9\xE9\n") << "a"
                                                         << "k" << QString::fromUtf8("éé");
        QTest::newRow("long value read whole") << "[a]\nk=" + longValue.toLatin1() + "\n"
                                               << "a"
                                               << "k" << longValue;
        QTest::newRow("NUL bytes do not end the file") << QByteArray("[a]\nk=x\0y\nj=2\n", 15) << "a"
                                                       << "j"
                                                       << "2";
    }
    void readString()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        if (content != kMissing)
            WriteRaw(path(), content);
        QCOMPARE(IniReadString(path(), section, key, kDefault), expected);
    }

    void readInt_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("expected");

        QTest::newRow("decimal") << QByteArray("k=42") << 42;
        QTest::newRow("leading digits only") << QByteArray("k=12abc") << 12;
        QTest::newRow("negative") << QByteArray("k=-7") << -7;
        QTest::newRow("plus sign") << QByteArray("k=+5") << 5;
        QTest::newRow("hexadecimal") << QByteArray("k=0x1F") << 31;
        QTest::newRow("hexadecimal, capital X and mixed digits") << QByteArray("k=0XfF") << 255;
        QTest::newRow("not a number is zero") << QByteArray("k=abc") << 0;
        QTest::newRow("blank after the sign is zero") << QByteArray("k=- 5") << 0;
        QTest::newRow("quoted number") << QByteArray("k=\"12\"") << 12;
        QTest::newRow("wraps past 32 bits") << QByteArray("k=4294967297") << 1;
        QTest::newRow("wraps into the negatives") << QByteArray("k=2147483648") << -2147483647 - 1;
        QTest::newRow("empty value gives the default") << QByteArray("k=") << -99;
        QTest::newRow("missing key gives the default") << QByteArray("j=1") << -99;
    }
    void readInt()
    {
        QFETCH(QByteArray, line);
        QFETCH(int, expected);
        WriteRaw(path(), "[a]\r\n" + line + "\r\n");
        QCOMPARE(IniReadInt(path(), QStringLiteral("a"), QStringLiteral("k"), -99), expected);
    }

    void sectionNames_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("file order, duplicates included")
            << QByteArray("[b]\nx=1\n[a]\n;[c]\n[B]\n") << QStringList{"b", "a", "B"};
        QTest::newRow("names trimmed, empty name not listed")
            << QByteArray(" [ x ]\n[]\n[ ]\n") << QStringList{"x"};
        QTest::newRow("empty file") << QByteArray() << QStringList{};
        QTest::newRow("missing file") << kMissing << QStringList{};
    }
    void sectionNames()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, expected);
        if (content != kMissing)
            WriteRaw(path(), content);
        QCOMPARE(IniSectionNames(path()), expected);
    }

    void writeString_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QString>("readBack");

        QTest::newRow("creates the file and the section") << kMissing << "s"
                                                          << "k"
                                                          << "v" << QByteArray("[s]\r\nk=v\r\n") << "v";
        QTest::newRow("value replaced in place, comments and order kept")
            << QByteArray("; top\r\n[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n") << "a"
            << "x"
            << "9" << QByteArray("; top\r\n[a]\r\nx=9\r\n\r\n[b]\r\ny=2\r\n") << "9";
        QTest::newRow("new key ends its section, before the blank line")
            << QByteArray("[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n") << "a"
            << "z"
            << "3" << QByteArray("[a]\r\nx=1\r\nz=3\r\n\r\n[b]\r\ny=2\r\n") << "3";
        QTest::newRow("the key keeps its spelling") << QByteArray("[A]\r\nKEY = 1\r\n") << "a"
                                                    << "key"
                                                    << "2" << QByteArray("[A]\r\nKEY=2\r\n") << "2";
        QTest::newRow("new section appended") << QByteArray("[a]\r\nx=1\r\n") << "b"
                                              << "y"
                                              << "2" << QByteArray("[a]\r\nx=1\r\n[b]\r\ny=2\r\n") << "2";
        QTest::newRow("first of duplicate sections written")
            << QByteArray("[a]\r\nx=1\r\n[a]\r\nx=2\r\n") << "a"
            << "x"
            << "3" << QByteArray("[a]\r\nx=3\r\n[a]\r\nx=2\r\n") << "3";
        QTest::newRow("LF lines come back as CRLF") << QByteArray("[a]\nx=1\n") << "a"
                                                    << "y"
                                                    << "2" << QByteArray("[a]\r\nx=1\r\ny=2\r\n") << "2";
        QTest::newRow("non-ASCII text gets a byte-order mark") << kMissing << "s"
                                                               << "k" << QString::fromUtf8("Glöckchen")
                                                               << QByteArray("\xEF\xBB\xBF[s]\r\nk=Gl\xC3\xB6"
                                                                             "ckchen\r\n")
                                                               << QString::fromUtf8("Glöckchen");
        QTest::newRow("Windows-1252 text kept as UTF-8")
            << QByteArray("[a]\r\nx=caf\xE9\r\n") << "a"
            << "y"
            << "1" << QByteArray("\xEF\xBB\xBF[a]\r\nx=caf\xC3\xA9\r\ny=1\r\n") << "1";
        QTest::newRow("outer blanks survive in quotes")
            << kMissing << "s"
            << "k"
            << " a " << QByteArray("[s]\r\nk=\" a \"\r\n") << " a ";
        QTest::newRow("outer quotes survive in quotes")
            << kMissing << "s"
            << "k"
            << "'a'" << QByteArray("[s]\r\nk=\"'a'\"\r\n") << "'a'";
        QTest::newRow("a line break cannot start a section")
            << kMissing << "s"
            << "k"
            << "x\r\n[b]\ny=1" << QByteArray("[s]\r\nk=x [b] y=1\r\n") << "x [b] y=1";
    }
    void writeString()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        QFETCH(QString, readBack);
        if (before != kMissing)
            WriteRaw(path(), before);
        QVERIFY(IniWriteString(path(), section, key, value));
        QCOMPARE(ReadAll(path()), after);
        QCOMPARE(IniReadString(path(), section, key, kDefault), readBack);
    }

    // An unchanged write must not touch the file: backup tools and the user see its time.
    void unchangedWriteLeavesFile_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("value");

        QTest::newRow("same value, LF lines") << QByteArray("[a]\nk=v\n") << "v";
        QTest::newRow("quoted value equal to the plain one") << QByteArray("[a]\r\nk=\"v\"\r\n") << "v";
    }
    void unchangedWriteLeavesFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, value);
        WriteRaw(path(), content);
        const qint64 old = SetOldTime(path());
        QVERIFY(IniWriteString(path(), QStringLiteral("A"), QStringLiteral("K"), value));
        QCOMPARE(ReadAll(path()), content);
        QCOMPARE(QFileInfo(path()).lastModified().toSecsSinceEpoch(), old);

        // A whole-file replace with the text already there.
        const IniDocument same = IniDocument::fromText(QString::fromLatin1(content));
        QVERIFY(IniReplaceFile(path(), same));
        SetOldTime(path());
        QVERIFY(IniReplaceFile(path(), same));
        QCOMPARE(QFileInfo(path()).lastModified().toSecsSinceEpoch(), old);
    }

    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<bool>("readOnlyFolder");
        QTest::newRow("disk refuses the bytes") << false;
        QTest::newRow("read-only folder") << true;
    }
    void failedWriteKeepsOldFile()
    {
        QFETCH(bool, readOnlyFolder);
        const QByteArray old("[a]\r\nk=old\r\n");
        WriteRaw(path(), old);
        WriteResult result;
        if (readOnlyFolder) {
            if (::geteuid() == 0)
                QSKIP("root may write into a read-only folder");
            QFile::setPermissions(m_file.folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            result = IniWriteString(path(), QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("new"));
            QFile::setPermissions(m_file.folder(),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        } else {
            FileSizeLimit limit;
            result = IniWriteString(path(), QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("new"));
        }
        QVERIFY(!result.ok);
        QCOMPARE(result.file, path());
        QVERIFY(result.message.contains(path()));
        QCOMPARE(ReadAll(path()), old);
        QCOMPARE(m_file.folderFiles(), QStringList{"t.ini"});
    }

    // None of these may crash, hang or be rewritten from a partial read.
    void junkIsReadSafely_data()
    {
        QTest::addColumn<QByteArray>("content");

        QByteArray noise(64 * 1024, Qt::Uninitialized);
        QRandomGenerator rng(1234);
        for (char& c : noise)
            c = char(rng.bounded(256));
        QTest::newRow("random bytes") << noise;
        QTest::newRow("odd-length UTF-16") << QByteArray("\xFF\xFE[\0a\0]\0\n", 9);
        QTest::newRow("truncated UTF-8 sequence") << QByteArray("[a]\nk=\xE2\x82");
        QTest::newRow("brackets only") << QByteArray(100000, '[');
        QTest::newRow("one endless line") << QByteArray(1 << 20, '=');
        QTest::newRow("byte-order mark only") << QByteArray("\xEF\xBB\xBF");
    }
    void junkIsReadSafely()
    {
        QFETCH(QByteArray, content);
        WriteRaw(path(), content);
        IniSectionNames(path());
        IniReadString(path(), QStringLiteral("a"), QStringLiteral("k"));
        IniReadInt(path(), QStringLiteral("a"), QStringLiteral("k"), 0);
        QVERIFY(IniWriteString(path(), QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("v")));
        QCOMPARE(IniReadString(path(), QStringLiteral("a"), QStringLiteral("k")), QStringLiteral("v"));
    }

    // Bigger than any data file: what fits is read, quickly and in bounded memory, and the file is
    // never replaced from that part.
    void oversizedFileIsNotRewritten_data()
    {
        QTest::addColumn<QByteArray>("tail");
        QTest::addColumn<qint64>("size");

        QTest::newRow("past the byte limit (a sparse tail of NULs)") << QByteArray() << kMaxIniFileBytes + 10;
        QTest::newRow("past the line limit: empty lines")
            << QByteArray(IniDocument::kMaxLines, '\n') << qint64(0);
        QTest::newRow("past the line limit: bare headers")
            << QByteArray("[b]\n").repeated(IniDocument::kMaxLines) << qint64(0);
        QTest::newRow("past the line limit: bare headers ending in CR")
            << QByteArray("[b]\r").repeated(IniDocument::kMaxLines) << qint64(0);
    }
    void oversizedFileIsNotRewritten()
    {
        QFETCH(QByteArray, tail);
        QFETCH(qint64, size);
        {
            QFile f(path());
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write("[a]\r\nk=1\r\n") > 0);
            QCOMPARE(f.write(tail), tail.size());
            if (size > 0)
                QVERIFY(f.resize(size)); // sparse: costs no disk
        }
        const qint64 before = QFileInfo(path()).size();
        QCOMPARE(IniReadString(path(), QStringLiteral("a"), QStringLiteral("k")), QStringLiteral("1"));
        QVERIFY(IniSectionNames(path()).size() <= IniDocument::kMaxLines);
        QVERIFY(!IniWriteString(path(), QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("2")));
        QVERIFY(!IniReplaceFile(path(), IniDocument::fromText(QStringLiteral("[a]\r\nk=2\r\n"))));
        QCOMPARE(QFileInfo(path()).size(), before);
    }

    // A lone surrogate cannot be written back as read: a rewrite would rename the section that
    // holds it, so the file counts as unreadable whole.
    void brokenUtf16IsNotRewritten_data()
    {
        QTest::addColumn<QByteArray>("content");
        const QString highInHeader = QStringLiteral("[Bell") + QChar(0xD83D) + QStringLiteral("]\r\nk=1\r\n");
        const QString lowInValue = QStringLiteral("[a]\r\nk=") + QChar(0xDC00) + QStringLiteral("\r\n");
        QTest::newRow("lone high surrogate in a header, little-endian") << Utf16(highInHeader, false);
        QTest::newRow("lone low surrogate in a value, big-endian") << Utf16(lowInValue, true);
    }
    void brokenUtf16IsNotRewritten()
    {
        QFETCH(QByteArray, content);
        WriteRaw(path(), content);
        QString leftOut;
        QCOMPARE(IniLoad(path(), &leftOut).sectionNames(), QStringList());
        QVERIFY(leftOut.contains(QStringLiteral("surrogate")));
        QVERIFY(!IniWriteString(path(), QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("v")));
        QVERIFY(!IniDeleteKey(path(), QStringLiteral("a"), QStringLiteral("k")));
        QVERIFY(!IniReplaceFile(path(), IniDocument::fromText(QStringLiteral("[a]\r\nk=v\r\n"))));
        QCOMPARE(ReadAll(path()), content);
    }

    // A named pipe in place of a data file would block the reader until someone writes to it.
    void pipeIsNotWaitedFor()
    {
        QVERIFY(::mkfifo(QFile::encodeName(path()).constData(), 0600) == 0);
        QCOMPARE(IniReadString(path(), QStringLiteral("a"), QStringLiteral("k"), kDefault), kDefault);
        QVERIFY(!IniFileExists(path()));
        QVERIFY(!IniWriteString(path(), QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("v")));
        QVERIFY(!IniReplaceFile(path(), IniDocument::fromText(QStringLiteral("[a]\r\nk=v\r\n"))));
        QVERIFY(QFileInfo(path()).exists());
    }

    void deleteFile()
    {
        QVERIFY(IniDeleteFile(path()));
        WriteRaw(path(), "[a]\r\n");
        QVERIFY(IniFileExists(path()));
        QVERIFY(IniDeleteFile(path()));
        QVERIFY(!IniFileExists(path()));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "TestIniFile.moc"
