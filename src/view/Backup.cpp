#include "view/Backup.h"

#include "platform/MessageBoxes.h"
#include "store/AppFolder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace Backup {
namespace {

const char* const kBackupTitle = QT_TRANSLATE_NOOP(
    "Backup", "Which directory do you want to back up the timed playback task to? , please choose");
const char* const kImportTitle =
    QT_TRANSLATE_NOOP("Backup", "Please select the directory with scheduled playing task storage");
const char* const kBackedUp = QT_TRANSLATE_NOOP("Backup", "The scheduled playback task has been backed up");

QString Tr(const char* text)
{
    return QCoreApplication::translate("Backup", text);
}

struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Copies one regular file: the bytes go to a temporary file beside the target, are flushed
// to disk and renamed over the target. rename() replaces a link or file at the target name
// itself and never writes through it. Empty text on success, else the reason.
QString CopyOneFile(const QString& from, const QString& to)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        return in.errorString();
    const QFileInfo target(to);
    QTemporaryFile out(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                       QStringLiteral(".XXXXXX"));
    if (!out.open())
        return out.errorString();
    constexpr qint64 kChunk = 64 * 1024;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(kChunk);
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError)
            return in.errorString();
        if (out.write(chunk) != chunk.size())
            return out.errorString();
    }
    if (!out.flush() || ::fsync(out.handle()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    out.setPermissions(in.permissions());
    const QByteArray tempName = QFile::encodeName(out.fileName());
    const QByteArray finalName = QFile::encodeName(to);
    if (std::rename(tempName.constData(), finalName.constData()) != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    out.setAutoRemove(false);
    return {};
}

// whole: the chosen folder itself (canonical), which is never copied into itself when it lies
// inside the folder being copied.
void CopyInto(const QString& source, const QString& target, const QString& whole,
              QList<CopyFailure>& failures)
{
    QDir().mkdir(target); // one level only; it may well exist already
    const QFileInfoList entries = QDir(source).entryInfoList({QStringLiteral("*.ini")},
                                                             QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot |
                                                                 QDir::Hidden | QDir::System,
                                                             QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink()) {
            failures.append(
                {entry.filePath(), QCoreApplication::translate("Backup", "it is a symbolic link")});
        } else if (entry.isDir()) {
            if (entry.canonicalFilePath() == whole)
                continue;
            // A link at the target would carry the copies out of the chosen folder.
            if (QFileInfo(to).isSymLink())
                failures.append(
                    {entry.filePath(),
                     QCoreApplication::translate("Backup", "its copy would go through a symbolic link")});
            else
                CopyInto(entry.filePath(), to, whole, failures);
        } else if (entry.isFile()) {
            if (const QString reason = CopyOneFile(entry.filePath(), to); !reason.isEmpty())
                failures.append({entry.filePath(), reason});
        } else {
            failures.append(
                {entry.filePath(), QCoreApplication::translate("Backup", "it is not a regular file")});
        }
    }
}

QString FailureText(const QString& what, const QList<CopyFailure>& failures)
{
    QString text =
        Tr(QT_TRANSLATE_NOOP("Backup", "%1 is incomplete. These files could not be copied:")).arg(what);
    for (const CopyFailure& f : failures)
        text += QStringLiteral("\n") + f.path + QStringLiteral(": ") + f.reason;
    return text;
}

void CopyAndReport(QWidget* parent, MessageBoxes& messages, const QString& source, const QString& target,
                   const QString& what, const QString& success, const std::function<void()>& copied = {})
{
    QList<CopyFailure> failures;
    {
        WaitCursor wait;
        failures = CopyIniFiles(source, target);
        // What did arrive is in force, also after a partial copy: it is on disk already.
        if (copied)
            copied();
    }
    if (failures.isEmpty())
        messages.tell(parent, QString(), success, MessageBoxes::Icon::Information);
    else
        messages.tell(parent, QString(), FailureText(what, failures), MessageBoxes::Icon::Warning);
}

} // namespace

QList<CopyFailure> CopyIniFiles(const QString& source, const QString& target)
{
    QList<CopyFailure> failures;
    const QString to = QDir::cleanPath(target);
    QDir().mkdir(to);
    CopyInto(QDir::cleanPath(source), to, QFileInfo(to).canonicalFilePath(), failures);
    return failures;
}

void OnBackup(QWidget* parent, MessageBoxes& messages, FilePickers& pickers)
{
    // A backup often goes to a new folder on a stick: the user may type its name.
    const QString folder = pickers.existingDirectory(parent, {Tr(kBackupTitle), QDir::homePath(), true});
    if (folder.isEmpty())
        return;
    CopyAndReport(parent, messages, AppFolder(), folder, Tr(QT_TRANSLATE_NOOP("Backup", "The backup")),
                  Tr(kBackedUp));
}

void OnImport(QWidget* parent, MessageBoxes& messages, FilePickers& pickers,
              const std::function<void()>& takeEffect)
{
    const QString folder = pickers.existingDirectory(parent, {Tr(kImportTitle), QDir::homePath(), false});
    if (folder.isEmpty())
        return;
    CopyAndReport(parent, messages, folder, AppFolder(), Tr(QT_TRANSLATE_NOOP("Backup", "The import")),
                  QCoreApplication::translate("Backup", "The timed playback task has been imported."),
                  takeEffect);
}

} // namespace Backup
