#pragma once

#include "TestMedia.h"
#include "platform/AsRunLog.h"
#include "platform/AsRunReadBack.h"
#include "platform/Clock.h"
#include "platform/GstMediaEngine.h"
#include "playback/EnginePlayer.h"
#include "playback/TaskPlayback.h"
#include "schedule/Calendar.h"
#include "schedule/TimerHost.h"
#include "store/AppFolder.h"
#include "store/Playlist.h"
#include "store/TaskStore.h"
#include "support/FakeClock.h"
#include "support/FakeMixer.h"
#include "support/HttpTestServer.h"

#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// One task played on the real engine with null sinks, a fake view, mixer and clock, and a
// private folder. Test classes derive from it and call Start() and Stop() from init() and cleanup().

inline const QString kTask = QStringLiteral("Morning bell");

// What a view of the playback model is shown, from the model's signals alone (a list box
// selects no line once it is refilled).
struct ShownView {
    void Watch(const PlaybackModel& model)
    {
        QObject::connect(&model, &PlaybackModel::ModeChanged, [this](PlayMode m) { mode = m; });
        QObject::connect(&model, &PlaybackModel::PlaylistChanged, [this](const QStringList& l) {
            lines = l;
            selected = -1;
        });
        QObject::connect(&model, &PlaybackModel::SelectionChanged, [this](int index) { selected = index; });
        QObject::connect(&model, &PlaybackModel::CurrentTaskTextChanged,
                         [this](const QString& text) { taskText = text; });
        QObject::connect(&model, &PlaybackModel::StatusTextChanged,
                         [this](const QString& text) { status = text; });
        QObject::connect(&model, &PlaybackModel::VolumeShown,
                         [this](int v) { volume = static_cast<unsigned long>(v); });
    }

    PlayMode mode = PlayMode::Sequential;
    QStringList lines;
    int selected = -1;
    QString taskText;
    QString status;
    unsigned long volume = 0;
};

// The real player, noting every entry it is asked to open.
class RecordingPlayer final : public MediaPlayer {
public:
    // mixer: whose sets are counted at each open.
    RecordingPlayer(MediaPlayer& inner, const FakeMixer& mixer) : m_inner(inner), m_mixer(mixer) {}
    void close() override { m_inner.close(); }
    double currentPosition() const override { return m_inner.currentPosition(); }
    void setAutoStart(bool on) override
    {
        autoStart = on;
        m_inner.setAutoStart(on);
    }
    void setURL(const QString& entry) override
    {
        QVERIFY(autoStart); // set before every URL
        opened.append(entry);
        setsBeforeOpen.append(static_cast<int>(m_mixer.sets.size()));
        m_inner.setURL(entry);
    }
    QStringList opened;
    QList<int> setsBeforeOpen; // volume sets asked for before each open
    bool autoStart = false;

private:
    MediaPlayer& m_inner;
    const FakeMixer& m_mixer;
};

inline TaskRecord Task(const QString& mode, const QString& volume = QStringLiteral("30000"))
{
    return TaskRecord{kTask,    QStringLiteral("07:55:00"),  QStringLiteral("08:00:00"),
                      volume,   QStringLiteral("Every day"), mode,
                      QString()};
}

class TaskPlaybackFixture : public QObject {
protected:
    void Start()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        SetAppFolderOverride(m_dir->path());
        m_http = std::make_unique<HttpTestServer>();
        m_log = std::make_unique<AsRunLog>(m_clock, m_dir->filePath(QStringLiteral("tocsin.log")));
        m_timers = std::make_unique<TimerHost>(m_clock);
        m_engine = std::make_unique<GstMediaEngine>(kNullSink, kNullSink);
        m_enginePlayer = std::make_unique<EnginePlayer>(*m_engine, m_log.get());
        m_player = std::make_unique<RecordingPlayer>(*m_enginePlayer, m_mixer);
        m_view = ShownView{};
        m_mixer = FakeMixer{};
        m_playback = std::make_unique<TaskPlayback>(*m_player, m_mixer, *m_timers, m_log.get());
        m_view.Watch(m_playback->Model());
    }

    void Stop()
    {
        m_playback.reset();
        m_player.reset();
        m_enginePlayer.reset();
        m_engine.reset();
        m_timers.reset();
        m_http.reset();
    }

    QString Media(const QString& name, std::chrono::milliseconds length)
    {
        const QString path = m_dir->filePath(name);
        if (!testmedia::MakeWav(path, length))
            qWarning("could not write %s", qPrintable(path));
        return path;
    }

    void Playlist(const QStringList& entries) { QVERIFY(WritePlaylist(kTask, entries).ok); }

    // The poll, as timer 9 would run it, once the playing entry is over.
    void AdvanceWhenOver()
    {
        QTRY_COMPARE_WITH_TIMEOUT(m_player->currentPosition(), 0.0, kEndTimeoutMs);
        m_playback->AdvancePlayback();
    }

    QString LogText() const
    {
        QFile file(m_dir->filePath(QStringLiteral("tocsin.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    QList<AsRunEvent> LoggedEvents(AsRunEvent::Kind kind) const
    {
        const QString today = FormatTime(std::chrono::system_clock::to_time_t(m_clock.now()), "%Y-%m-%d");
        QList<AsRunEvent> events = ReadTodaysEvents(m_dir->filePath(QStringLiteral("tocsin.log")), today);
        events.removeIf([kind](const AsRunEvent& e) { return e.kind != kind; });
        return events;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HttpTestServer> m_http;
    FakeClock m_clock;
    std::unique_ptr<AsRunLog> m_log;
    std::unique_ptr<TimerHost> m_timers;
    std::unique_ptr<GstMediaEngine> m_engine;
    std::unique_ptr<EnginePlayer> m_enginePlayer;
    std::unique_ptr<RecordingPlayer> m_player;
    ShownView m_view;
    FakeMixer m_mixer;
    std::unique_ptr<TaskPlayback> m_playback;
};
