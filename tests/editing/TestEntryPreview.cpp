// "Preview" in the add and modify dialogs, driven with the mouse and keys: what it plays, where
// and how loud, how it stops, and that it never sounds over a bell.
#include "DialogDriver.h"
#include "EditingFixture.h"
#include "FakeTaskTable.h"
#include "editing/AddTaskDialog.h"
#include "editing/ModifyTaskDialog.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeSoundOutputs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>

namespace {

const QList<SoundOutput> kSinks = {{"campus", "Campus speakers"}, {"hall", "Hall"}};
const QStringList kEntries = {"/media/first.wav", "/media/second.wav", "http://radio.example/live"};

QPushButton* PreviewButton(const TaskDialog& d)
{
    return Ctl<QPushButton>(d, TaskDialogId::Preview);
}

void ClickPreview(const TaskDialog& d)
{
    QTest::mouseClick(PreviewButton(d), Qt::LeftButton);
}

// Picks this line of the "Output:" drop-down with the keys (0 is the default output).
void ChooseOutput(const TaskDialog& d, int line)
{
    auto* box = Ctl<QComboBox>(d, TaskDialogId::Output);
    while (box->currentIndex() < line)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > line)
        QTest::keyClick(box, Qt::Key_Up);
}

void TypeVolume(const TaskDialog& d, const QString& text)
{
    auto* box = Ctl<QComboBox>(d, TaskDialogId::Volume);
    QTest::keyClick(box->lineEdit(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box->lineEdit(), text);
}

// Clicks this line of the playlist; -1 clicks nothing.
void ClickEntry(const TaskDialog& d, int line)
{
    if (line < 0)
        return;
    auto* list = Ctl<QListWidget>(d, TaskDialogId::MediaList);
    const QRect cell = list->visualItemRect(list->item(line));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
}

} // namespace

class TestEntryPreview : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void playsTheChosenEntryWhereAndHowLoudTheTaskWould_data();
    void playsTheChosenEntryWhereAndHowLoudTheTaskWould();
    void stopsWhenPressedAgainOrTheDialogCloses_data();
    void stopsWhenPressedAgainOrTheDialogCloses();
    void anEndedOrFailedEntryGivesTheButtonBack_data();
    void anEndedOrFailedEntryGivesTheButtonBack();
    void neverSoundsOverABell();
    void refusesWhatCannotBePlayed_data();
    void refusesWhatCannotBePlayed();
    void offWithoutOutputs();

private:
    // The add dialog holding kEntries, or the modify dialog of a stored task with kEntries.
    std::unique_ptr<TaskDialog> Open(bool modify);

    std::unique_ptr<EditingFolder> m_folder;
    FakeTaskTable m_table;
    FakeMessageBoxes m_messages;
    FakeFilePickers m_pickers;
    FakeClock m_clock{OpeningMoment()};
    FakeSoundOutputs m_outputs;
    QSet<QString> m_bells; // the outputs a bell plays on
};

void TestEntryPreview::init()
{
    m_folder = std::make_unique<EditingFolder>();
    m_table = FakeTaskTable{};
    m_messages = FakeMessageBoxes{};
    m_outputs.engines.clear();
    m_outputs.mixers.clear();
    m_bells.clear();
}

void TestEntryPreview::cleanup()
{
    m_folder.reset();
}

std::unique_ptr<TaskDialog> TestEntryPreview::Open(bool modify)
{
    std::unique_ptr<TaskDialog> dialog;
    if (modify) {
        m_folder->seed({Task("Bell")}, false);
        if (!WritePlaylist(QStringLiteral("Bell"), kEntries))
            return nullptr;
        m_table.RefillAll();
        m_table.Click(0);
        dialog = std::make_unique<ModifyTaskDialog>(ReadAllRows().value(0), 0, m_table, m_messages, m_pickers,
                                                    m_clock);
    } else {
        m_pickers.nextFiles = {kEntries.mid(0, 2)};
        dialog = std::make_unique<AddTaskDialog>(m_table, m_messages, m_pickers, m_clock);
    }
    dialog->OfferOutputs(kSinks);
    dialog->OfferPreview(m_outputs, [this](const QString& output) { return m_bells.contains(output); });
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        return nullptr;
    if (!modify) {
        QTest::mouseClick(Ctl<QPushButton>(*dialog, TaskDialogId::AddMedia), Qt::LeftButton);
        QTest::keyClicks(Ctl<QLineEdit>(*dialog, TaskDialogId::Address), kEntries[2]);
        QTest::mouseClick(Ctl<QPushButton>(*dialog, TaskDialogId::AddAddress), Qt::LeftButton);
    }
    return dialog;
}

void TestEntryPreview::playsTheChosenEntryWhereAndHowLoudTheTaskWould_data()
{
    QTest::addColumn<bool>("modify");
    QTest::addColumn<int>("line");   // clicked in the playlist, -1 for none
    QTest::addColumn<int>("output"); // line of the drop-down
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("sink");
    QTest::addColumn<QString>("played");
    QTest::newRow("add, nothing selected: the first entry on the default output") << false << -1 << 0 << ""
                                                                                  << "" << kEntries[0];
    QTest::newRow("add, the address clicked, on the hall at a typed volume") << false << 2 << 2 << "12345"
                                                                             << "hall" << kEntries[2];
    QTest::newRow("modify, the second entry on the campus speakers") << true << 1 << 1 << "40000"
                                                                     << "campus" << kEntries[1];
}

void TestEntryPreview::playsTheChosenEntryWhereAndHowLoudTheTaskWould()
{
    QFETCH(bool, modify);
    QFETCH(int, line);
    QFETCH(int, output);
    QFETCH(QString, volume);
    QFETCH(QString, sink);
    QFETCH(QString, played);
    const std::unique_ptr<TaskDialog> dialog = Open(modify);
    QVERIFY(dialog);
    QCOMPARE(dialog->PlaylistEntries(), kEntries);
    ClickEntry(*dialog, line);
    ChooseOutput(*dialog, output);
    if (!volume.isEmpty())
        TypeVolume(*dialog, volume);
    const QString expectedVolume = Ctl<QComboBox>(*dialog, TaskDialogId::Volume)->currentText();
    ClickPreview(*dialog);
    QCOMPARE(m_outputs.engines.keys(), QStringList{sink});
    QCOMPARE(m_outputs.engines[sink]->opened, QStringList{played});
    QVERIFY(m_outputs.engines[sink]->active);
    QCOMPARE(m_outputs.mixers[sink]->sets, (QList<std::uint32_t>{expectedVolume.toUInt()}));
    QCOMPARE(PreviewButton(*dialog)->text(), QStringLiteral("Stop preview"));
    QVERIFY(m_messages.shown.isEmpty());
}

void TestEntryPreview::stopsWhenPressedAgainOrTheDialogCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Preview pressed again") << "again";
    QTest::newRow("cancel pressed") << "cancel";
    QTest::newRow("Escape") << "escape";
    QTest::newRow("the dialog goes away") << "destroyed";
}

void TestEntryPreview::stopsWhenPressedAgainOrTheDialogCloses()
{
    QFETCH(QString, how);
    std::unique_ptr<TaskDialog> dialog = Open(false);
    QVERIFY(dialog);
    ChooseOutput(*dialog, 1);
    ClickPreview(*dialog);
    const QPointer<FakeMediaEngine> engine = m_outputs.engines.value("campus");
    QVERIFY(engine && engine->active);
    if (how == "again")
        ClickPreview(*dialog);
    else if (how == "cancel")
        QTest::mouseClick(Ctl<QPushButton>(*dialog, TaskDialogId::Cancel), Qt::LeftButton);
    else if (how == "escape")
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
    else
        dialog.reset();
    // No stream is left behind: the engine, and with it its stream, is gone.
    QVERIFY(engine.isNull());
    if (dialog) {
        QCOMPARE(PreviewButton(*dialog)->text(), QStringLiteral("Preview"));
        QCOMPARE(dialog->isVisible(), how == "again");
    }
    if (how == "again") {
        // And it plays again on the next press.
        ClickPreview(*dialog);
        QVERIFY(m_outputs.engines.value("campus") && m_outputs.engines.value("campus")->active);
    }
}

void TestEntryPreview::anEndedOrFailedEntryGivesTheButtonBack_data()
{
    QTest::addColumn<QString>("failure"); // empty: the entry played to its end
    QTest::addColumn<QStringList>("told");
    QTest::newRow("played to its end") << "" << QStringList{};
    QTest::newRow("failed") << "Resource not found."
                            << QStringList{"The entry could not be played: Resource not found."};
}

void TestEntryPreview::anEndedOrFailedEntryGivesTheButtonBack()
{
    QFETCH(QString, failure);
    QFETCH(QStringList, told);
    const std::unique_ptr<TaskDialog> dialog = Open(false);
    QVERIFY(dialog);
    ClickPreview(*dialog);
    const QPointer<FakeMediaEngine> engine = m_outputs.engines.value("");
    QVERIFY(engine);
    if (failure.isEmpty())
        Q_EMIT engine->Ended();
    else
        Q_EMIT engine->Failed(failure);
    QTRY_VERIFY(engine.isNull());
    QCOMPARE(PreviewButton(*dialog)->text(), QStringLiteral("Preview"));
    QStringList texts;
    for (const auto& shown : m_messages.shown)
        texts << shown.text;
    QCOMPARE(texts, told);
    QVERIFY(dialog->isVisible());
}

void TestEntryPreview::neverSoundsOverABell()
{
    const std::unique_ptr<TaskDialog> dialog = Open(false);
    QVERIFY(dialog);
    m_bells = {QStringLiteral("hall")};
    // Not on the output the bell plays on: nothing is made there, not even its volume set.
    ChooseOutput(*dialog, 2);
    ClickPreview(*dialog);
    QVERIFY(m_outputs.engines.isEmpty());
    QVERIFY(m_outputs.mixers.isEmpty());
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(
        m_messages.shown[0].text,
        QStringLiteral("A bell is playing on this output now. Preview again when it has ended, or choose "
                       "another output."));
    QCOMPARE(PreviewButton(*dialog)->text(), QStringLiteral("Preview"));
    // Elsewhere it plays, and gives way as soon as a bell starts there too.
    ChooseOutput(*dialog, 1);
    ClickPreview(*dialog);
    const QPointer<FakeMediaEngine> engine = m_outputs.engines.value("campus");
    QVERIFY(engine && engine->active);
    m_bells.insert(QStringLiteral("campus"));
    QTRY_VERIFY(engine.isNull());
    QCOMPARE(PreviewButton(*dialog)->text(), QStringLiteral("Preview"));
    QCOMPARE(m_messages.shown.size(), 1);
}

void TestEntryPreview::refusesWhatCannotBePlayed_data()
{
    QTest::addColumn<bool>("emptyList");
    QTest::addColumn<QString>("volume");
    QTest::addColumn<QString>("told");
    QTest::newRow("an empty playlist")
        << true << ""
        << "The playlist is empty. Add a media file or an address to preview it.";
    QTest::newRow("a volume in words") << false << "loud"
                                       << "The volume must be a whole number from 0 to 65535.";
}

void TestEntryPreview::refusesWhatCannotBePlayed()
{
    QFETCH(bool, emptyList);
    QFETCH(QString, volume);
    QFETCH(QString, told);
    const std::unique_ptr<TaskDialog> dialog = Open(false);
    QVERIFY(dialog);
    if (emptyList)
        QTest::mouseClick(Ctl<QPushButton>(*dialog, TaskDialogId::DeleteAll), Qt::LeftButton);
    if (!volume.isEmpty())
        TypeVolume(*dialog, volume);
    ClickPreview(*dialog);
    QVERIFY(m_outputs.engines.isEmpty());
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown[0].text, told);
    QCOMPARE(PreviewButton(*dialog)->text(), QStringLiteral("Preview"));
}

void TestEntryPreview::offWithoutOutputs()
{
    AddTaskDialog dialog(m_table, m_messages, m_pickers, m_clock);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!PreviewButton(dialog)->isEnabled());
}

QTEST_MAIN(TestEntryPreview)
#include "TestEntryPreview.moc"
