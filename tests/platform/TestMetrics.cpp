#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/ClockSync.h"
#include "platform/PrometheusText.h"
#include "platform/RunCounts.h"
#include "support/FakeClock.h"
#include "support/PrivateServices.h"

#include <QDBusMessage>
#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace std::chrono_literals;

namespace {

// A reader of the Prometheus text format as strict as the exporter's: every sample belongs to a
// family announced by HELP and TYPE before it, names and label sets are well formed, label values
// are escaped, values are numbers, a counter's samples end in _total, no sample is repeated.
// Gives "name{labels}" -> value, or fails the test with the line at fault.
QMap<QString, double> ParseExposition(const QByteArray& text, bool* ok)
{
    static const QRegularExpression sample(QStringLiteral(
        R"(^([a-zA-Z_:][a-zA-Z0-9_:]*)(\{(?:[a-zA-Z_][a-zA-Z0-9_]*="(?:[^"\\\n]|\\[\\"n])*",?)*\})? )"
        R"(([-+]?(?:[0-9]+(?:\.[0-9]*)?(?:[eE][-+]?[0-9]+)?|NaN|\+Inf|-Inf))$)"));
    static const QRegularExpression help(QStringLiteral(R"(^# HELP ([a-zA-Z_:][a-zA-Z0-9_:]*) \S.*$)"));
    static const QRegularExpression type(
        QStringLiteral(R"(^# TYPE ([a-zA-Z_:][a-zA-Z0-9_:]*) (counter|gauge|untyped|summary|histogram)$)"));
    QMap<QString, double> samples;
    QMap<QString, QString> types;
    QSet<QString> helped;
    *ok = false;
    if (!text.endsWith('\n'))
        return samples;
    for (const QString& line : QString::fromUtf8(text).split(u'\n', Qt::SkipEmptyParts)) {
        if (const auto m = help.match(line); m.hasMatch()) {
            helped.insert(m.captured(1));
        } else if (const auto t = type.match(line); t.hasMatch()) {
            if (!helped.contains(t.captured(1)) || types.contains(t.captured(1)))
                return samples;
            types.insert(t.captured(1), t.captured(2));
        } else if (const auto s = sample.match(line); s.hasMatch()) {
            const QString name = s.captured(1);
            if (!types.contains(name) ||
                (types[name] == QStringLiteral("counter") && !name.endsWith("_total")))
                return samples;
            const QString key = name + s.captured(2);
            if (samples.contains(key))
                return samples;
            samples.insert(key, s.captured(3).toDouble());
        } else {
            qWarning() << "not the text format:" << line;
            return samples;
        }
    }
    *ok = true;
    return samples;
}

} // namespace

class TestMetrics : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theFileReadsAsTheExporterReadsIt()
    {
        MetricsSnapshot m;
        m.bellsStarted = {{QString(), 3}, {QStringLiteral("campus \"north\"\\a\nb"), 2}};
        m.entriesFailed = {{QStringLiteral("hall"), 1}};
        m.nextBell = 1799056800;
        m.lastStart = 1799053200;
        m.clockSynchronized = false;
        m.daySchedule = QStringLiteral("Exam");
        bool ok = false;
        const QMap<QString, double> samples = ParseExposition(PrometheusText(m), &ok);
        QVERIFY2(ok, PrometheusText(m).constData());
        const QMap<QString, double> expected{
            {"tocsin_up", 1},
            {"tocsin_bells_started_total{output=\"default\"}", 3},
            {"tocsin_bells_started_total{output=\"campus \\\"north\\\"\\\\a\\nb\"}", 2},
            {"tocsin_entries_failed_total{output=\"default\"}", 0},
            {"tocsin_entries_failed_total{output=\"hall\"}", 1},
            {"tocsin_next_bell_timestamp_seconds", 1799056800},
            {"tocsin_last_start_timestamp_seconds", 1799053200},
            {"tocsin_clock_synchronized", 0},
            {"tocsin_day_schedule_info{name=\"Exam\"}", 1},
        };
        QCOMPARE(samples, expected);
    }

    void anUnknownClockStateIsLeftOut()
    {
        MetricsSnapshot m;
        m.daySchedule = QStringLiteral("Normal");
        bool ok = false;
        const QMap<QString, double> samples = ParseExposition(PrometheusText(m), &ok);
        QVERIFY(ok);
        QVERIFY(!samples.contains("tocsin_clock_synchronized"));
        QCOMPARE(samples.value("tocsin_next_bell_timestamp_seconds", -1), 0.0);
    }

    void theFileIsReplacedWholeOrNotAtAll()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY(WriteMetricsFile(dir.path(), "old\n", &error));
        QVERIFY(WriteMetricsFile(dir.path(), "new\n", &error));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tocsin.prom"});
        QFile file(dir.filePath("tocsin.prom"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new\n"));
        QVERIFY(!WriteMetricsFile(dir.filePath("missing/folder"), "x\n", &error));
        QVERIFY(!error.isEmpty());
    }

    void startsAndFailuresAreCountedPerOutputFromTheLog()
    {
        FakeClock clock(std::chrono::system_clock::from_time_t(1799053200));
        AsRunLog log(clock, QString());
        RunCounts counts(clock);
        log.OnEvent([&counts](const QString& e) { counts.Follow(e); });
        log.Write("task started: \"Bell\" (slot 0) at 2027-01-04 10:00:00, by start second");
        log.Write("entry failed: /m/a.ogg (not found)");
        clock.advance(60s);
        log.Write("task started: \"Break\" (slot 1) on output \"campus\" at 2027-01-04 10:01:00, by request");
        log.Write("entry failed: /m/b.ogg (not found) on output \"campus\"");
        log.Write("entry failed: output hall is not available");
        log.Write("entry opened: /m/c.ogg");
        QCOMPARE(counts.Started(), (QMap<QString, qint64>{{"", 1}, {"campus", 1}}));
        QCOMPARE(counts.Failed(), (QMap<QString, qint64>{{"", 1}, {"campus", 1}, {"hall", 1}}));
        QCOMPARE(counts.LastStart(), std::time_t(1799053260));
    }

    void aClockNotSynchronisedForAnHourIsWarnedOf()
    {
        PrivateBus bus;
        QVERIFY(bus.start());
        MockService timedated(bus, QStringLiteral("org.freedesktop.timedate1"));
        QVERIFY(timedated.start({"-t", "timedated"}, true));
        QDBusConnection connection = bus.connect(QStringLiteral("tocsin-test-timedate"));
        const auto setNtp = [&connection](bool on) {
            QDBusMessage set =
                QDBusMessage::createMethodCall("org.freedesktop.timedate1", "/org/freedesktop/timedate1",
                                               "org.freedesktop.timedate1", "SetNTP");
            set.setArguments({on, false});
            return connection.call(set).type() == QDBusMessage::ReplyMessage;
        };
        QTemporaryDir dir;
        FakeClock clock(std::chrono::system_clock::from_time_t(1799053200));
        AsRunLog log(clock, dir.filePath("tocsin.log"));
        ClockSyncWatch watch(connection, clock, &log);
        QSignalSpy answered(&watch, &ClockSyncWatch::Answered);
        QSignalSpy warned(&watch, &ClockSyncWatch::WarningChanged);
        const auto poll = [&] {
            const qsizetype before = answered.size();
            watch.Poll();
            return answered.size() > before || answered.wait(5000);
        };

        QVERIFY(poll());
        QCOMPARE(watch.Synchronized(), std::optional<bool>(true));
        QVERIFY(setNtp(false));
        QVERIFY(poll());
        QCOMPARE(watch.Synchronized(), std::optional<bool>(false));
        clock.advance(59min);
        QVERIFY(poll());
        QVERIFY(warned.isEmpty());
        clock.advance(1min);
        QVERIFY(poll());
        QCOMPARE(warned.size(), 1);
        QVERIFY(watch.Warning().contains("not been synchronised for an hour"));
        clock.advance(1min);
        QVERIFY(poll());
        QCOMPARE(warned.size(), 1); // told once
        QVERIFY(setNtp(true));
        QVERIFY(poll());
        QCOMPARE(warned.size(), 2);
        QVERIFY(watch.Warning().isEmpty());
        QFile file(log.Path());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray lines = file.readAll();
        QCOMPARE(lines.count("clock not synchronised: "), 1);
        QCOMPARE(lines.count("clock synchronised: again"), 1);
    }

    void noTimedatedLeavesTheStateUnknown()
    {
        PrivateBus bus;
        QVERIFY(bus.start());
        FakeClock clock;
        ClockSyncWatch watch(bus.connect(QStringLiteral("tocsin-test-no-timedate")), clock, nullptr);
        QSignalSpy answered(&watch, &ClockSyncWatch::Answered);
        watch.Poll();
        QVERIFY(answered.wait(5000));
        QCOMPARE(watch.Synchronized(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestMetrics)
#include "TestMetrics.moc"
