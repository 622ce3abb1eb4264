#pragma once

#include <QObject>
#include <QString>

class MessageBoxes;
class Power;
class QAbstractButton;

// Asks at start-up whether this computer lets Tocsin switch it off. When it does not,
// ticking "Open regular shutdown" says so; the box still ticks and its state is stored,
// since the site may fix the permission later.
class PowerOffCheck : public QObject {
    Q_OBJECT
public:
    PowerOffCheck(Power& power, MessageBoxes& messages, QAbstractButton& shutdownBox,
                  QObject* parent = nullptr);

    QString Answer() const { return m_answer; }
    bool Answered() const { return m_answered; }
    static QString WarningText(const QString& answer);

private:
    void OnShutdownBoxClicked(bool checked);

    MessageBoxes& m_messages;
    QAbstractButton& m_box;
    QString m_answer; // empty until logind answered
    bool m_answered = false;
};
