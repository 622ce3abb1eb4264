#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class FilePickers;
class MessageBoxes;
class QWidget;

// The "Backup" menu: every "*.ini" of AppFolder copied to a folder the user picks, and back.
namespace Backup {

struct CopyFailure {
    QString path; // the file or folder that could not be copied
    QString reason;
};

// Copies every entry of source matching "*.ini" into target, creating target (one level).
// Folders named "*.ini" are copied into a folder of the same name below target. Each file is
// written under a temporary name in target and renamed into place, so a target file is either
// the old copy or the whole new one. Symbolic links, in source or at the target, are never
// followed; they are reported. A target inside source is not copied into itself.
QList<CopyFailure> CopyIniFiles(const QString& source, const QString& target);

// "Backup timing playback task" (32804).
void OnBackup(QWidget* parent, MessageBoxes& messages, FilePickers& pickers);
// "Import the timed playback task" (32805). The copied files take effect at once: takeEffect reads
// every table again (the scheduler and the window follow), before the user is told, so that the
// next edit works on the imported data.
void OnImport(QWidget* parent, MessageBoxes& messages, FilePickers& pickers,
              const std::function<void()>& takeEffect);

} // namespace Backup
