#pragma once

#include "store/DataFiles.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

// Watches the data folder for data files that another program wrote (an editor, a backup
// import, a sync engine). A file is reported once it has stood unchanged for a second, so that
// a copy in progress is not read half-way; this process's own saves are not reported (the INI
// layer notes what it wrote), nor are files that are not the store's (DataFileOf).
class DataWatch : public QObject {
    Q_OBJECT
public:
    // Milliseconds of a steady clock; tests pass their own.
    using Millis = std::function<qint64()>;
    static constexpr qint64 kStandStillMs = 1000;
    static constexpr int kLookEveryMs = 250;

    explicit DataWatch(QString folder, Millis now = {}, QObject* parent = nullptr);

    // Takes the files as they are now as known, then follows the folder.
    void Start();
    // Looks at the folder now: a file that changed since it was last known starts standing still
    // (again, if it changed since the last look); one that stood still long enough is reported.
    // The folder's notifications and a timer call it while anything is waiting.
    void Check();
    // Whether a change is waiting to stand still.
    bool Waiting() const { return !m_waiting.isEmpty(); }

Q_SIGNALS:
    // Another program changed, created or removed this data file, and it has stood still since.
    void Changed(const QString& path, DataFile kind);

private:
    // What a look at a file sees; a file is unchanged while this is. The file times tick only
    // every few milliseconds, so a table file (small, and few) is also told by its content; a
    // playlist by its times, size and inode.
    struct Look {
        bool exists = false;
        qint64 size = 0;
        qint64 mtimeNs = 0;
        quint64 inode = 0;
        QByteArray digest;
        bool operator==(const Look&) const = default;
    };
    struct Pending {
        Look look;
        qint64 since = 0;
    };

    static Look LookAt(const QString& path, bool byContent);
    // The data files now in the folder, by name.
    QHash<QString, Look> LookAtFolder() const;
    void Settle(const QString& name, const Look& look);
    void Follow();

    QString m_folder;
    Millis m_now;
    QFileSystemWatcher m_watcher;
    QTimer m_timer;
    QHash<QString, Look> m_known;
    QHash<QString, Pending> m_waiting;
};
