#pragma once

#include "platform/MessageBoxes.h"
#include "platform/UnattendedBox.h"

#include <QObject>

class AsRunLog;
class QWidget;
struct EarlierDataCopy;

// What the user is told about the data folder and the as-run log: what start-up found, a later
// problem of the data folder, and a log that cannot be written. Each kind shows one box at a
// time; while it is open, a later one is only logged.
class StorageWarnings : public QObject {
    Q_OBJECT
public:
    // window parents the boxes; messages and log outlive it.
    StorageWarnings(QWidget& window, MessageBoxes& messages, AsRunLog& log);
    ~StorageWarnings() override;

    // Once the window is up, in one box: what an earlier version's data gave (copied) and every
    // problem of the data folder and its files.
    void TellStartup(const EarlierDataCopy& copied);
    // A data-folder problem for the user and the log.
    void ReportDataFolder(const QString& text, MessageBoxes::Icon icon = MessageBoxes::Icon::Warning);
    // The as-run log could not be written (told once per run; the events wait in memory).
    void ReportLogFailure(const QString& reason);

private:
    QWidget& m_window;
    AsRunLog& m_log;
    UnattendedBox m_dataFolderBox;
    UnattendedBox m_logFailureBox;
};
