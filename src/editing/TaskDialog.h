#pragma once

#include "editing/EntryPreview.h"
#include "editing/TaskFormLogic.h"
#include "platform/SoundOutputs.h"

#include <QDialog>
#include <QMetaType>
#include <array>
#include <memory>

class Clock;
class FilePickers;
class MessageBoxes;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class ScheduleChoice;
class TaskTableView;

// The dialog's controls by role; the values are the dialog's historic control numbers.
enum class TaskDialogId : int {
    Ok = 1,
    Cancel = 2,
    Name = 1004,
    PlayModeText = 1005,
    StartTime = 1006,
    Date = 1009,
    Volume = 1012,
    EveryDay = 1013,
    SpecifyDate = 1014,
    Weekly = 1017,
    MediaList = 1032,
    AddMedia = 1033,
    DeleteEntry = 1034,
    DeleteAll = 1035,
    EndTime = 1044,
    Address = 1079,
    AddAddress = 1080,
    Monday = 1085,
    Tuesday = 1086,
    Wednesday = 1087,
    Thursday = 1088,
    Friday = 1089,
    Saturday = 1090,
    Sunday = 1091,
    LoopRadio = 1116,
    SequentialRadio = 1117,
    RandomRadio = 1118,
    Output = 1201,
    Preview = 1202,
};

Q_DECLARE_METATYPE(TaskDialogId)

// The weekday box of day 0 (Monday) .. 6 (Sunday).
constexpr TaskDialogId DayBox(int day)
{
    return static_cast<TaskDialogId>(static_cast<int>(TaskDialogId::Monday) + day);
}

// The captions in which the add and the modify dialog differ.
struct TaskDialogTexts {
    QString title;
    QString nameLabel;
    QString ruleGroup;
    QString timeGroup;
    QString endLabel;
    QString modeLabel;
    bool withAddress = false; // the network-address field and its "Add" button
};

// Controls and handlers shared by the add and modify dialogs. Each control's objectName names
// its role ("name", "everyDay", ...), so Control(id) finds it.
class TaskDialog : public QDialog {
    Q_OBJECT
public:
    QWidget* Control(TaskDialogId id) const;
    static QString ControlName(TaskDialogId id);
    QStringList PlaylistEntries() const;
    // Fills the output drop-down: "Default output", these sinks by description, and the task's
    // stored output by its name when the server does not list it; the stored one is chosen.
    void OfferOutputs(const QList<SoundOutput>& sinks);
    // Fills "Schedules:": "Normal" and these names, the task's own ticked ("Normal" for a new one).
    void OfferSchedules(const QStringList& names);
    // The sink name chosen or typed; empty for the default output.
    QString ChosenOutput() const;
    // Lets "Preview" play on the outputs (the default one and these sinks); until then it is off.
    void OfferPreview(SoundOutputs& outputs, EntryPreview::BellOn bellOn);
    // Closing the dialog, by any button or key, ends a preview.
    void done(int result) override;

protected:
    TaskDialog(const TaskDialogTexts& texts, TaskTableView& table, MessageBoxes& messages,
               FilePickers& pickers, const Clock& clock, QWidget* parent);

    virtual void OnOK() = 0;

    // The picker values and the rule/mode/volume choices as the OK procedure reads them.
    TaskFormValues FormValues() const;
    // Sets the cells of this row from the form, in the OK procedure's order.
    void WriteFormToRow(int row) const;
    // The checks OK makes before anything is stored, each with its message or question: a name
    // is required and may not be another task's (ownRecord: the row being modified, -1 when
    // adding; a name kept unchanged may stay shared, as stored files may hold duplicates), the
    // volume must be a whole number 0..65535, and an end not after the start must be meant.
    // The table holds the stored rows. True when the form may be stored.
    bool AcceptForm(const QString& name, int ownRecord, const QString& formerName);
    // Whether these cells keep the start and end the task already had: its times were asked
    // about when they were set, so they are not asked about again.
    virtual bool TimesAsStored(const QList<CellText>& cells) const;
    QDateTime Now() const;
    void SetWeekdayBoxesEnabled(bool enabled, bool clearTicks);
    // Refuses with a message, leaves the dialog open and puts the cursor where the fault is.
    void Refuse(QWidget* field, const QString& message);

    TaskTableView& m_table;
    MessageBoxes& m_messages;

    QLineEdit* m_nameEdit = nullptr;
    QLineEdit* m_playModeEdit = nullptr; // hidden
    QTimeEdit* m_startTime = nullptr;
    QDateEdit* m_date = nullptr;
    QComboBox* m_volume = nullptr;
    QLabel* m_volumePercent = nullptr; // beside the volume
    QTimeEdit* m_endTime = nullptr;
    QRadioButton* m_everyDay = nullptr;
    QRadioButton* m_specifyDate = nullptr;
    QRadioButton* m_weekly = nullptr;
    std::array<QCheckBox*, kDaysInWeek> m_days{};
    QRadioButton* m_loop = nullptr;
    QRadioButton* m_sequential = nullptr;
    QRadioButton* m_random = nullptr;
    QComboBox* m_output = nullptr;         // "Output:"
    QString m_storedOutput;                // the task's output when the dialog opened
    ScheduleChoice* m_schedules = nullptr; // "Schedules:"
    QString m_storedSchedule;              // the task's schedules as stored when it opened
    QListWidget* m_mediaList = nullptr;
    QLineEdit* m_urlEdit = nullptr; // add dialog only

private:
    void CreateControls(const TaskDialogTexts& texts);
    void ConnectControls(); // every control to its handler
    void OnEveryDay();
    void OnSpecifyDate();
    void OnWeekly();
    void OnLoopPlayback();
    void OnSequentialPlay();
    void OnRandomPlayback();
    void OnAddMediaFile();
    void OnDeleteEntry();
    void OnDeleteAll();
    void OnAddAddress();
    void OnVolumeText(const QString& text);
    void OnPreview(); // starts the selected (or first) entry, or stops it
    void OnPreviewFinished(const QString& reason);
    void ShowPreviewStopped();

    FilePickers& m_pickers;
    const Clock& m_clock;
    QButtonGroup* m_ruleGroup = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    QPushButton* m_addMedia = nullptr;
    QPushButton* m_deleteEntry = nullptr;
    QPushButton* m_deleteAll = nullptr;
    QPushButton* m_addAddress = nullptr;
    QPushButton* m_preview = nullptr;
    std::unique_ptr<EntryPreview> m_entryPreview; // once offered
    QPushButton* m_ok = nullptr;                  // 1
    QPushButton* m_cancel = nullptr;              // 2
};
