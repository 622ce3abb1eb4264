#include "editing/ModifyTaskDialog.h"

#include "editing/TaskCommands.h"
#include "editing/TaskTableView.h"
#include "editing/TaskWrites.h"
#include "store/Playlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTimeEdit>

namespace {
constexpr int kDefaultVolumeIndex = 3; // "30000"

TaskDialogTexts ModifyTexts()
{
    TaskDialogTexts t;
    t.title = QCoreApplication::translate("ModifyTaskDialog", "Modify the task of timed palyback");
    t.nameLabel = QCoreApplication::translate("ModifyTaskDialog",
                                              "The name of task(Required, the name connot be dulicated):");
    t.ruleGroup = QCoreApplication::translate("ModifyTaskDialog", "Date of play");
    t.timeGroup = QCoreApplication::translate("ModifyTaskDialog", "Play time");
    t.endLabel = QCoreApplication::translate("ModifyTaskDialog", "End time");
    t.modeLabel = QCoreApplication::translate("ModifyTaskDialog", "Play mode:");
    return t;
}
} // namespace

ModifyTaskDialog::ModifyTaskDialog(const TaskRecord& handOver, int record, TaskTableView& table,
                                   MessageBoxes& messages, FilePickers& pickers, const Clock& clock,
                                   QWidget* parent)
    : TaskDialog(ModifyTexts(), table, messages, pickers, clock, parent), m_handOver(handOver),
      m_record(record)
{
    m_volume->setCurrentIndex(kDefaultVolumeIndex);
    LoadHandOver(handOver);
}

void ModifyTaskDialog::ShowVolume(const QString& volume)
{
    const int index = VolumeChoiceFor(VolumeChoices(), volume);
    if (index >= 0)
        m_volume->setCurrentIndex(index);
    else
        m_volume->setEditText(volume);
}

void ModifyTaskDialog::LoadHandOver(const TaskRecord& handOver)
{
    m_storedOutput = handOver.Output;
    OfferOutputs({});
    m_storedSchedule = handOver.Schedule;
    OfferSchedules({});
    const QString& mode = handOver.PlayMode;
    if (mode == kSequentialPlay)
        m_sequential->setChecked(true);
    else if (mode == kRandomPlayback)
        m_random->setChecked(true);
    else if (mode == kLoopPlayback)
        m_loop->setChecked(true);

    const WeekdayTicks days = DaysInRule(handOver.Days);
    for (int d = 0; d < kDaysInWeek; ++d) {
        if (days[static_cast<size_t>(d)]) {
            m_days[static_cast<size_t>(d)]->setChecked(true);
            m_weekly->setChecked(true);
        }
    }
    if (handOver.Days == kEveryDay) {
        m_everyDay->setChecked(true);
        SetWeekdayBoxesEnabled(false, true);
    } else if (handOver.Days == kSpecifyDate) {
        m_specifyDate->setChecked(true);
        SetWeekdayBoxesEnabled(false, true);
    }

    // A task that has no times of either form (weekly with no day) still opens with its name,
    // mode and volume, so that OK cannot lose them; only the pickers stay at now.
    m_nameEdit->setText(handOver.Name);
    m_formerName = handOver.Name;
    m_formerStart = handOver.Start;
    m_formerEnd = handOver.End;
    m_playModeEdit->setText(mode);
    ShowVolume(handOver.Volume);
    if (const std::optional<PickerTimes> times = HandOverTimes(handOver.Start, handOver.End, Now())) {
        m_date->setDate(times->date);
        m_startTime->setTime(times->start);
        m_endTime->setTime(times->end);
    }

    m_mediaList->addItems(ReadPlaylist(handOver.Name));
}

bool ModifyTaskDialog::TimesAsStored(const QList<CellText>& cells) const
{
    for (const CellText& cell : cells)
        if ((cell.column == ColTime && cell.text != m_formerStart) ||
            (cell.column == ColDuration && cell.text != m_formerEnd))
            return false;
    return true;
}

void ModifyTaskDialog::OnOK()
{
    m_table.RefillAll();
    // The task is found again by what it held when the dialog opened: song.ini may have been
    // changed beside Tocsin meanwhile, and an old place would now name another task.
    m_record = RowOfTask(m_table, m_handOver, m_record);
    if (m_record < 0) {
        Editing::TellTaskGone(this, m_messages, m_handOver.Name, true);
        reject();
        return;
    }
    const QString name = m_nameEdit->text();
    if (!AcceptForm(name, m_record, m_formerName))
        return;
    m_table.SetCell(m_record, ColName, name);
    WriteFormToRow(m_record);
    if (!StoreTableAndPlaylist(this, m_messages, m_table, name, PlaylistEntries())) {
        m_table.RefillAll();
        return;
    }
    accept();
}
