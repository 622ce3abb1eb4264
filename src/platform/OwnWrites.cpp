#include "platform/OwnWrites.h"

#include <QCryptographicHash>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

// An empty digest stands for a removed file.
QByteArray Digest(const std::optional<QByteArray>& bytes)
{
    return bytes ? QCryptographicHash::hash(*bytes, QCryptographicHash::Sha256) : QByteArray();
}

// One table for the process: every save goes through the INI layer's free functions, which have
// no object to hold it.
struct Ledger {
    QMutex mutex;
    QHash<QString, QByteArray> digests;
};

Ledger& TheLedger()
{
    static Ledger ledger;
    return ledger;
}

} // namespace

namespace OwnWrites {

void Note(const QString& path, const std::optional<QByteArray>& bytes)
{
    Ledger& ledger = TheLedger();
    const QMutexLocker lock(&ledger.mutex);
    ledger.digests.insert(path, Digest(bytes));
}

bool Take(const QString& path, const std::optional<QByteArray>& now)
{
    Ledger& ledger = TheLedger();
    const QMutexLocker lock(&ledger.mutex);
    const auto it = ledger.digests.constFind(path);
    if (it == ledger.digests.cend())
        return false;
    const bool ours = *it == Digest(now);
    ledger.digests.erase(it);
    return ours;
}

} // namespace OwnWrites
