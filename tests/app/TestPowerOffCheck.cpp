#include "app/PowerOffCheck.h"
#include "platform/LogindPower.h"
#include "support/FakeDialogs.h"
#include "support/FakePower.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QtTest>

class TestPowerOffCheck : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tickingWarnsOnlyWhenPowerOffIsNotAllowed_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("warned");
        QTest::newRow("yes: no warning") << "yes" << false;
        QTest::newRow("no") << "no" << true;
        QTest::newRow("challenge: a password nobody types") << "challenge" << true;
        QTest::newRow("na") << "na" << true;
        QTest::newRow("no answer") << "" << true;
    }
    void tickingWarnsOnlyWhenPowerOffIsNotAllowed()
    {
        QFETCH(QString, answer);
        QFETCH(bool, warned);
        FakePower power;
        power.canAnswer = answer;
        FakeMessageBoxes boxes;
        QCheckBox box(QStringLiteral("Open regular shutdown"));
        PowerOffCheck check(power, boxes, box);
        box.click();
        QVERIFY(box.isChecked());
        QCOMPARE(boxes.shown.size(), warned ? 1 : 0);
        if (warned) {
            QCOMPARE(boxes.shown.first().text, PowerOffCheck::WarningText(answer));
            QCOMPARE(boxes.shown.first().icon, MessageBoxes::Icon::Warning);
        }
        box.click(); // clearing the box never warns
        QCOMPARE(boxes.shown.size(), warned ? 1 : 0);
        QCOMPARE(power.powerOffs, 0);
    }

    // With nobody listening on the system bus socket the question is still answered (as "no
    // answer"), so ticking the box warns instead of staying silent.
    void deadSystemBusWarns()
    {
        QTemporaryDir dir;
        const QDBusConnection dead =
            QDBusConnection::connectToBus("unix:path=" + dir.filePath("nobody"), "tocsin-test-dead-bus");
        QVERIFY(!dead.isConnected());
        {
            LogindPower power(dead, std::chrono::milliseconds(300));
            FakeMessageBoxes boxes;
            QCheckBox box(QStringLiteral("Open regular shutdown"));
            PowerOffCheck check(power, boxes, box);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            QTRY_VERIFY(check.Answered());
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(4, box.height() / 2));
            QVERIFY(box.isChecked());
            QCOMPARE(boxes.shown.size(), 1);
            QCOMPARE(boxes.shown.first().text, PowerOffCheck::WarningText(QString()));
        }
        QDBusConnection::disconnectFromBus("tocsin-test-dead-bus");
    }
};

QTEST_MAIN(TestPowerOffCheck)
#include "TestPowerOffCheck.moc"
