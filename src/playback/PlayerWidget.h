#pragma once

#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>
#include <memory>

class EnginePlayer;
class MediaEngine;
class QLabel;
class QSlider;
class QToolButton;
class QTimer;
class SeenWatch;

// The embedded player (FormId::Player): the default output's player shown in the form, its
// video painted in its rectangle, a small transport bar under it. It plays through the player it
// is given, as every output does. No error dialogs: a failed entry's reason goes to the as-run
// log. The bar is refreshed only while it can be seen.
class PlayerWidget : public QWidget {
    Q_OBJECT
public:
    class Controls {
    public:
        // Above 0 from opening an entry until it ends, fails or is closed; exactly 0 otherwise.
        double currentPosition() const;

    private:
        friend class PlayerWidget;
        explicit Controls(const PlayerWidget* p) : m_player(p) {}
        const PlayerWidget* m_player;
    };
    class Settings {
    public:
        void setAutoStart(bool on);

    private:
        friend class PlayerWidget;
        explicit Settings(PlayerWidget* p) : m_player(p) {}
        PlayerWidget* m_player;
    };

    // player (and its engine) outlive the widget.
    explicit PlayerWidget(EnginePlayer& player, QWidget* parent = nullptr);
    ~PlayerWidget() override;

    // Hides QWidget::close on purpose: for the player, close means "stop the media".
    void close();
    Controls controls() const { return Controls(this); }
    Settings settings() { return Settings(this); }
    void setURL(const QString& entry);
    QString URL() const;

    double currentPosition() const;
    void setAutoStart(bool on);

    // The picture area above the transport bar, in widget coordinates.
    QRect videoRect() const;
    // The frame being shown; null before the first frame and after close.
    QImage currentFrame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnFrameReady();
    void OnPlayPause();
    void OnStop();
    void OnRefresh();
    void OnEntryOpened();
    void OnEntryOver();
    void StartRefresh();

    EnginePlayer& m_core;
    MediaEngine& m_engine;
    QImage m_frame;
    QToolButton* m_playPause;
    QToolButton* m_stop;
    QSlider* m_position;
    QLabel* m_time;
    QTimer* m_refresh;
    // Made once: setting an icon repaints the button and redoes the layout, four times a second.
    QIcon m_playIcon;
    QIcon m_pauseIcon;
    bool m_showsPause = false;
    std::unique_ptr<SeenWatch> m_seen;
};
