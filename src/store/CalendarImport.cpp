#include "store/CalendarImport.h"

#include <QThread>

CalendarImport::CalendarImport(const QStringList& files, int firstYear, QObject* parent)
    : QObject(parent), m_files(files), m_firstYear(firstYear)
{
}

CalendarImport::~CalendarImport()
{
    if (m_thread != nullptr) {
        Cancel();
        m_thread->wait();
        delete m_thread;
    }
}

CalendarImport::CalendarImport(const QString& name, const QByteArray& text, int firstYear, QObject* parent)
    : QObject(parent), m_textName(name), m_text(text), m_firstYear(firstYear)
{
}

void CalendarImport::Start()
{
    if (m_thread != nullptr)
        return;
    m_thread = QThread::create([this] {
        const CalendarLimits limits{CalendarLimits{}.budget, &m_cancelled};
        if (!m_textName.isEmpty()) {
            CalendarRead read = ReadCalendar(m_text, m_firstYear, limits);
            m_result = {read.events, read.timedEvents, read.error.isEmpty() ? QString() : m_textName,
                        read.error, m_cancelled.load()};
            return;
        }
        for (const QString& file : m_files) {
            CalendarRead read = ReadCalendarFile(file, m_firstYear, limits);
            if (!read.error.isEmpty()) {
                m_result = {{}, {}, file, read.error, m_cancelled.load()};
                return;
            }
            m_result.events += read.events;
            m_result.timedEvents += read.timedEvents;
        }
        m_result.cancelled = m_cancelled.load();
    });
    // Queued to this object's thread: the result is read only after the worker has ended.
    connect(m_thread, &QThread::finished, this, [this] {
        m_thread->wait();
        Q_EMIT Finished(m_result);
    });
    m_thread->start();
}

void CalendarImport::Cancel()
{
    m_cancelled = true;
}

bool CalendarImport::IsRunning() const
{
    return m_thread != nullptr && !m_thread->isFinished();
}
