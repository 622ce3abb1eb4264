#include "controls/StripToolBar.h"
#include "controls/TaskListWidget.h"

#include <QTest>
#include <memory>

// Run with QT_QPA_PLATFORM=offscreen. The task table holds at most a few hundred rows; a fill or
// a sort should stay far below a frame, a full repaint well below 16 ms.
class ListBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void fill100Rows();
    void repaint100Rows();
    void repaintHeader();
    void sort1000Rows();
    void installToolbarStrips();

private:
    void Fill(int rows);
    std::unique_ptr<TaskListWidget> m_list;
};

void ListBench::init()
{
    m_list = std::make_unique<TaskListWidget>();
    m_list->resize(900, 600);
    m_list->SetExtendedStyle(0x1A1);
    const quint32 backs[] = {0x00F0F0FF, 0x00D8CBE4, 0x00B2CDF9, 0x00BAEFF7, 0x00CEE9CC, 0x00C4FF88};
    for (int col = 0; col < 6; ++col) {
        m_list->SetColumnBackColor(col, backs[col]);
        m_list->SetColumnTextColor(col, 0);
    }
    m_list->SetRowHeight(18);
    m_list->SetHeaderHeightScale(2.0f);
    m_list->SetHeaderFont(18, 0);
    m_list->SetHeaderTextColor(0x00FFFFFF);
    m_list->SetRowFont(15, 0);
    const int widths[] = {130, 160, 160, 80, 188, 150};
    for (int col = 0; col < 6; ++col)
        m_list->InsertColumn(col, QStringLiteral("Column %1").arg(col), 0, widths[col], -1);
}

void ListBench::Fill(int rows)
{
    m_list->SetRedraw(false);
    m_list->DeleteAllItems();
    for (int r = 0; r < rows; ++r) {
        const int row = m_list->InsertItem(m_list->GetItemCount(), QString());
        m_list->SetItemText(row, 0, QStringLiteral("Bell %1").arg((r * 7919) % rows));
        m_list->SetItemText(row, 1, QStringLiteral("08:%1:00").arg(r % 60, 2, 10, QLatin1Char('0')));
        m_list->SetItemText(row, 2, QStringLiteral("08:%1:30").arg(r % 60, 2, 10, QLatin1Char('0')));
        m_list->SetItemText(row, 3, QString::number(r * 655 % 65536));
        m_list->SetItemText(row, 4, QStringLiteral("MondayWednesdayFriday"));
        m_list->SetItemText(row, 5, QStringLiteral("Loop Playback"));
    }
    m_list->SetRedraw(true);
}

void ListBench::fill100Rows()
{
    QBENCHMARK
    {
        Fill(100);
    }
}

void ListBench::repaint100Rows()
{
    Fill(100);
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    QBENCHMARK
    {
        m_list->viewport()->grab();
    }
}

void ListBench::repaintHeader()
{
    m_list->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_list.get()));
    QBENCHMARK
    {
        m_list->m_header->viewport()->grab();
    }
}

void ListBench::sort1000Rows()
{
    Fill(1000);
    QBENCHMARK
    {
        QStringList texts;
        for (int row = 0; row < m_list->GetItemCount(); ++row) {
            m_list->SetItemData(row, quintptr(row));
            texts.append(m_list->GetItemText(row, 0));
        }
        m_list->SortItems([&texts](quintptr a, quintptr b) {
            return QString::compare(texts[qsizetype(a)], texts[qsizetype(b)]);
        });
    }
}

void ListBench::installToolbarStrips()
{
    StripToolBar bar;
    for (int i = 0; i < 12; ++i)
        bar.addAction(QString::number(i));
    QBENCHMARK
    {
        bar.SetTrueColorPictures(32, 133, 211, 0);
    }
}

QTEST_MAIN(ListBench)
#include "ListBench.moc"
