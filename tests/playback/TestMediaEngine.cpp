#include "FifoEntry.h"
#include "TestMedia.h"
#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/GstMediaEngine.h"
#include "platform/GstPlaybin.h"
#include "playback/EnginePlayer.h"
#include "support/FakeClock.h"
#include "support/HttpTestServer.h"
#include "support/PrivateServices.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace std::chrono_literals;

class TestMediaEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void entryToUri_data();
    void entryToUri();
    void entryLifetime_data();
    void entryLifetime();
    void entryOpenedAsTheEngineStarts();
    void closeStopsAtOnce();
    void streamLevelIsLeftAlone();
    void newEntryReplacesPlayingOne();
    void slowStreamCountsAsPlaying();
    void entryThatBlocks_data();
    void entryThatBlocks();
    void soundServerComesAndGoes_data();
    void soundServerComesAndGoes();

private:
    QString Path(const QString& name) const { return m_dir->filePath(name); }
    QString LogText() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HttpTestServer> m_http;
    FakeClock m_clock;
    std::unique_ptr<AsRunLog> m_log;
    std::unique_ptr<GstMediaEngine> m_engine;
    std::unique_ptr<EnginePlayer> m_player;
};

void TestMediaEngine::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_http = std::make_unique<HttpTestServer>();
    m_log = std::make_unique<AsRunLog>(m_clock, Path(QStringLiteral("tocsin.log")));
    m_engine = std::make_unique<GstMediaEngine>(kNullSink, kNullSink);
    m_player = std::make_unique<EnginePlayer>(*m_engine, m_log.get());
}

void TestMediaEngine::cleanup()
{
    m_player.reset();
    m_engine.reset();
    m_http.reset();
    qunsetenv("PULSE_SERVER");
}

QString TestMediaEngine::LogText() const
{
    QFile file(m_dir->filePath(QStringLiteral("tocsin.log")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void TestMediaEngine::entryToUri_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("uri");
    QTest::newRow("local path") << "/srv/bells/a.mp3"
                                << "file:///srv/bells/a.mp3";
    QTest::newRow("blanks and non-ASCII are encoded") << "/srv/Glocke 1/läuten.wav"
                                                      << "file:///srv/Glocke%201/l%C3%A4uten.wav";
    QTest::newRow("a hash is part of the name") << "/srv/#1.wav"
                                                << "file:///srv/%231.wav";
    QTest::newRow("address as it stands") << "http://radio.example/live?x=1"
                                          << "http://radio.example/live?x=1";
    QTest::newRow("mms address as it stands") << "mms://radio.example/live"
                                              << "mms://radio.example/live";
}

void TestMediaEngine::entryToUri()
{
    QFETCH(QString, entry);
    QFETCH(QString, uri);
    QCOMPARE(GstMediaEngine::EntryToUri(entry), uri);
}

void TestMediaEngine::entryLifetime_data()
{
    QTest::addColumn<QString>("name"); // file in the test folder, or "http:<name>" on the test server
    QTest::addColumn<bool>("plays");
    QTest::newRow("wav plays to its end") << "a.wav" << true;
    QTest::newRow("midi plays to its end") << "a.mid" << true;
    QTest::newRow("mp3 plays to its end") << "a.mp3" << true;
    QTest::newRow("wav over http plays to its end") << "http:a.wav" << true;
    QTest::newRow("missing file fails") << "missing.wav" << false;
    QTest::newRow("corrupt file fails") << "corrupt.mp3" << false;
    QTest::newRow("address answering 404 fails") << "http:gone.wav" << false;
    QTest::newRow("address that does not answer fails") << "refused:" << false;
    QTest::newRow("scheme without a source fails") << "mms:" << false;
    QTest::newRow("empty entry fails") << "" << false;
}

void TestMediaEngine::entryLifetime()
{
    QFETCH(QString, name);
    QFETCH(bool, plays);
    QVERIFY(testmedia::MakeWav(Path(QStringLiteral("a.wav")), 400ms));
    QVERIFY(testmedia::MakeMidi(Path(QStringLiteral("a.mid"))));
    QVERIFY(testmedia::WriteFile(Path(QStringLiteral("corrupt.mp3")), QByteArray(4096, '\x5a')));
    if (name == QLatin1String("a.mp3")) {
        const int rc = QProcess::execute(
            QStringLiteral("lame"), {QStringLiteral("--quiet"), Path(QStringLiteral("a.wav")), Path(name)});
        QCOMPARE(rc, 0);
    }
    m_http->Add("a.wav", testmedia::WavBytes(400ms));

    QString entry = name.isEmpty() ? QString() : Path(name);
    if (name.startsWith(QLatin1String("http:")))
        entry = m_http->Url(name.mid(5));
    else if (name == QLatin1String("mms:"))
        entry = QStringLiteral("mms://127.0.0.1/live");
    else if (name == QLatin1String("refused:")) {
        QTcpServer closed; // a port that was free a moment ago: nobody listens there now
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        entry = QStringLiteral("http://127.0.0.1:%1/bell.wav").arg(closed.serverPort());
    }

    QSignalSpy ended(m_engine.get(), &MediaEngine::Ended);
    QSignalSpy failed(m_engine.get(), &MediaEngine::Failed);
    m_player->setAutoStart(true);
    m_player->setURL(entry);
    QCOMPARE(m_player->URL(), entry);
    if (plays) // open counts as playing before the engine knows a position
        QVERIFY(m_player->currentPosition() > 0.0);

    QTRY_VERIFY_WITH_TIMEOUT(ended.count() + failed.count() > 0, kEndTimeoutMs);
    QCOMPARE(m_player->currentPosition(), 0.0);
    QVERIFY(!m_engine->IsActive());
    QCOMPARE(ended.count(), plays ? 1 : 0);
    QCOMPARE(failed.count(), plays ? 0 : 1);
    QCOMPARE(m_engine->ErrorReason().isEmpty(), plays);

    const QString log = LogText();
    QVERIFY2(log.contains(QStringLiteral("entry opened: %1\n").arg(entry)), qPrintable(log));
    QCOMPARE(log.contains(QStringLiteral("entry failed: %1 (%2)").arg(entry, m_engine->ErrorReason())),
             !plays);
}

void TestMediaEngine::entryOpenedAsTheEngineStarts()
{
    // A fresh engine makes its GStreamer side on a thread of its own; an entry that comes
    // meanwhile (a task resumed at start-up) counts as playing at once and plays when it can.
    QVERIFY(testmedia::MakeWav(Path(QStringLiteral("bell.wav")), 300ms));
    m_player.reset();
    m_engine = std::make_unique<GstMediaEngine>(kNullSink, kNullSink);
    m_player = std::make_unique<EnginePlayer>(*m_engine, m_log.get());
    QSignalSpy ended(m_engine.get(), &MediaEngine::Ended);
    QSignalSpy failed(m_engine.get(), &MediaEngine::Failed);
    m_player->setURL(Path(QStringLiteral("bell.wav")));
    QVERIFY(m_player->currentPosition() > 0.0);
    QTRY_VERIFY(m_engine->Position() > 0.1);
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() + failed.count() > 0, kEndTimeoutMs);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(m_player->currentPosition(), 0.0);
}

void TestMediaEngine::closeStopsAtOnce()
{
    QVERIFY(testmedia::MakeWav(Path(QStringLiteral("long.wav")), 5s));
    QSignalSpy ended(m_engine.get(), &MediaEngine::Ended);
    m_player->setURL(Path(QStringLiteral("long.wav")));
    QTRY_VERIFY(m_engine->Position() > 0.1);

    m_player->close();
    QCOMPARE(m_player->currentPosition(), 0.0);
    QCOMPARE(m_engine->Position(), 0.0);
    QVERIFY(!m_engine->IsActive());
    m_player->close(); // closing twice is harmless
    QCOMPARE(ended.count(), 0);
}

// Only the master volume is ever changed, so a pipeline needs no software volume stage; with one,
// every entry played left a few kilobytes behind (GStreamer 1.22), megabytes over a bell
// computer's days.
void TestMediaEngine::streamLevelIsLeftAlone()
{
    QVERIFY(testmedia::MakeWav(Path(QStringLiteral("bell.wav")), 2s));
    gst_init(nullptr, nullptr);
    auto workers = std::make_shared<GstPlaybin::Workers>();
    std::shared_ptr<GstPlaybin> playbin = GstPlaybin::Create(kNullSink, kNullSink, workers);
    playbin->Start(GstMediaEngine::EntryToUri(Path(QStringLiteral("bell.wav"))), GST_STATE_PAUSED);
    QTRY_VERIFY([&] {
        GstState state = GST_STATE_VOID_PENDING;
        return gst_element_get_state(playbin->Element(), &state, nullptr, 0) == GST_STATE_CHANGE_SUCCESS &&
               state == GST_STATE_PAUSED;
    }());
    QStringList factories;
    GstIterator* it = gst_bin_iterate_recurse(GST_BIN(playbin->Element()));
    GValue item = G_VALUE_INIT;
    while (gst_iterator_next(it, &item) == GST_ITERATOR_OK) {
        GstElementFactory* factory = gst_element_get_factory(GST_ELEMENT(g_value_get_object(&item)));
        if (factory)
            factories << QString::fromUtf8(GST_OBJECT_NAME(factory));
        g_value_reset(&item);
    }
    g_value_unset(&item);
    gst_iterator_free(it);
    QVERIFY2(factories.contains(QStringLiteral("wavparse")), qPrintable(factories.join(u' ')));
    QVERIFY2(!factories.contains(QStringLiteral("volume")), qPrintable(factories.join(u' ')));
    playbin->Stop();
    playbin->Retire();
    playbin.reset();
    QTRY_VERIFY([&] {
        std::lock_guard lock(workers->mutex);
        return workers->running == 0;
    }());
}

void TestMediaEngine::newEntryReplacesPlayingOne()
{
    QVERIFY(testmedia::MakeWav(Path(QStringLiteral("long.wav")), 5s));
    QVERIFY(testmedia::MakeWav(Path(QStringLiteral("short.wav")), 300ms));
    QSignalSpy ended(m_engine.get(), &MediaEngine::Ended);
    m_player->setURL(Path(QStringLiteral("long.wav")));
    QTRY_VERIFY(m_engine->Position() > 0.1);

    m_player->setURL(Path(QStringLiteral("short.wav")));
    // Well before the long entry could have ended: what ended is the short one.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 3000);
    QCOMPARE(m_player->currentPosition(), 0.0);
}

void TestMediaEngine::slowStreamCountsAsPlaying()
{
    m_http->Add("late.wav", testmedia::WavBytes(500ms));
    QSignalSpy ended(m_engine.get(), &MediaEngine::Ended);
    QSignalSpy failed(m_engine.get(), &MediaEngine::Failed);
    m_player->setURL(m_http->Url(QStringLiteral("slow/late.wav")));

    // The request is at the server and unanswered: the entry is loading.
    QTRY_COMPARE(m_http->SlowRequests(), 1);
    QVERIFY(m_player->currentPosition() > 0.0);
    QCOMPARE(failed.count(), 0);

    m_http->ReleaseSlow();
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() + failed.count() > 0, kEndTimeoutMs);
    QCOMPARE(ended.count(), 1);
    QCOMPARE(m_player->currentPosition(), 0.0);
}

void TestMediaEngine::entryThatBlocks_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("outcome"); // "fails" (for the engine's reason) or "times out"
    QTest::newRow("FIFO nobody writes to times out") << "fifo"
                                                     << "times out";
    QTest::newRow("directory fails") << "directory"
                                     << "fails";
    QTest::newRow("server that never answers times out") << "silent server"
                                                         << "times out";
}

// Opening never waits on the entry: the caller goes on at once, and an entry that has not
// started within the limit fails like any unplayable one.
void TestMediaEngine::entryThatBlocks()
{
    QFETCH(QString, kind);
    QFETCH(QString, outcome);
    constexpr auto kLimit = 1s;
    QCOMPARE(GstMediaEngine::OpenTimeoutReason(kOpenLimit), QStringLiteral("did not open within 10 s"));
    m_engine->SetOpenLimit(kLimit);

    QString entry = Path(QStringLiteral("bell.wav"));
    std::unique_ptr<FifoEntry> fifo;
    if (kind == QLatin1String("fifo")) // the writer would only free a caller blocked in open()
        fifo = std::make_unique<FifoEntry>(entry, 5s);
    else if (kind == QLatin1String("directory"))
        QVERIFY(QDir().mkdir(entry));
    else
        entry = m_http->Url(QStringLiteral("slow/bell.wav"));
    QVERIFY(!fifo || fifo->ok());

    QSignalSpy ended(m_engine.get(), &MediaEngine::Ended);
    QSignalSpy failed(m_engine.get(), &MediaEngine::Failed);
    m_player->setURL(entry);
    QVERIFY2(!fifo || !fifo->WriterCame(), "opening waited for the FIFO's writer");
    QVERIFY(m_player->currentPosition() > 0.0); // opening counts as playing

    QTRY_VERIFY_WITH_TIMEOUT(ended.count() + failed.count() > 0, kEndTimeoutMs);
    QCOMPARE(m_player->currentPosition(), 0.0);
    QCOMPARE(ended.count(), 0);
    const QString timeout = GstMediaEngine::OpenTimeoutReason(kLimit);
    QCOMPARE(timeout, QStringLiteral("did not open within 1 s"));
    if (outcome == QLatin1String("times out"))
        QCOMPARE(m_engine->ErrorReason(), timeout);
    else if (outcome == QLatin1String("fails"))
        QVERIFY2(!m_engine->ErrorReason().isEmpty() && m_engine->ErrorReason() != timeout,
                 qPrintable(m_engine->ErrorReason()));
    QVERIFY2(
        LogText().contains(QStringLiteral("entry failed: %1 (%2)\n").arg(entry, m_engine->ErrorReason())),
        qPrintable(LogText()));
}

void TestMediaEngine::soundServerComesAndGoes_data()
{
    QTest::addColumn<QString>("event"); // what happens to the server between two entries
    QTest::newRow("no sound server: each entry fails, saying why") << "absent";
    QTest::newRow("server restarted between entries") << "restart";
    QTest::newRow("server gone in the middle of an entry") << "gone";
}

// The program's own audio output against a PulseAudio server of the test's own.
void TestMediaEngine::soundServerComesAndGoes()
{
    QFETCH(QString, event);
    QTemporaryDir folder;
    PrivatePulse pulse(folder.path());
    const QString bell = Path(QStringLiteral("bell.wav"));
    QVERIFY(testmedia::MakeWav(bell, 400ms));
    QVERIFY(testmedia::MakeWav(Path(QStringLiteral("long.wav")), 5s));
    const bool absent = event == QLatin1String("absent");
    if (!absent)
        QVERIFY(pulse.start());
    // Never the machine's own server, and no server started behind the test's back.
    qputenv("PULSE_SERVER",
            absent ? "unix:" + folder.filePath(QStringLiteral("absent")).toUtf8() : pulse.server().toUtf8());
    auto streams = [&pulse] { return pulse.pactl({"list", "short", "sink-inputs"}).trimmed(); };

    GstMediaEngine engine(GstMediaEngine::DefaultAudioSink(), kNullSink);
    QSignalSpy ended(&engine, &MediaEngine::Ended);
    QSignalSpy failed(&engine, &MediaEngine::Failed);
    if (event == QLatin1String("gone")) {
        engine.Open(Path(QStringLiteral("long.wav")));
        QTRY_VERIFY_WITH_TIMEOUT(!streams().isEmpty(), kEndTimeoutMs);
        pulse.stop();
        // Whether it ends or fails, it must not hang: the next poll moves on.
        QTRY_VERIFY_WITH_TIMEOUT(!engine.IsActive(), kEndTimeoutMs);
        QVERIFY(pulse.start());
    } else {
        engine.Open(bell);
        QTRY_VERIFY_WITH_TIMEOUT(ended.count() + failed.count() > 0, kEndTimeoutMs);
        QCOMPARE(ended.count(), absent ? 0 : 1);
        if (event == QLatin1String("restart")) {
            pulse.stop();
            QVERIFY(pulse.start());
        }
    }
    ended.clear();
    failed.clear();

    // A poll of the server's streams can miss the bell's short one, or see it and then not.
    std::unique_ptr<QProcess> events = absent ? nullptr : pulse.subscribe();
    QVERIFY(absent || events);
    QByteArray told;
    const auto streamCame = [&] {
        told += events->readAllStandardOutput();
        return told.contains("Event 'new' on sink-input");
    };
    engine.Open(bell);
    if (!absent) // the sound reaches the server, not a silent stand-in
        QTRY_VERIFY2_WITH_TIMEOUT(streamCame(), told.constData(), kEndTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(ended.count() + failed.count() > 0, kEndTimeoutMs);
    if (absent) {
        // Played into nothing, it would be logged as played: it fails, and says why.
        QCOMPARE(failed.count(), 1);
        QVERIFY2(engine.ErrorReason().contains(QLatin1String("no audio output")),
                 qPrintable(engine.ErrorReason()));
    } else {
        QVERIFY2(failed.isEmpty(), qPrintable(engine.ErrorReason()));
        QCOMPARE(ended.count(), 1);
    }
    QCOMPARE(engine.Position(), 0.0);
}

QTEST_GUILESS_MAIN(TestMediaEngine)
#include "TestMediaEngine.moc"
