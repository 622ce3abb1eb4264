#include "controls/LinkLabel.h"
#include "platform/Shell.h"
#include "support/FakeDialogs.h"

#include <QMouseEvent>
#include <QTest>

namespace {

class FakeShell final : public Shell {
public:
    void open(const QString& target, Done done) override
    {
        targets.append(target);
        pending = std::move(done);
    }
    QStringList targets;
    Done pending;
};

constexpr quint32 kLink = 0x00EE0000, kVisited = 0x008B1A55, kHover = 0x000000FF;

struct Fixture {
    FakeShell shell;
    FakeMessageBoxes boxes;
    QWidget window;
    LinkLabel* link = nullptr;

    explicit Fixture(const QString& text = QStringLiteral("Visit our website"))
    {
        window.resize(300, 100);
        window.move(100, 100);
        link = new LinkLabel(text, shell, boxes, &window);
        link->move(10, 10);
    }
    void show()
    {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    void moveOver()
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), link->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(link, &move);
    }
    // The pointer leaves and the hover timer notices.
    void leave()
    {
        QCursor::setPos(window.mapToGlobal(QPoint(290, 90)));
        link->OnHoverTimer();
    }
};

} // namespace

class TestLinkStatic : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openResult_data();
    void openResult();
    void linkClosedBeforeAnswer();
    void attach_data();
    void attach();
    void underline_data();
    void underline();
    void fittedRect_data();
    void fittedRect();
};

void TestLinkStatic::openResult_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message"); // empty: none shown
    const QString head = QStringLiteral("Unable to open hyperlink:\n\n");
    QTest::newRow("opened: purple, no message") << 33 << QString();
    QTest::newRow("31: no associated application")
        << 31 << head + "There is no application associated\nwith the given filename extension.";
    QTest::newRow("7: unknown error with its number") << 7 << head + "Unknown Error (7) occurred.";
    QTest::newRow("2: file not found") << 2 << head + "The specified file was not found.";
    QTest::newRow("32 is still a failure")
        << 32 << head + "The specified dynamic-link library was not found.";
    QTest::newRow("0: out of memory") << 0 << head + "The operating system is out\nof memory or resources.";
    QTest::newRow("26 keeps its trailing blank") << 26 << head + "A sharing violation occurred. ";
}

void TestLinkStatic::openResult()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    Fixture f;
    f.show();
    f.link->SetTarget("https://tocsin.example.org");
    QCOMPARE(f.link->CurrentColor(), kLink);

    QTest::mouseClick(f.link, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(f.shell.targets, QStringList{"https://tocsin.example.org"});
    QVERIFY(f.boxes.shown.isEmpty()); // nothing before the desktop answers
    f.shell.pending(code);

    const bool failed = !message.isEmpty();
    QCOMPARE(f.link->Visited(), !failed);
    QCOMPARE(f.link->CurrentColor(), failed ? kLink : kVisited);
    QCOMPARE(f.link->palette().color(QPalette::WindowText), failed ? QColor(0, 0, 238) : QColor(85, 26, 139));
    QCOMPARE(f.boxes.beeps, failed ? 1 : 0);
    QCOMPARE(f.boxes.shown.size(), failed ? 1 : 0);
    if (failed) {
        QCOMPARE(f.boxes.shown[0].text, message);
        QCOMPARE(f.boxes.shown[0].icon, MessageBoxes::Icon::Warning);
        QVERIFY(!f.boxes.shown[0].question);
    }
}

void TestLinkStatic::linkClosedBeforeAnswer()
{
    Fixture f;
    f.show();
    QTest::mouseClick(f.link, Qt::LeftButton, {}, QPoint(2, 2));
    delete f.link;
    f.shell.pending(31);
    QVERIFY(f.boxes.shown.isEmpty());
}

void TestLinkStatic::attach_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("shownText");
    QTest::addColumn<QString>("opened");
    QTest::newRow("empty text shows the target") << ""
                                                 << "https://a.example"
                                                 << "https://a.example"
                                                 << "https://a.example";
    QTest::newRow("no target opens the text") << "https://b.example"
                                              << ""
                                              << "https://b.example"
                                              << "https://b.example";
    QTest::newRow("text and target stay apart") << "Our site"
                                                << "https://c.example"
                                                << "Our site"
                                                << "https://c.example";
}

void TestLinkStatic::attach()
{
    QFETCH(QString, text);
    QFETCH(QString, target);
    QFETCH(QString, shownText);
    QFETCH(QString, opened);
    Fixture f(text);
    f.link->SetTarget(target);
    f.link->SetUnderlineMode(LinkLabel::UnderlineAlways); // before attach: replaced
    f.link->Attach();
    QCOMPARE(f.link->text(), shownText);
    QCOMPARE(f.link->toolTip(), opened);
    QCOMPARE(f.link->UnderlineModeValue(), int(LinkLabel::UnderlineOnHover));
    QCOMPARE(f.link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(f.link->width(), LinkLabel::TextWidth(QFontMetrics(f.link->font()), shownText));
    QVERIFY(f.link->width() >= QFontMetrics(f.link->font()).horizontalAdvance(shownText));
    f.show();
    QTest::mouseClick(f.link, Qt::LeftButton, {}, QPoint(1, 1));
    QCOMPARE(f.shell.targets, QStringList{opened});
}

void TestLinkStatic::underline_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("before");
    QTest::addColumn<bool>("hovering");
    QTest::addColumn<bool>("after");
    QTest::newRow("always") << int(LinkLabel::UnderlineAlways) << true << true << true;
    QTest::newRow("on hover") << int(LinkLabel::UnderlineOnHover) << false << true << false;
    QTest::newRow("never") << int(LinkLabel::UnderlineNever) << false << false << false;
}

void TestLinkStatic::underline()
{
    QFETCH(int, mode);
    QFETCH(bool, before);
    QFETCH(bool, hovering);
    QFETCH(bool, after);
    Fixture f;
    f.show(); // attaches
    f.link->SetUnderlineMode(LinkLabel::UnderlineNever);
    f.link->SetUnderlineMode(mode);
    QCOMPARE(f.link->font().underline(), before);

    f.moveOver();
    QVERIFY(f.link->Hovering());
    QCOMPARE(f.link->font().underline(), hovering);
    QCOMPARE(f.link->CurrentColor(), kHover);
    auto* timer = f.link->findChild<QTimer*>();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 100);

    // Still over the link: the tick changes nothing.
    QCursor::setPos(f.link->mapToGlobal(QPoint(2, 2)));
    f.link->OnHoverTimer();
    QVERIFY(f.link->Hovering());

    f.leave();
    QVERIFY(!f.link->Hovering());
    QVERIFY(!timer->isActive());
    QCOMPARE(f.link->font().underline(), after);
    QCOMPARE(f.link->CurrentColor(), kLink);
}

void TestLinkStatic::fittedRect_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("expected");
    // A 100 x 20 label at (10, 10) holding a 40 x 12 text with a 2 x 2 border.
    QTest::newRow("left, top") << int(Qt::AlignLeft | Qt::AlignTop) << QRect(10, 10, 42, 14);
    QTest::newRow("right") << int(Qt::AlignRight | Qt::AlignTop) << QRect(68, 10, 42, 14);
    QTest::newRow("centred both ways") << int(Qt::AlignCenter) << QRect(39, 13, 42, 14);
}

void TestLinkStatic::fittedRect()
{
    QFETCH(int, alignment);
    QFETCH(QRect, expected);
    QCOMPARE(
        LinkLabel::FittedRect(QRect(10, 10, 100, 20), QSize(40, 12), QSize(2, 2), Qt::Alignment(alignment)),
        expected);
}

QTEST_MAIN(TestLinkStatic)
#include "TestLinkStatic.moc"
