#include "app/ManagedMode.h"

#include "app/Commands.h"
#include "app/MainWindow.h"
#include "app/StatusNotes.h"
#include "view/MainForm.h"

#include <QAction>
#include <QFileInfo>

namespace {

// The commands that change the schedule; Backup only reads it and stays.
constexpr int kEditingCommands[] = {Command::AddTask,      Command::ModifyTask,       Command::DeleteTask,
                                    Command::DeleteRow,    Command::Import,           Command::ImportHolidays,
                                    Command::DaySchedules, Command::SubscribeCalendar};

} // namespace

ManagedMode::ManagedMode(QString folder, MainWindow& frame, MainForm& view, StatusNotes& notes,
                         QObject* parent)
    : QObject(parent), m_folder(std::move(folder)), m_frame(frame), m_view(view), m_notes(notes)
{
    m_watcher.addPath(m_folder);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &ManagedMode::Check);
    Check();
}

void ManagedMode::Check()
{
    const bool managed = QFileInfo::exists(m_folder + u'/' + QLatin1String(kFileName));
    if (m_applied && managed == m_managed)
        return;
    Apply(managed);
}

void ManagedMode::Apply(bool managed)
{
    m_managed = managed;
    m_applied = true;
    for (int id : kEditingCommands) {
        if (QAction* action = m_frame.Action(id))
            action->setEnabled(!managed);
    }
    m_view.SetScheduleEditable(!managed);
    m_notes.Set(QStringLiteral("managed"),
                managed ? tr("This bell computer's schedule is managed centrally") : QString());
}
