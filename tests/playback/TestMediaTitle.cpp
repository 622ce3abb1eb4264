#include "playback/TaskPlayback.h"

#include <QTest>

class TestMediaTitle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void title_data();
    void title();
    void playModeWord_data();
    void playModeWord();
};

void TestMediaTitle::title_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("title");
    QTest::newRow("Windows path") << "D:\\bells\\morning.mp3"
                                  << "morning";
    QTest::newRow("address keeps all but the last four") << "http://radio.example/live/x.wma"
                                                         << "http://radio.example/live/x";
    QTest::newRow("backslash at position 0 stops the search") << "\\\\server\\share\\a.mp3"
                                                              << "\\\\server\\share\\a";
    QTest::newRow("address with a backslash cuts there") << "http://h/a\\b.mp3"
                                                         << "b";
    QTest::newRow("bare Windows name") << "bell.wav"
                                       << "bell";
    QTest::newRow("four characters or fewer") << "a.mp"
                                              << "";
    QTest::newRow("Windows three-letter extension only") << "C:\\x\\.mp3"
                                                         << "";
    QTest::newRow("Linux path") << "/home/site/bells/morning.mp3"
                                << "morning";
    QTest::newRow("Linux path, several dots") << "/srv/a.b/end.of.day.ogg"
                                              << "end.of.day";
    QTest::newRow("Linux path, no extension") << "/srv/bells/gong"
                                              << "gong";
    QTest::newRow("Linux path, long extension") << "/srv/bells/intro.midi"
                                                << "intro";
    QTest::newRow("Linux path, hidden file") << "/srv/bells/.chime"
                                             << ".chime";
    QTest::newRow("Linux path with a backslash in the name") << "/srv/a\\b.mp3"
                                                             << "a\\b";
    QTest::newRow("empty") << ""
                           << "";
}

void TestMediaTitle::title()
{
    QFETCH(QString, entry);
    QFETCH(QString, title);
    QCOMPARE(MediaTitle(entry), title);
}

void TestMediaTitle::playModeWord_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("mode"); // -1: no mode
    QTest::newRow("sequential") << "Sequential play" << int(PlayMode::Sequential);
    QTest::newRow("loop") << "Loop Playback" << int(PlayMode::Loop);
    QTest::newRow("random") << "Random Playback" << int(PlayMode::Random);
    QTest::newRow("case matters") << "loop playback" << -1;
    QTest::newRow("radio caption is not a stored word") << "Loop" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestMediaTitle::playModeWord()
{
    QFETCH(QString, word);
    QFETCH(int, mode);
    const auto found = PlayModeFromWord(word);
    QCOMPARE(found.has_value() ? int(*found) : -1, mode);
}

QTEST_GUILESS_MAIN(TestMediaTitle)
#include "TestMediaTitle.moc"
