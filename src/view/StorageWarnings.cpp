#include "view/StorageWarnings.h"

#include "platform/AsRunLog.h"
#include "store/AppFolder.h"
#include "store/LeftOut.h"
#include "view/DataFolderCheck.h"
#include "view/EarlierData.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

StorageWarnings::StorageWarnings(QWidget& window, MessageBoxes& messages, AsRunLog& log)
    : QObject(&window), m_window(window), m_log(log), m_dataFolderBox(messages), m_logFailureBox(messages)
{
    // Said after the event that failed, never inside the second that writes it.
    m_log.OnFirstWriteFailure([warnings = QPointer<StorageWarnings>(this)](const QString& reason) {
        if (warnings)
            QTimer::singleShot(0, warnings, [warnings, reason] { warnings->ReportLogFailure(reason); });
    });
}

StorageWarnings::~StorageWarnings()
{
    m_log.OnFirstWriteFailure({});
}

void StorageWarnings::TellStartup(const EarlierDataCopy& copied)
{
    // Said once, in one box, when the window is up; the scheduler runs on with what could be loaded.
    QStringList said = QStringList{copied.Notice(), DataFolderProblem(AppFolder())} + LeftOutNotices();
    said.removeAll(QString());
    const bool onlyGoodNews = said.size() == 1 && copied.Happened() && copied.problem.isEmpty();
    if (!said.isEmpty())
        QTimer::singleShot(0, this, [this, text = said.join(QStringLiteral("\n\n")), onlyGoodNews] {
            ReportDataFolder(text,
                             onlyGoodNews ? MessageBoxes::Icon::Information : MessageBoxes::Icon::Warning);
        });
}

void StorageWarnings::ReportDataFolder(const QString& text, MessageBoxes::Icon icon)
{
    m_log.Write(QStringLiteral("data folder: ") + text);
    m_dataFolderBox.Tell(&m_window, QString(), text, icon);
}

void StorageWarnings::ReportLogFailure(const QString& reason)
{
    m_logFailureBox.Tell(&m_window, QString(),
                         tr("Tocsin cannot write its log %1: %2.\nThe events are kept in memory "
                            "(the last %3) and written to the log once it can be written again.")
                             .arg(m_log.Path(), reason)
                             .arg(AsRunLog::kMaxPendingLines),
                         MessageBoxes::Icon::Warning);
}
