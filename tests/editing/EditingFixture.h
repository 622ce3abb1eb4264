#pragma once

#include "platform/Clock.h"
#include "store/AppFolder.h"
#include "store/Playlist.h"
#include "store/TaskStore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <csignal>
#include <optional>
#include <sys/resource.h>

// A private AppFolder and helpers to seed and read its files.
struct EditingFolder {
    QTemporaryDir dir;

    EditingFolder() { SetAppFolderOverride(dir.path()); }
    ~EditingFolder() { SetAppFolderOverride(QString()); }
    EditingFolder(const EditingFolder&) = delete;
    EditingFolder& operator=(const EditingFolder&) = delete;

    QString path(const QString& name) const { return dir.path() + QLatin1Char('/') + name; }
    std::optional<QByteArray> bytes(const QString& name) const
    {
        QFile f(path(name));
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        return f.readAll();
    }
    void seed(const QList<TaskRecord>& records, bool withPlaylists = true) const
    {
        QVERIFY(WriteTasks(records));
        if (withPlaylists)
            for (const TaskRecord& r : records)
                QVERIFY(WritePlaylist(r.Name, {r.Name + QStringLiteral(".mp3")}));
    }
};

// While it lives, no file of this process may grow: every write fails as on a full disk
// (root is not spared, unlike with permissions). Test output sent to a file is lost meanwhile,
// so check results after it has gone.
class DiskFull {
public:
    DiskFull()
    {
        std::signal(SIGXFSZ, SIG_IGN); // the write fails with EFBIG instead of ending the test
        getrlimit(RLIMIT_FSIZE, &m_saved);
        const rlimit none{0, m_saved.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~DiskFull() { setrlimit(RLIMIT_FSIZE, &m_saved); }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    rlimit m_saved{};
};

inline TaskRecord Task(const QString& name, const QString& time = QStringLiteral("07:55:00"),
                       const QString& device = QStringLiteral("Every day"))
{
    return {name, time, time, QStringLiteral("60000"), device, QStringLiteral("Sequential play"), QString()};
}

// 2026-12-24 09:15:42 local time: the moment every dialog of the tests opens.
inline Clock::TimePoint OpeningMoment()
{
    const QDateTime at(QDate(2026, 12, 24), QTime(9, 15, 42));
    return Clock::TimePoint(std::chrono::seconds(at.toSecsSinceEpoch()));
}
