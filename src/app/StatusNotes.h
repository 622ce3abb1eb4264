#pragma once

#include <QLabel>
#include <QMap>
#include <QString>

// The standing notes of the status bar's first pane (a managed schedule, a clock that is not
// synchronised), shown together; with none, the pane's own text comes back.
class StatusNotes {
public:
    explicit StatusNotes(QLabel& pane) : m_pane(pane), m_idle(pane.text()) {}
    // An empty text takes the note away.
    void Set(const QString& key, const QString& text)
    {
        if (text.isEmpty())
            m_notes.remove(key);
        else
            m_notes.insert(key, text);
        const QStringList shown = m_notes.values();
        m_pane.setText(shown.isEmpty() ? m_idle : shown.join(QStringLiteral(" - ")));
    }

private:
    QLabel& m_pane;
    QString m_idle;
    QMap<QString, QString> m_notes;
};
