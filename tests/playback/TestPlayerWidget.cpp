#include "TestMedia.h"
#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/GstMediaEngine.h"
#include "playback/EnginePlayer.h"
#include "playback/PlayerWidget.h"
#include "support/FakeClock.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

using namespace std::chrono_literals;

class TestPlayerWidget : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void videoIsPaintedInItsArea();
    void stopButtonClosesTheEntry();
    void failedEntryIsLoggedNotShown();
    void hiddenPlayerPlaysOnWithoutRefreshingItsBar();
    void refreshLeavesThePlayButtonAlone();

private:
    QToolButton* Button(const QString& toolTip) const;
    std::unique_ptr<QTemporaryDir> m_dir;
    FakeClock m_clock;
    std::unique_ptr<AsRunLog> m_log;
    std::unique_ptr<GstMediaEngine> m_engine;
    std::unique_ptr<EnginePlayer> m_core;
    std::unique_ptr<PlayerWidget> m_player;
};

void TestPlayerWidget::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_log = std::make_unique<AsRunLog>(m_clock, m_dir->filePath(QStringLiteral("tocsin.log")));
    m_engine = std::make_unique<GstMediaEngine>(kNullSink, GstMediaEngine::DefaultVideoSink());
    m_core = std::make_unique<EnginePlayer>(*m_engine, m_log.get());
    m_player = std::make_unique<PlayerWidget>(*m_core);
    m_player->resize(266, 200);
    m_player->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_player.get()));
}

QToolButton* TestPlayerWidget::Button(const QString& toolTip) const
{
    for (QToolButton* b : m_player->findChildren<QToolButton*>())
        if (b->toolTip() == toolTip)
            return b;
    return nullptr;
}

void TestPlayerWidget::cleanup()
{
    m_player.reset();
    m_core.reset();
    m_engine.reset();
}

void TestPlayerWidget::videoIsPaintedInItsArea()
{
    const QString video = m_dir->filePath(QStringLiteral("bars.avi"));
    QVERIFY(testmedia::MakeVideo(video));
    m_player->settings().setAutoStart(true);
    m_player->setURL(video);
    QCOMPARE(m_player->URL(), video);
    QVERIFY(m_player->controls().currentPosition() > 0.0);

    QTRY_VERIFY_WITH_TIMEOUT(!m_player->currentFrame().isNull(), kEndTimeoutMs);
    const QRect area = m_player->videoRect();
    QVERIFY(area.height() > 0 && area.bottom() < m_player->height());
    const QSize frame = m_player->currentFrame().deviceIndependentSize().toSize();
    QVERIFY2(frame.width() <= area.width() + 1 && frame.height() <= area.height() + 1,
             qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
    // Scaled to the area, not left at the stream's 64 x 48.
    QVERIFY(frame.width() >= area.width() - 1 || frame.height() >= area.height() - 1);

    // The test picture's bars are bright; an empty area would be black.
    const QImage shot = m_player->grab(area).toImage();
    QVERIFY(qGray(shot.pixel(shot.width() / 4, shot.height() / 2)) > 64);

    QTRY_COMPARE_WITH_TIMEOUT(m_player->controls().currentPosition(), 0.0, kEndTimeoutMs);
    QVERIFY(m_player->currentFrame().isNull());
}

void TestPlayerWidget::stopButtonClosesTheEntry()
{
    const QString bell = m_dir->filePath(QStringLiteral("long.wav"));
    QVERIFY(testmedia::MakeWav(bell, 5s));
    m_player->setURL(bell);
    QVERIFY(m_player->controls().currentPosition() > 0.0);

    QToolButton* stop = Button(QStringLiteral("Stop"));
    QVERIFY(stop);
    QTest::mouseClick(stop, Qt::LeftButton);
    QCOMPARE(m_player->controls().currentPosition(), 0.0);
    QVERIFY(!m_engine->IsActive());
}

void TestPlayerWidget::failedEntryIsLoggedNotShown()
{
    const QString missing = m_dir->filePath(QStringLiteral("missing.mp3"));
    m_player->setURL(missing);
    QTRY_VERIFY(!m_engine->IsActive());
    QCOMPARE(m_player->controls().currentPosition(), 0.0);
    QCOMPARE(QApplication::topLevelWidgets().size(), 1); // no error dialog beside the player
    QFile log(m_dir->filePath(QStringLiteral("tocsin.log")));
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    QVERIFY2(text.contains(QStringLiteral("entry failed: %1 (").arg(missing)), qPrintable(text));
}

void TestPlayerWidget::hiddenPlayerPlaysOnWithoutRefreshingItsBar()
{
    const QString bell = m_dir->filePath(QStringLiteral("long.wav"));
    QVERIFY(testmedia::MakeWav(bell, 30s));
    m_player->setURL(bell);
    auto refreshing = [this] {
        const auto timers = m_player->findChildren<QTimer*>();
        return std::any_of(timers.begin(), timers.end(), [](const QTimer* t) { return t->isActive(); });
    };
    QVERIFY(refreshing());
    m_player->hide();
    QVERIFY(!refreshing());
    QVERIFY(m_player->controls().currentPosition() > 0.0); // the sound goes on
    m_player->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_player.get()));
    QTRY_VERIFY(refreshing());
}

// The bar's refresh sets the play button's icon only when playing starts or stops: setting it
// repaints the button and redoes the bar's layout, four times a second while a task plays.
void TestPlayerWidget::refreshLeavesThePlayButtonAlone()
{
    const QString bell = m_dir->filePath(QStringLiteral("long.wav"));
    QVERIFY(testmedia::MakeWav(bell, 5s));
    m_player->setURL(bell);
    QToolButton* playPause = Button(QStringLiteral("Play / pause"));
    QVERIFY(playPause);
    const qint64 playing = playPause->icon().cacheKey();
    for (int i = 0; i < 3; ++i) { // each showing again refreshes the bar at once
        m_player->hide();
        m_player->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_player.get()));
    }
    QCOMPARE(playPause->icon().cacheKey(), playing);
    QTest::mouseClick(playPause, Qt::LeftButton); // pauses
    QVERIFY(playPause->icon().cacheKey() != playing);
}

QTEST_MAIN(TestPlayerWidget)
#include "TestPlayerWidget.moc"
