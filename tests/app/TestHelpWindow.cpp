// Help > "How to use" never does nothing: when the desktop cannot show the help, Tocsin's own
// window shows the shipped pages.
#include "app/HelpCommands.h"
#include "app/HelpWindow.h"
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {
class AnsweringShell final : public Shell {
public:
    explicit AnsweringShell(int code) : m_code(code) {}
    void open(const QString& target, Done done) override
    {
        opened << target;
        done(m_code);
    }
    QStringList opened;

private:
    int m_code;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}
} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fallsBackToOwnWindow_data();
    void fallsBackToOwnWindow();
    void pagesInTheProgramsLanguage_data();
    void pagesInTheProgramsLanguage();
};

void TestHelpWindow::fallsBackToOwnWindow_data()
{
    QTest::addColumn<int>("code");        // the shell's answer
    QTest::addColumn<bool>("withChm");    // Help.chm in the data folder
    QTest::addColumn<bool>("withHtml");   // help/index.html beside the program
    QTest::addColumn<QString>("showing"); // what the help window shows; empty: no window
    QTest::newRow("viewer opened it") << 42 << false << true << QString();
    QTest::newRow("no viewer for the help") << 31 << false << true << "Bells on time";
    QTest::newRow("viewer failed") << 4 << false << true << "Bells on time";
    QTest::newRow("no viewer for Help.chm: the shipped pages") << 3 << true << true << "Bells on time";
    QTest::newRow("no help at all") << 2 << false << false << "help/index.html is missing";
}

void TestHelpWindow::fallsBackToOwnWindow()
{
    QFETCH(int, code);
    QFETCH(bool, withChm);
    QFETCH(bool, withHtml);
    QFETCH(QString, showing);
    QTemporaryDir data, program;
    if (withChm)
        WriteFile(data.filePath(QStringLiteral("Help.chm")), "ITSF");
    if (withHtml) {
        WriteFile(program.filePath(QStringLiteral("help/index.html")),
                  "<html><body><h1>Bells on time</h1><a href=\"more.html\">More</a></body></html>");
        WriteFile(program.filePath(QStringLiteral("help/more.html")),
                  "<html><body><p>Second page</p></body></html>");
    }
    QWidget frame;
    AnsweringShell shell(code);
    OnHelp(shell, data.path(), program.path(), &frame);
    QCOMPARE(shell.opened.size(), 1);
    auto* window = frame.findChild<HelpWindow*>();
    QCOMPARE(window != nullptr, !showing.isEmpty());
    if (!window)
        return;
    QVERIFY(window->isVisible());
    QTextBrowser* browser = window->Browser();
    QVERIFY2(browser->toPlainText().contains(showing), qPrintable(browser->toPlainText()));
    OnHelp(shell, data.path(), program.path(), &frame); // asked again: the same window
    QCOMPARE(frame.findChildren<HelpWindow*>().size(), 1);
    if (!withHtml)
        return;
    // A link inside the help is followed in the window itself.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QTextCursor link = browser->document()->find(QStringLiteral("More"));
    QVERIFY(!link.isNull());
    QTextCursor inside(browser->document());
    inside.setPosition(link.selectionStart() + 1);
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {},
                      browser->cursorRect(inside).center() + QPoint(2, 0));
    QTRY_VERIFY2(browser->toPlainText().contains(QStringLiteral("Second page")),
                 qPrintable(browser->toPlainText()));
}

void TestHelpWindow::pagesInTheProgramsLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("page");
    QTest::newRow("German") << "de_DE"
                            << "index.de.html";
    QTest::newRow("Austrian German takes the German pages") << "de_AT"
                                                            << "index.de.html";
    QTest::newRow("Simplified Chinese by its territory") << "zh_CN"
                                                         << "index.zh_CN.html";
    QTest::newRow("a language without pages: English") << "ja_JP"
                                                       << "index.html";
    QTest::newRow("LANG=C: English") << "C"
                                     << "index.html";
}

void TestHelpWindow::pagesInTheProgramsLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, page);
    QTemporaryDir program;
    for (const char* name : {"index.html", "index.de.html", "index.zh_CN.html"})
        WriteFile(program.filePath(QStringLiteral("help/") + QLatin1String(name)), "<html></html>");
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString shown = ShippedHelpPath(program.path());
    QLocale::setDefault(before);
    QCOMPARE(QFileInfo(shown).fileName(), page);
}

QTEST_MAIN(TestHelpWindow)
#include "TestHelpWindow.moc"
