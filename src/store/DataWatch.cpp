#include "store/DataWatch.h"

#include "platform/OwnWrites.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <optional>
#include <sys/stat.h>

namespace {

std::optional<QByteArray> BytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

} // namespace

DataWatch::DataWatch(QString folder, Millis now, QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_now(std::move(now))
{
    if (!m_now) {
        auto steady = std::make_shared<QElapsedTimer>();
        steady->start();
        m_now = [steady] { return steady->elapsed(); };
    }
    m_timer.setInterval(kLookEveryMs);
    connect(&m_timer, &QTimer::timeout, this, &DataWatch::Check);
    // A rename over a file (every atomic save, every sync engine) changes the folder; a write in
    // place changes only the file.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &DataWatch::Check);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &DataWatch::Check);
}

void DataWatch::Start()
{
    m_known = LookAtFolder();
    m_waiting.clear();
    m_watcher.addPath(m_folder);
    Follow();
}

DataWatch::Look DataWatch::LookAt(const QString& path, bool byContent)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    Look look{true, static_cast<qint64>(st.st_size),
              static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
              static_cast<quint64>(st.st_ino), QByteArray()};
    // Past this size (junk) a table file is told by its times and size alone: a look reads little.
    constexpr qint64 kDigestUpTo = 1024 * 1024;
    if (byContent && look.size <= kDigestUpTo)
        if (const std::optional<QByteArray> bytes = BytesOf(path))
            look.digest = QCryptographicHash::hash(*bytes, QCryptographicHash::Sha1);
    return look;
}

QHash<QString, DataWatch::Look> DataWatch::LookAtFolder() const
{
    QHash<QString, Look> looks;
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*.ini")}, QDir::Files | QDir::System);
    for (const QString& name : names)
        if (const DataFile kind = DataFileOf(name); kind != DataFile::None)
            looks.insert(name, LookAt(m_folder + u'/' + name, kind != DataFile::Playlist));
    return looks;
}

void DataWatch::Check()
{
    const qint64 now = m_now();
    QHash<QString, Look> looks = LookAtFolder();
    // A file that went away is looked at as missing.
    for (auto it = m_known.cbegin(); it != m_known.cend(); ++it)
        if (!looks.contains(it.key()))
            looks.insert(it.key(), Look{});
    for (auto it = looks.cbegin(); it != looks.cend(); ++it) {
        const QString& name = it.key();
        const Look& look = it.value();
        if (look == m_known.value(name)) {
            m_waiting.remove(name);
            continue;
        }
        auto waiting = m_waiting.find(name);
        if (waiting == m_waiting.end() || !(waiting->look == look))
            m_waiting.insert(name, Pending{look, now});
        else if (now - waiting->since >= kStandStillMs)
            Settle(name, look);
    }
    Follow();
}

void DataWatch::Settle(const QString& name, const Look& look)
{
    m_waiting.remove(name);
    if (look.exists)
        m_known.insert(name, look);
    else
        m_known.remove(name);
    const QString path = m_folder + u'/' + name;
    if (OwnWrites::Take(path, look.exists ? BytesOf(path) : std::nullopt))
        return;
    Q_EMIT Changed(path, DataFileOf(name));
}

void DataWatch::Follow()
{
    // Each data file is watched for writes in place; a removed file leaves the watcher by itself.
    QStringList files;
    for (auto it = m_known.cbegin(); it != m_known.cend(); ++it)
        files.append(m_folder + u'/' + it.key());
    for (auto it = m_waiting.cbegin(); it != m_waiting.cend(); ++it)
        if (it->look.exists)
            files.append(m_folder + u'/' + it.key());
    const QStringList list = m_watcher.files();
    const QSet<QString> watched(list.cbegin(), list.cend());
    for (const QString& file : files)
        if (!watched.contains(file))
            m_watcher.addPath(file);
    if (m_waiting.isEmpty())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}
