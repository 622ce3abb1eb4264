#include "app/CommandLine.h"
#include "app/RemoteClient.h"
#include "app/RemoteControl.h"
#include "app/RemoteProtocol.h"
#include "app/SingleInstance.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>
#include <future>

Q_DECLARE_METATYPE(CommandLine::Verb)

namespace {

// The running instance's side, as the tests want it to answer.
class ScriptedControl : public RemoteControl {
public:
    QJsonObject Status() const override
    {
        return QJsonObject{{QStringLiteral("dataFolder"), QStringLiteral("/data/school")},
                           {QStringLiteral("nextBell"),
                            QJsonObject{{QStringLiteral("task"), QStringLiteral("Break")},
                                        {QStringLiteral("at"), QStringLiteral("2027-01-04 10:00:00")}}},
                           {QStringLiteral("clockSynchronized"), false}};
    }
    QString Ring(const QString& task, const QString& output, bool allOutputs) override
    {
        calls.append(QStringLiteral("ring %1 [%2] %3").arg(task, output).arg(allOutputs));
        return task == QStringLiteral("Bell") ? QString() : QStringLiteral("no task is named %1").arg(task);
    }
    QString Stop(const QString& output) override
    {
        calls.append(QStringLiteral("stop [%1]").arg(output));
        return {};
    }
    QStringList calls;
};

struct Outcome {
    int code = -1;
    QString out;
    QString err;
};

// Runs a command line against the instance on another thread, as a second process would, while
// this thread's event loop serves the instance.
Outcome Run(const QStringList& args, const QString& serverName)
{
    auto future = std::async(std::launch::async, [args, serverName] {
        Outcome outcome;
        QTextStream out(&outcome.out);
        QTextStream err(&outcome.err);
        outcome.code =
            RunRemoteCommand(ParseCommandLine(args), serverName, QStringLiteral("/data/school"), out, err);
        out.flush();
        err.flush();
        return outcome;
    });
    while (future.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return future.get();
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void argumentsAreRead_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<CommandLine::Verb>("verb");
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("allOutputs");
        using V = CommandLine::Verb;
        const QString none;
        QTest::newRow("no arguments runs the scheduler") << QStringList() << V::Run << none << none << false;
        QTest::newRow("help wins over a metrics folder")
            << QStringList{"--metrics-dir", "/m", "--help"} << V::Help << none << none << false;
        QTest::newRow("version") << QStringList{"--version"} << V::Version << none << none << false;
        QTest::newRow("status as JSON")
            << QStringList{"status", "--json"} << V::Status << none << none << false;
        QTest::newRow("ring on the default output")
            << QStringList{"ring", "Morning bell"} << V::Ring << "Morning bell" << none << false;
        QTest::newRow("ring on one output")
            << QStringList{"ring", "Break", "--output", "campus"} << V::Ring << "Break"
            << "campus" << false;
        QTest::newRow("ring everywhere")
            << QStringList{"ring", "Fire", "--all-outputs"} << V::Ring << "Fire" << none << true;
        QTest::newRow("stop one output")
            << QStringList{"stop", "--output", "hall"} << V::Stop << none << "hall" << false;
        QTest::newRow("ring without a task") << QStringList{"ring"} << V::Error << none << none << false;
        QTest::newRow("ring with an option for a task")
            << QStringList{"ring", "--all-outputs"} << V::Error << none << none << false;
        QTest::newRow("one output and all outputs")
            << QStringList{"ring", "Fire", "--output", "hall", "--all-outputs"} << V::Error << none << none
            << false;
        QTest::newRow("output without a name")
            << QStringList{"stop", "--output"} << V::Error << none << none << false;
        QTest::newRow("status takes no output")
            << QStringList{"status", "--output", "hall"} << V::Error << none << none << false;
        QTest::newRow("an unknown word") << QStringList{"rign", "Fire"} << V::Error << none << none << false;
        QTest::newRow("metrics folder missing")
            << QStringList{"--metrics-dir"} << V::Error << none << none << false;
    }

    void argumentsAreRead()
    {
        QFETCH(QStringList, args);
        const CommandLine line = ParseCommandLine(args);
        QTEST(line.verb, "verb");
        QTEST(line.task, "task");
        QTEST(line.output, "output");
        QTEST(line.allOutputs, "allOutputs");
        QCOMPARE(line.error.isEmpty(), line.verb != CommandLine::Verb::Error);
    }

    void runOptionsReachTheProgramAndQt()
    {
        const CommandLine line =
            ParseCommandLine({"-platform", "offscreen", "--metrics-dir=/var/lib/prometheus/node-exporter"});
        QCOMPARE(line.verb, CommandLine::Verb::Run);
        QCOMPARE(line.metricsDir, QStringLiteral("/var/lib/prometheus/node-exporter"));
        QCOMPARE(line.passOn, (QStringList{"-platform", "offscreen"}));
    }

    void commandsReachTheRunningInstance()
    {
        QTemporaryDir folder;
        SingleInstance instance(folder.path());
        ScriptedControl control;
        instance.OnRequest([&control](const QByteArray& line) { return AnswerRequest(control, line); });
        QVERIFY(instance.Claim());
        instance.Serve();
        const QString server = instance.SocketPath();

        const Outcome json = Run({"status", "--json"}, server);
        QCOMPARE(json.code, kExitOk);
        const QJsonObject status = QJsonDocument::fromJson(json.out.toUtf8()).object();
        QCOMPARE(status.value("dataFolder").toString(), QStringLiteral("/data/school"));
        QCOMPARE(status.value("nextBell").toObject().value("task").toString(), QStringLiteral("Break"));
        QCOMPARE(status.value("clockSynchronized"), QJsonValue(false));

        const Outcome text = Run({"status"}, server);
        QCOMPARE(text.code, kExitOk);
        QVERIFY2(text.out.contains(QStringLiteral("Next bell:          Break at 2027-01-04 10:00:00\n")),
                 qPrintable(text.out));
        QVERIFY(text.out.contains(QStringLiteral("Clock synchronised: no\n")));

        QCOMPARE(Run({"ring", "Bell", "--all-outputs"}, server).code, kExitOk);
        const Outcome refused = Run({"ring", "Nothing", "--output", "hall"}, server);
        QCOMPARE(refused.code, kExitRefused);
        QCOMPARE(refused.err, QStringLiteral("tocsin: no task is named Nothing\n"));
        QCOMPARE(Run({"stop", "--output", "hall"}, server).code, kExitOk);
        QCOMPARE(control.calls, (QStringList{"ring Bell [] 1", "ring Nothing [hall] 0", "stop [hall]"}));
    }

    void withoutAnInstanceTheCommandSaysSoAndExitsThree()
    {
        QTemporaryDir folder;
        const Outcome outcome = Run({"stop"}, SingleInstance(folder.path()).SocketPath());
        QCOMPARE(outcome.code, kExitNoInstance);
        QCOMPARE(outcome.err, QStringLiteral("tocsin: no Tocsin runs on the data folder /data/school\n"));
    }

    void requestsThatCannotBeReadAreRefused_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::newRow("not JSON") << QByteArray("ring Bell");
        QTest::newRow("not an object") << QByteArray("[\"ring\"]");
        QTest::newRow("unknown command") << QByteArray(R"({"command":"shutdown"})");
        QTest::newRow("a task that is not text") << QByteArray(R"({"command":"ring","task":5})");
        QTest::newRow("an output that is not text") << QByteArray(R"({"command":"stop","output":[1]})");
    }

    void requestsThatCannotBeReadAreRefused()
    {
        QFETCH(QByteArray, request);
        ScriptedControl control;
        const QJsonObject answer = QJsonDocument::fromJson(AnswerRequest(control, request)).object();
        QCOMPARE(answer.value("ok"), QJsonValue(false));
        QVERIFY(!answer.value("error").toString().isEmpty());
        QVERIFY(control.calls.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
