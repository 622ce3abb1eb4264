#include "ViewFixture.h"
#include "store/Holidays.h"

#include <QCheckBox>
#include <QListWidget>

using Answer = MessageBoxes::Answer;

// A data file the store could not read whole: the user is told once at start-up what was left out,
// and no save replaces the file.
class TestViewCutFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void holidaysPastTheCap()
    {
        ViewFixture f;
        QByteArray text = "[Holiday]\r\n";
        for (int i = 0; i < 200000; ++i) // today, 2026-12-23, is the 150,000th
            text += "Date" + QByteArray::number(i) + (i == 150000 ? "=2026-12-23\r\n" : "=2020-01-01\r\n");
        text += "[The number of date]\r\nquantity=200000\r\n";
        f.write(QStringLiteral("date.ini"), text);
        f.start();
        QCoreApplication::processEvents();
        QCOMPARE(f.messages.shown.size(), 1);
        const QString told = f.messages.shown[0].text;
        QVERIFY2(told.contains(f.folder.filePath(QStringLiteral("date.ini"))) &&
                     told.contains(QStringLiteral("only the first 100000 of its 200000 holidays were read")),
                 qPrintable(told));

        auto* group = qobject_cast<QCheckBox*>(f.view->Control(FormId::HolidayCheck));
        QTest::mouseClick(group, Qt::LeftButton, {}, QPoint(4, group->height() / 2));
        f.messages.answers = {Answer::Yes};
        QWidget* add = f.view->Control(FormId::AddHoliday);
        QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(4, add->height() / 2));
        QCOMPARE(f.messages.shown.size(), 3); // the question, then the refusal
        const QString refused = f.messages.shown[2].text;
        QVERIFY2(refused.contains(QStringLiteral("date.ini")) && refused.contains(QStringLiteral("200000")),
                 qPrintable(refused));
        QCOMPARE(f.read(QStringLiteral("date.ini")), text);
        QCOMPARE(f.control<QListWidget>(FormId::HolidayList)->count(), 100000); // the dates in force
        QCoreApplication::processEvents();
        QCOMPARE(f.messages.shown.size(), 3); // told once
    }
};

QTEST_MAIN(TestViewCutFiles)
#include "TestViewCutFiles.moc"
