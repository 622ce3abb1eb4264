#pragma once

#include <QString>
#include <QWidget>

class MediaEngine;

// The embedded player (control 1077): video painted in its rectangle, a small transport
// bar under it. Only these operations are used by the rest of the program.
class CWMPPlayer4 : public QWidget {
    Q_OBJECT
public:
    class Controls {
    public:
        // Above 0 from opening an entry until it ends, fails or is closed; exactly 0 otherwise.
        double currentPosition() const;

    private:
        friend class CWMPPlayer4;
        explicit Controls(const CWMPPlayer4* p) : m_player(p) {}
        const CWMPPlayer4* m_player;
    };
    class Settings {
    public:
        void setAutoStart(bool on);

    private:
        friend class CWMPPlayer4;
        explicit Settings(CWMPPlayer4* p) : m_player(p) {}
        CWMPPlayer4* m_player;
    };

    // engine is owned by the caller (the composition root) and outlives the widget.
    explicit CWMPPlayer4(MediaEngine& engine, QWidget* parent = nullptr);
    ~CWMPPlayer4() override;

    void close();
    Controls controls() const { return Controls(this); }
    Settings settings() { return Settings(this); }
    void setURL(const QString& entry);
    QString URL() const;
};
