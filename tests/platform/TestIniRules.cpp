#include "IniTestFiles.h"
#include "platform/IniFile.h"

#include <QTest>

namespace {

using Lookups = QList<QStringList>; // {section, key, what the read gives}

const QByteArray kLineEnds[] = {"\r\n", "\n", "\r", "\n\r", "\r\r\n"};
const char* const kLineEndNames[] = {"CR LF", "LF", "bare CR", "LF CR", "CR CR LF"};

} // namespace

// How files that passed through other tools read: line ends, headers, blanks and keys before any header.
class TestIniRules : public QObject {
    Q_OBJECT

    IniTestFile m_file;
    QString path() const { return m_file.path(); }

private Q_SLOTS:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<Lookups>("lookups");

        const QList<QByteArray> lines = {"; bells",
                                         "[Check control]",
                                         "Monday=1",
                                         "Tuesday = 0",
                                         "",
                                         "[Song]",
                                         "Song name0=/srv/bells/a b.wav"};
        const QStringList both = {"Check control", "Song"};
        const Lookups whole = {{"Check control", "Monday", "1"},
                               {"Check control", "Tuesday", "0"},
                               {"Song", "Song name0", "/srv/bells/a b.wav"}};
        for (int e = 0; e < 5; ++e) {
            const QByteArray joined = lines.join(kLineEnds[e]);
            QTest::addRow("%s, final line end", kLineEndNames[e]) << joined + kLineEnds[e] << both << whole;
            QTest::addRow("%s, no final line end", kLineEndNames[e]) << joined << both << whole;
        }
        QTest::newRow("every line end in one file")
            << QByteArray("[a]\r\nk=1\nj=2\rm=3\n\rn=4\r\r\n\r\r[b]\rx=5\n") << QStringList{"a", "b"}
            << Lookups{{"a", "k", "1"}, {"a", "j", "2"}, {"a", "m", "3"}, {"a", "n", "4"}, {"b", "x", "5"}};
        QTest::newRow("every line end in one file, no final line end")
            << QByteArray("[a]\r\nk=1\nj=2\rm=3\n\rn=4\r\r\n\r\r[b]\rx=5") << QStringList{"a", "b"}
            << Lookups{{"a", "k", "1"}, {"a", "j", "2"}, {"a", "m", "3"}, {"a", "n", "4"}, {"b", "x", "5"}};
        QTest::newRow("a CR inside a value ends it")
            << QByteArray("[a]\nk=1\r2\n") << QStringList{"a"} << Lookups{{"a", "k", "1"}};

        QTest::newRow("header name runs to the last bracket")
            << QByteArray("[a]b]\nk=1\n[[c]]\nj=2\n") << QStringList{"a]b", "[c]"}
            << Lookups{{"a]b", "k", "1"}, {"[c]", "j", "2"}, {"a", "k", kDefault}};
        QTest::newRow("text after the last bracket ignored, name trimmed")
            << QByteArray("[ a ] junk\nk=1\n") << QStringList{"a"} << Lookups{{"a", "k", "1"}};
        QTest::newRow("a bracket after other text starts no header")
            << QByteArray("[a]\nx[b]\nk=1\n") << QStringList{"a"}
            << Lookups{{"a", "k", "1"}, {"b", "k", kDefault}};
        QTest::newRow("a header cut off before its bracket does not end the section")
            << QByteArray("[a]\nk=1\n[b\nj=2\n") << QStringList{"a"}
            << Lookups{{"a", "j", "2"}, {"b", "j", kDefault}};
        QTest::newRow("an unclosed bracket with an equals sign is a key")
            << QByteArray("[a]\n[b=2\n") << QStringList{"a"} << Lookups{{"a", "[b", "2"}};
        QTest::newRow("empty header names the unlisted empty section")
            << QByteArray("; top\n[]\nk=1\n[a]\nk=2\n[ ]\nj=3\n") << QStringList{"a"}
            << Lookups{{"", "k", "1"}, {"a", "k", "2"}, {"", "j", kDefault}};

        QTest::newRow("every C blank trimmed around names and values")
            << QByteArray("\v [\f a\t]\f\r\n\f\vk \t=\v 1\f \r\n\vj=\f\"\v2\v\"\v\r\n") << QStringList{"a"}
            << Lookups{{"a", "k", "1"}, {"\va ", "\fK\v", "1"}, {"a", "j", "\v2\v"}};
        QTest::newRow("a comment after C blanks")
            << QByteArray("[a]\n\v\f;k=1\n") << QStringList{"a"} << Lookups{{"a", "k", kDefault}};
        QTest::newRow("other control characters are part of names and values")
            << QByteArray("[\x01"
                          "a]\n\x02k=\x1f"
                          "1\x7f\nj=\x1c\n")
            << QStringList{"\x01"
                           "a"}
            << Lookups{{"\x01"
                        "a",
                        "\x02k",
                        "\x1f"
                        "1\x7f"},
                       {"\x01"
                        "a",
                        "k", kDefault},
                       {"\x01"
                        "a",
                        "j", "\x1c"},
                       {"a", "j", kDefault}};
        QTest::newRow("a non-breaking space is no blank")
            << QByteArray("[a]\nk=\xC2\xA0v\n") << QStringList{"a"}
            << Lookups{{"a", "k", QString::fromUtf8("\xC2\xA0v")}};

        QTest::newRow("keys before the first header are in section \"\"")
            << QByteArray("k=1\r[a]\rk=2\r") << QStringList{"a"}
            << Lookups{{"", "k", "1"}, {"a", "k", "2"}, {" ", "K", "1"}};
        QTest::newRow("keys before the first header come before an empty header")
            << QByteArray("k=1\n[]\nk=2\nj=3\n") << QStringList{}
            << Lookups{{"", "k", "1"}, {"", "j", kDefault}};

        QTest::newRow("cut off after the CR of a CR LF")
            << QByteArray("[a]\r\nk=1\r") << QStringList{"a"} << Lookups{{"a", "k", "1"}};
        QTest::newRow("cut off inside a CR CR LF")
            << QByteArray("[a]\r\r\nk=1\r\r") << QStringList{"a"} << Lookups{{"a", "k", "1"}};
        QTest::newRow("cut off after the equals sign")
            << QByteArray("[a]\r\nk=") << QStringList{"a"} << Lookups{{"a", "k", ""}};
        QTest::newRow("cut off in the key") << QByteArray("[a]\r\nk=1\r\nke") << QStringList{"a"}
                                            << Lookups{{"a", "k", "1"}, {"a", "ke", kDefault}};
        QTest::newRow("cut off inside quotes")
            << QByteArray("[a]\r\nk=\"v") << QStringList{"a"} << Lookups{{"a", "k", "\"v"}};
        QTest::newRow("cut off after the bracket of the next header")
            << QByteArray("[a]\r\nk=1\r\n[") << QStringList{"a"} << Lookups{{"a", "k", "1"}};
        QTest::newRow("cut off inside the first header")
            << QByteArray("[Song") << QStringList{} << Lookups{{"Song", "k", kDefault}};
    }
    void reads()
    {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, sections);
        QFETCH(Lookups, lookups);
        WriteRaw(path(), content);
        QCOMPARE(IniSectionNames(path()), sections);
        QStringList read, expected;
        for (const QStringList& l : lookups) {
            const QString at = u'[' + l[0] + u']' + l[1] + u'=';
            read.append(at + IniReadString(path(), l[0], l[1], kDefault));
            expected.append(at + l[2]);
        }
        QCOMPARE(read, expected);
    }
};

QTEST_GUILESS_MAIN(TestIniRules)
#include "TestIniRules.moc"
