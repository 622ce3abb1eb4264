// The form's texts as a user sees them on the screen: tool-tips, the holiday list's columns, and
// labels that keep clear of their neighbours.
#include "ViewFixture.h"
#include "view/FormLayout.h"
#include "view/ToolTipRelay.h"

#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>

namespace {

QLabel* LabelWithText(const MainForm& view, const QString& text)
{
    for (QLabel* label : view.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text() == text)
            return label;
    return nullptr;
}

// The tip's text lines: its height in lines of its font.
int LinesOf(const QLabel& tip)
{
    return qRound(double(tip.contentsRect().height() - 2 * tip.margin()) / tip.fontMetrics().lineSpacing());
}

} // namespace

class TestFormTexts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void toolTipWrapsAtItsWidth_data();
    void toolTipWrapsAtItsWidth();
    void holidayColumnsOneDateWide();
    void calendarLabelKeepsClear();
};

void TestFormTexts::toolTipWrapsAtItsWidth_data()
{
    QTest::addColumn<FormId>("id");
    for (const FormControl& c : FormControls())
        if (!ToolTipOf(c.id).isEmpty())
            QTest::addRow("%d %s", static_cast<int>(c.id), c.text) << c.id;
}

// A tip is at most 200 pixels wide: on one line when it fits there, wrapped at 200 when not.
void TestFormTexts::toolTipWrapsAtItsWidth()
{
    QFETCH(FormId, id);
    ViewFixture f;
    MainForm& view = f.start();
    view.setGeometry(QRect(QPoint(0, 0), view.sizeHint())); // the whole form, where the pointer can reach it
    view.show();
    QWidget* control = view.Control(id);
    QTest::mouseMove(&view, QPoint(1, 1)); // from an empty part of the form onto the control
    QTest::mouseMove(control, control->rect().center());
    ToolTipRelay& relay = view.ToolTips();
    QCOMPARE(relay.Pending(), control);
    relay.ShowPending(); // the delay's end
    QLabel* tip = relay.TipWindow();
    QVERIFY(tip->isVisible());
    const QString text = ToolTipOf(id);
    QCOMPARE(tip->text(), text);

    const QFontMetrics fm = tip->fontMetrics();
    const int chrome = tip->width() - tip->contentsRect().width() + 2 * tip->margin();
    const int room = ToolTipRelay::kMaxWidth - chrome;
    const int linesAtFullWidth = qRound(
        double(fm.boundingRect(QRect(0, 0, room, 1000), Qt::TextWordWrap, text).height()) / fm.lineSpacing());
    QVERIFY2(tip->width() <= ToolTipRelay::kMaxWidth, qPrintable(QString::number(tip->width())));
    QVERIFY2(LinesOf(*tip) == linesAtFullWidth,
             qPrintable(QStringLiteral("%1 lines in %2 px").arg(LinesOf(*tip)).arg(tip->width())));
    if (fm.horizontalAdvance(text) <= room)
        QCOMPARE(LinesOf(*tip), 1);
    else
        QVERIFY2(tip->width() > ToolTipRelay::kMaxWidth * 3 / 4, qPrintable(QString::number(tip->width())));
}

// The holiday list is multi-column: each column one date wide, as many dates high as the box
// allows, and no column cut off at the right.
void TestFormTexts::holidayColumnsOneDateWide()
{
    ViewFixture f;
    QByteArray ini = "[Holiday]\r\n";
    const int count = 20;
    for (int i = 0; i < count; ++i)
        ini += "Date" + QByteArray::number(i) + "=2026-" +
               QByteArray::number(1 + i / 2).rightJustified(2, '0') + (i % 2 ? "-15" : "-01") + "\r\n";
    ini += "[The number of date]\r\nquantity=" + QByteArray::number(count) + "\r\n";
    f.write(QStringLiteral("date.ini"), ini);
    MainForm& view = f.start();
    view.show();
    auto* box = f.control<QListWidget>(FormId::HolidayList);
    QCOMPARE(box->count(), count);
    const QWidget* port = box->viewport();
    const int dateWidth = box->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-25"));

    const int margin = box->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, box) + 1;
    QList<int> columnX;
    int rows = 0;
    for (int i = 0; i < box->count(); ++i) {
        const QRect r = box->visualItemRect(box->item(i));
        if (!columnX.contains(r.x()))
            columnX.append(r.x());
        if (r.x() == columnX.first())
            ++rows;
        QVERIFY2(r.width() >= dateWidth && r.width() < dateWidth * 3 / 2,
                 qPrintable(QStringLiteral("column %1 px for a %2 px date").arg(r.width()).arg(dateWidth)));
        // A date shows whole or not at all (the delegate leaves a margin before the text).
        const int textLeft = r.left() + margin;
        if (textLeft < port->width())
            QVERIFY2(textLeft + dateWidth <= port->width(),
                     qPrintable(QStringLiteral("date %1 cut off: %2 of %3 px")
                                    .arg(i)
                                    .arg(textLeft + dateWidth)
                                    .arg(port->width())));
    }
    const int lineHeight = box->visualItemRect(box->item(1)).y() - box->visualItemRect(box->item(0)).y();
    QVERIFY2(lineHeight <= box->fontMetrics().height() + 4, qPrintable(QString::number(lineHeight)));
    QCOMPARE(rows, port->height() / lineHeight);
    QVERIFY2(rows >= 3, qPrintable(QStringLiteral("%1 rows in %2 px").arg(rows).arg(port->height())));
    QVERIFY(box->horizontalScrollBar()->maximum() > 0); // twenty dates do not fit: the rest scroll in
}

// "calendar" labels the date picker; it keeps a gap of two dialog units to the holiday list and the picker.
void TestFormTexts::calendarLabelKeepsClear()
{
    ViewFixture f;
    MainForm& view = f.start();
    QLabel* label = LabelWithText(view, QStringLiteral("calendar"));
    QVERIFY(label);
    const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
    const QRect text =
        QStyle::alignedRect(Qt::LeftToRight, label->alignment(), QSize(textWidth, 1), label->contentsRect())
            .translated(label->pos());
    const int gap = UnitsOf(view.font()).baseX / 2; // two dialog units
    for (FormId id : {FormId::HolidayList, FormId::HolidayDate}) {
        const QRect other = view.Control(id)->geometry();
        const bool clearBeside = text.right() + gap < other.left() || other.right() + gap < text.left();
        const bool clearAboveBelow =
            label->geometry().bottom() + gap < other.top() || other.bottom() + gap < label->y();
        QVERIFY2(clearBeside || clearAboveBelow,
                 qPrintable(QStringLiteral("text %1..%2, control %3 at %4..%5")
                                .arg(text.left())
                                .arg(text.right())
                                .arg(ControlName(id))
                                .arg(other.left())
                                .arg(other.right())));
    }
}

QTEST_MAIN(TestFormTexts)
#include "TestFormTexts.moc"
