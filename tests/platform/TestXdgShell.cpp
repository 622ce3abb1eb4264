#include "platform/XdgShell.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kNoAnswer = -1000;

// A stand-in xdg-open first on PATH: it records how many arguments it got and the first one, and
// exits with the code the test wrote beside it.
const char kFakeOpener[] = R"sh(#!/bin/sh
dir=$(dirname "$0")
printf '%s' "$#" > "$dir/argc"
printf '%s' "$1" > "$dir/arg"
exit "$(cat "$dir/exitcode")"
)sh";

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void WriteFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class TestXdgShell : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void exitCodes_data();
    void exitCodes();
    void targets_data();
    void targets();
    void missingFileIsNotOpened_data();
    void missingFileIsNotOpened();
    void noOpener();

private:
    int OpenAndWait(XdgShell& shell, const QString& target);

    QTemporaryDir m_bin;
    QTemporaryDir m_files;
    QByteArray m_oldPath;
};

void TestXdgShell::initTestCase()
{
    QVERIFY(m_bin.isValid() && m_files.isValid());
    const QString opener = m_bin.filePath("xdg-open");
    WriteFile(opener, kFakeOpener);
    QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    m_oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(m_bin.path()) + ':' + m_oldPath);
}

void TestXdgShell::cleanupTestCase()
{
    qputenv("PATH", m_oldPath);
}

void TestXdgShell::init()
{
    QFile::remove(m_bin.filePath("argc"));
    QFile::remove(m_bin.filePath("arg"));
    WriteFile(m_bin.filePath("exitcode"), "0");
}

int TestXdgShell::OpenAndWait(XdgShell& shell, const QString& target)
{
    int code = kNoAnswer;
    shell.open(target, [&code](int c) { code = c; });
    if (code != kNoAnswer)
        return -2000; // the answer must come from the event loop, never inside open()
    if (!QTest::qWaitFor([&code] { return code != kNoAnswer; }, 10000))
        return kNoAnswer;
    return code;
}

void TestXdgShell::exitCodes_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("code");
    QTest::newRow("0 opened: above 32") << 0 << 33;
    QTest::newRow("2 file missing") << 2 << 2;
    QTest::newRow("3 no application") << 3 << 31;
    QTest::newRow("4 handler failed keeps its number") << 4 << 4;
    QTest::newRow("1 bad arguments keeps its number") << 1 << 1;
}

void TestXdgShell::exitCodes()
{
    QFETCH(int, exitCode);
    QFETCH(int, code);
    WriteFile(m_bin.filePath("exitcode"), QByteArray::number(exitCode));
    XdgShell shell;
    QCOMPARE(OpenAndWait(shell, "https://tocsin.example.org"), code);
    QCOMPARE(ReadAll(m_bin.filePath("arg")), QByteArray("https://tocsin.example.org"));
}

void TestXdgShell::targets_data()
{
    QTest::addColumn<QString>("fileName"); // made in a temp folder; empty: target is an address
    QTest::addColumn<QString>("target");
    QTest::newRow("file with spaces and quotes") << R"(Help "new" it's $HOME;x.chm)" << QString();
    QTest::newRow("file starting with a dash") << "-h" << QString();
    QTest::newRow("address with a query") << QString() << "https://tocsin.example.org/a?b=c&d='e'";
    QTest::newRow("mail address") << QString() << "mailto:bells@example.org";
}

void TestXdgShell::targets()
{
    QFETCH(QString, fileName);
    QFETCH(QString, target);
    QString expected = target;
    if (!fileName.isEmpty()) {
        WriteFile(m_files.filePath(fileName), "help");
        target = m_files.filePath(fileName);
        expected = target;
    }
    XdgShell shell;
    QCOMPARE(OpenAndWait(shell, target), 33);
    QCOMPARE(ReadAll(m_bin.filePath("argc")), QByteArray("1"));
    QCOMPARE(QString::fromUtf8(ReadAll(m_bin.filePath("arg"))), expected);
}

void TestXdgShell::missingFileIsNotOpened_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("path") << m_files.filePath("Help.chm");
    QTest::newRow("file address") << QUrl::fromLocalFile(m_files.filePath("Help.chm")).toString();
    QTest::newRow("Windows path") << R"(C:\Program Files\Tocsin\Help.chm)";
}

void TestXdgShell::missingFileIsNotOpened()
{
    QFETCH(QString, target);
    XdgShell shell;
    QCOMPARE(OpenAndWait(shell, target), 2);
    QVERIFY(!QFile::exists(m_bin.filePath("argc")));
}

void TestXdgShell::noOpener()
{
    XdgShell shell(QStringLiteral("tocsin-no-such-opener"));
    QCOMPARE(OpenAndWait(shell, "https://tocsin.example.org"), 31);
    XdgShell byPath(m_bin.filePath("not-there/xdg-open"));
    QCOMPARE(OpenAndWait(byPath, "https://tocsin.example.org"), 31);
}

QTEST_GUILESS_MAIN(TestXdgShell)
#include "TestXdgShell.moc"
