#pragma once

#include <QString>

// An flock(2) on one file, held for the life of the object and dropped by the kernel when the
// process ends however it ends, so a crash never leaves a stale lock behind. The holder writes
// its process id into the file, so that a process that finds the lock taken can name it.
class FolderLock {
public:
    enum class State { Held, Taken, Unavailable };

    explicit FolderLock(QString path);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Held: this object holds it now. Taken: another open file (another process) holds it.
    // Unavailable: the file cannot be opened at all (a missing or read-only folder).
    State TryLock();
    // The process id the holder wrote, 0 when none can be read.
    qint64 HolderPid() const;

private:
    QString m_path;
    int m_fd = -1;
};
