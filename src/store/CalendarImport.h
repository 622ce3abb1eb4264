#pragma once

#include "store/HolidayCalendar.h"

#include <QObject>
#include <QStringList>
#include <atomic>
#include <memory>

class QThread;

struct CalendarImportResult {
    QList<CalendarEvent> events; // of every file, in order
    QStringList timedEvents;
    QString failedFile; // the first file that could not be used, and why; then no events
    QString error;
    bool cancelled = false;
};

// Reads calendar files on a worker thread, each within the time bound of CalendarLimits, so
// neither the window nor the bells wait for a hostile file. Finished() arrives on the thread
// that made the object; destroying it earlier stops the worker and waits for its current step.
class CalendarImport : public QObject {
    Q_OBJECT
public:
    CalendarImport(const QStringList& files, int firstYear, QObject* parent = nullptr);
    // A calendar already in memory (fetched from an address), named for messages.
    CalendarImport(const QString& name, const QByteArray& text, int firstYear, QObject* parent = nullptr);
    ~CalendarImport() override;

    void Start();
    void Cancel();
    bool IsRunning() const;

Q_SIGNALS:
    void Finished(const CalendarImportResult& result);

private:
    QStringList m_files;
    QString m_textName;
    QByteArray m_text;
    int m_firstYear;
    std::atomic_bool m_cancelled{false};
    CalendarImportResult m_result;
    QThread* m_thread = nullptr;
};
