#pragma once

#include "platform/WriteResult.h"
#include "store/CalendarImport.h"
#include "store/CalendarSubscriptions.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <functional>

class AsRunLog;
class Clock;
class HolidayStore;
class MessageBoxes;
class QWidget;

// Calendar addresses kept current: the Subscribe command (address, first fetch, the preview,
// then the choices kept per event UID), and a fetch of every subscription at start-up and
// once a day that applies what changed. A failed fetch keeps everything and is logged.
class CalendarSubscriber : public QObject {
    Q_OBJECT
public:
    struct Services {
        Clock& clock;
        MessageBoxes& messages;
        AsRunLog& log;
        HolidayStore& holidays;
        std::function<void()> schedulesChanged;              // [Dates] of schedules.ini was saved
        std::function<void()> holidaysChanged;               // date.ini was saved
        std::function<void(const WriteResult&)> writeFailed; // tell the user
    };
    CalendarSubscriber(const Services& services, QWidget* window);

    void Subscribe();
    // Every stored subscription now, and again each day.
    void Start();
    void RefreshAll();
    // Fetches and readings still under way.
    int Running() const { return m_running; }
    void SetTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

private:
    using Done = std::function<void(const CalendarImportResult&)>;
    void Fetch(const QString& address, const Done& done);
    void Apply(const QString& address, const CalendarImportResult& read);
    void Save(const CalendarSubscription& subscription, const QList<CalendarEvent>& events, int timed);
    int Year() const;

    Services m_services;
    QWidget* m_window;
    QTimer m_daily;
    std::chrono::milliseconds m_timeout;
    int m_running = 0;
};
