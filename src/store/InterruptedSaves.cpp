#include "store/InterruptedSaves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// A save takes milliseconds; a temporary file this old belongs to no save still running.
constexpr auto kAbandonedAfter = 60s;

bool IsTemporaryName(const QString& name)
{
    // Six letters or digits replace the template's XXXXXX.
    static const QRegularExpression pattern(
        QStringLiteral("^(?:.+\\.ini\\.|\\.tocsin-probe-)[A-Za-z0-9]{6}$"));
    return pattern.match(name).hasMatch();
}

} // namespace

QStringList RemoveInterruptedSaves(const QString& folder, const QDateTime& now)
{
    QStringList removed;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink() || !entry.isFile() || !IsTemporaryName(entry.fileName()))
            continue;
        const qint64 ageSeconds = entry.lastModified().secsTo(now);
        if (ageSeconds < std::chrono::seconds(kAbandonedAfter).count())
            continue;
        if (QFile::remove(entry.filePath()))
            removed.append(entry.fileName());
    }
    return removed;
}
