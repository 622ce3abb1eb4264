#include "platform/IniDocument.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

// A data file that is a symbolic link: read through it always, written through it only when it
// leads into the data folder; otherwise the write is refused and nothing outside is touched.
class TestIniLinks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("data/sub")));
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("outside")));
    }

    void writeThroughLink_data()
    {
        QTest::addColumn<QString>("target"); // as stored in the link, relative to the data folder
        QTest::addColumn<QString>("real");   // the file the link finally reaches, from the top folder
        QTest::addColumn<bool>("written");
        QTest::addColumn<QString>("how"); // "one key", "whole file" or "restore"
        QTest::newRow("outside: a key write is refused") << "../outside/real.ini"
                                                         << "outside/real.ini" << false << "one key";
        QTest::newRow("outside: a whole-file save is refused") << "../outside/real.ini"
                                                               << "outside/real.ini" << false << "whole file";
        QTest::newRow("outside: restoring earlier bytes is refused")
            << "../outside/real.ini"
            << "outside/real.ini" << false << "restore";
        QTest::newRow("absolute link outside") << "<top>/outside/real.ini"
                                               << "outside/real.ini" << false << "whole file";
        QTest::newRow("chain of links leading outside") << "chain.ini"
                                                        << "outside/real.ini" << false << "one key";
        QTest::newRow("inside: written through, link kept") << "real.ini"
                                                            << "data/real.ini" << true << "whole file";
        QTest::newRow("into a subfolder") << "sub/real.ini"
                                          << "data/sub/real.ini" << true << "one key";
        QTest::newRow("out and back in") << "../data/real.ini"
                                         << "data/real.ini" << true << "one key";
    }
    void writeThroughLink()
    {
        QFETCH(QString, target);
        QFETCH(QString, real);
        QFETCH(bool, written);
        QFETCH(QString, how);
        const QString top = m_dir->path();
        const QString data = top + QStringLiteral("/data");
        const QByteArray old("[Holiday]\r\nDate0=2026-12-25\r\n");
        WriteRaw(top + u'/' + real, old);
        target.replace(QStringLiteral("<top>"), top);
        if (target == QLatin1String("chain.ini"))
            QVERIFY(QFile::link(QStringLiteral("../outside/real.ini"), data + QStringLiteral("/chain.ini")));
        const QString link = data + QStringLiteral("/date.ini");
        QVERIFY(QFile::link(target, link));

        // Reading through the link is allowed wherever it leads.
        QCOMPARE(IniReadString(link, QStringLiteral("Holiday"), QStringLiteral("Date0")),
                 QStringLiteral("2026-12-25"));

        IniDocument doc;
        doc.appendSection(QStringLiteral("Holiday"));
        doc.appendEntry(QStringLiteral("Date0"), QStringLiteral("2027-01-01"));
        const WriteResult result = how == QLatin1String("one key")
                                       ? IniWriteString(link, QStringLiteral("Holiday"),
                                                        QStringLiteral("Date0"), QStringLiteral("2027-01-01"))
                                   : how == QLatin1String("whole file")
                                       ? IniReplaceFile(link, doc)
                                       : IniRestoreBytes(link, "[Holiday]\r\nDate0=2027-01-01\r\n");
        QCOMPARE(result.ok, written);
        QVERIFY(QFileInfo(link).isSymLink()); // the link itself stays as it was
        if (written) {
            QCOMPARE(IniReadString(top + u'/' + real, QStringLiteral("Holiday"), QStringLiteral("Date0")),
                     QStringLiteral("2027-01-01"));
        } else {
            QCOMPARE(ReadAll(top + u'/' + real), old);
            QVERIFY2(result.message.contains(link), qPrintable(result.message)); // names the link
            QCOMPARE(QDir(top + QStringLiteral("/outside")).entryList(QDir::Files | QDir::Hidden),
                     QStringList{"real.ini"});
        }
    }

    // A link to a file that does not exist (yet) outside: nothing is created there.
    void danglingLinkOutside()
    {
        const QString link = m_dir->filePath(QStringLiteral("data/song.ini"));
        QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("outside/new.ini")), link));
        QVERIFY(!IniWriteString(link, QStringLiteral("a"), QStringLiteral("k"), QStringLiteral("v")));
        QVERIFY(!QFileInfo::exists(m_dir->filePath(QStringLiteral("outside/new.ini"))));
        QVERIFY(QFileInfo(link).isSymLink());
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestIniLinks)
#include "TestIniLinks.moc"
