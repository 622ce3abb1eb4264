#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>

class QLabel;

// What went wrong with a bell, shown where the user looks: the status bar's first pane in red
// (what, which task, when) until it is clicked or the day ends, and the notification area (a
// warning on the icon, its text as the tip, and one desktop notification per failure). It reads
// the as-run log's lines as they are written, so it sees every failure the log records: an entry
// that failed, a playlist missing or empty, an output not available, a volume not set. The log
// stays the full record.
class FailureNotice : public QObject {
    Q_OBJECT
public:
    // tray: shows the warning (text) or takes it back (empty text).
    FailureNotice(QLabel& pane, std::function<void(const QString& text)> tray, QObject* parent = nullptr);

    // One line as the as-run log wrote it: "YYYY-MM-DD HH:MM:SS <event>".
    void OnLogLine(const QString& line);
    // The date of the second just handed out: a notice of an earlier day goes.
    void OnDay(const QString& dateText);
    // The notice shown; empty when none is.
    const QString& Text() const { return m_text; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Show(const QString& text, const QString& dateText);
    void Clear();

    QLabel& m_pane;
    std::function<void(const QString&)> m_tray;
    QHash<QString, QString> m_taskOn; // per output ("" = the default one): the task started last
    QString m_text;
    QString m_day;        // the date of the failure shown
    QString m_paneBefore; // what the pane said before the notice
};
