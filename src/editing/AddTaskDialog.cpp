#include "editing/AddTaskDialog.h"

#include "editing/TaskTableView.h"
#include "editing/TaskWrites.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace {
constexpr int kDefaultVolumeIndex = 6; // "60000"

TaskDialogTexts AddTexts()
{
    TaskDialogTexts t;
    t.title = QCoreApplication::translate("AddTaskDialog", "Add new task of timed playback");
    t.nameLabel = QCoreApplication::translate(
        "AddTaskDialog", "The Name of Playback(Required, the name cannot be duplicated):");
    t.ruleGroup = QCoreApplication::translate(
        "AddTaskDialog",
        "The default date of play is 'every day'. Please select it according to the actual situation");
    t.timeGroup = QCoreApplication::translate("AddTaskDialog", "Playback time");
    t.endLabel = QCoreApplication::translate("AddTaskDialog", "End time:");
    t.modeLabel = QCoreApplication::translate("AddTaskDialog", "Playback mode:");
    t.withAddress = true;
    return t;
}
} // namespace

AddTaskDialog::AddTaskDialog(TaskTableView& table, MessageBoxes& messages, FilePickers& pickers,
                             const Clock& clock, QWidget* parent)
    : TaskDialog(AddTexts(), table, messages, pickers, clock, parent)
{
    SetWeekdayBoxesEnabled(false, false);
    m_everyDay->setChecked(true);
    m_sequential->setChecked(true);
    m_playModeEdit->setText(kSequentialPlay);
    m_volume->setCurrentIndex(kDefaultVolumeIndex);
}

void AddTaskDialog::OnOK()
{
    m_table.RefillAll();
    const QString name = m_nameEdit->text();
    if (!AcceptForm(name, -1, QString()))
        return;
    const int row = m_table.AppendEmptyRow();
    m_table.SetCell(row, ColName, name);
    WriteFormToRow(row);
    if (!StoreTableAndPlaylist(this, m_messages, m_table, name, PlaylistEntries())) {
        // The stored tasks are as they were; show them, and keep the input for another try.
        m_table.RefillAll();
        return;
    }
    accept();
}
