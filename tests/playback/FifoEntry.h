#pragma once

// A playlist entry that is a FIFO: opening it for reading blocks until a writer comes.
// A writer comes after writeAfter, or at once when the test is over, writes nothing and
// removes the FIFO, so that nothing stays blocked on it. WriterCame() tells whether it came
// before the end of the test: a caller that returned only then had been waiting for it.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class FifoEntry {
public:
    FifoEntry(const QString& path, std::chrono::milliseconds writeAfter)
        : m_path(QFile::encodeName(path)), m_ok(mkfifo(m_path.constData(), 0600) == 0)
    {
        if (m_ok)
            m_writer = std::thread([this, writeAfter] { Write(writeAfter); });
    }
    ~FifoEntry()
    {
        {
            std::lock_guard lock(m_mutex);
            m_over = true;
        }
        m_wake.notify_one();
        if (m_writer.joinable())
            m_writer.join();
    }
    FifoEntry(const FifoEntry&) = delete;
    FifoEntry& operator=(const FifoEntry&) = delete;

    bool ok() const { return m_ok; }
    bool WriterCame() const { return m_came; }

private:
    void Write(std::chrono::milliseconds writeAfter)
    {
        std::unique_lock lock(m_mutex);
        if (!m_wake.wait_for(lock, writeAfter, [this] { return m_over; }))
            m_came = true;
        lock.unlock();
        // A writer's open wakes every reader blocked in open() (O_RDWR never blocks), and the
        // FIFO goes away: a reader that opens it again (GStreamer does) finds nothing there.
        const int fd = open(m_path.constData(), O_RDWR | O_NONBLOCK);
        unlink(m_path.constData());
        if (fd >= 0)
            close(fd);
    }

    QByteArray m_path;
    bool m_ok;
    std::atomic<bool> m_came{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_over = false;
    std::thread m_writer;
};
