// Every window of the program as it opens and at the smallest size it allows, in English and in
// every shipped language: no control lies on another, no caption is cut.
#include "FrameFixture.h"
#include "app/AboutDialog.h"
#include "app/Commands.h"
#include "editing/AddTaskDialog.h"
#include "editing/DaySchedulesDialog.h"
#include "editing/ModifyTaskDialog.h"
#include "support/Language.h"
#include "support/Overlaps.h"
#include "support/TextFit.h"
#include "view/TodayScheduleDialog.h"

#include <QTest>
#include <functional>

namespace {

const QByteArray kTasks =
    SongIni({{"assembly", "08:00:00", "08:20:00", "60000", "Every day", "Sequential play"},
             {"break bell", "10:00:05", "10:00:20", "30000", "Monday", "Loop Playback",
              "alsa_output.pci-0000_00_1f.3.analog-stereo"}});

struct Windows : FrameFixture {
    Windows()
    {
        view.write(QStringLiteral("song.ini"), kTasks);
        view.outputs.listed = {{QStringLiteral("alsa_output.pci-0000_00_1f.3.analog-stereo"),
                                QStringLiteral("Built-in Audio Analog Stereo")},
                               {QStringLiteral("gym"), QStringLiteral("Gymnasium loudspeakers, east wall")}};
        start();
        placeForm();
        frame.show();
    }
    // The window of this name, shown; the frame itself for "main window".
    QWidget* open(const QString& which)
    {
        TaskTablePanel& form = view.view->Table();
        if (which == u"main window")
            return &frame;
        if (which == u"today window") {
            trigger(Command::TodaySchedule);
            return frame.findChild<TodayScheduleDialog*>();
        }
        if (which == u"about box")
            dialog = std::make_unique<AboutDialog>(view.shell, view.messages, &frame);
        else if (which == u"day schedules") {
            ScheduleCalendar calendar;
            calendar.names = {QStringLiteral("Late start"), QStringLiteral("Exam")};
            calendar.rotation = true;
            calendar.anchor = QStringLiteral("2027-06-07");
            calendar.dates = {
                ParseDatedSchedule(QStringLiteral("2027-06-14..2027-06-18"), QStringLiteral("Exam"))};
            dialog = std::make_unique<DaySchedulesDialog>(calendar, ReadAllRows(), view.tasks, view.messages,
                                                          &frame);
        } else if (which == u"add dialog")
            dialog = std::make_unique<AddTaskDialog>(form, view.messages, view.pickers, view.clock, &frame);
        else
            dialog = std::make_unique<ModifyTaskDialog>(ReadAllRows().at(1), 1, form, view.messages,
                                                        view.pickers, view.clock, &frame);
        if (auto* task = qobject_cast<TaskDialog*>(dialog.get()))
            task->OfferOutputs(view.outputs.listed);
        dialog->show();
        return dialog.get();
    }
    std::unique_ptr<QDialog> dialog;
};

} // namespace

class TestWindowGeometry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nothingOverlapsNothingIsCut_data();
    void nothingOverlapsNothingIsCut();
};

void TestWindowGeometry::nothingOverlapsNothingIsCut_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("smallest");
    for (const QString& language : QStringList{QStringLiteral("en")} + ShippedLanguages())
        for (const char* window :
             {"add dialog", "modify dialog", "day schedules", "today window", "about box", "main window"})
            for (const bool smallest : {false, true})
                QTest::addRow("%s: %s, %s", qPrintable(language), window, smallest ? "smallest" : "as opened")
                    << language << QString::fromLatin1(window) << smallest;
}

void TestWindowGeometry::nothingOverlapsNothingIsCut()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(bool, smallest);
    const ScopedLanguage speaking(language);
    QVERIFY2(speaking.loaded(), qPrintable(QStringLiteral("no translation for ") + language));
    Windows f;
    QWidget* w = f.open(window);
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    if (smallest) {
        w->resize(1, 1); // the window keeps to the least it allows
        QTRY_VERIFY(w->width() < 1000 || w->minimumWidth() >= 1000);
    }
    QCoreApplication::processEvents();
    const QStringList lying = overlaps::Of(*w);
    QVERIFY2(lying.isEmpty(), qPrintable(lying.join(QStringLiteral("\n"))));
    const QStringList cut = CutOffTexts(*w);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("\n"))));
}

QTEST_MAIN(TestWindowGeometry)
#include "TestWindowGeometry.moc"
