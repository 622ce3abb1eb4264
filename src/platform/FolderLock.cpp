#include "platform/FolderLock.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(QString path) : m_path(std::move(path)) {}

FolderLock::~FolderLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

FolderLock::State FolderLock::TryLock()
{
    if (m_fd >= 0)
        return State::Held;
    const QByteArray name = QFile::encodeName(m_path);
    // Close-on-exec: a player or xdg-open started by us must not keep the folder locked after
    // we are gone.
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return State::Unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? State::Taken : State::Unavailable;
    }
    m_fd = fd;
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    // A lock file we may not write still guards; the holder just cannot be named.
    static_cast<void>(::ftruncate(m_fd, 0) == 0 &&
                      ::write(m_fd, pid.constData(), static_cast<size_t>(pid.size())) > 0);
    return State::Held;
}

qint64 FolderLock::HolderPid() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const qint64 pid = file.read(32).trimmed().toLongLong(&ok);
    return ok && pid > 0 ? pid : 0;
}
