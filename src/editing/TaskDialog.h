#pragma once

#include "editing/TaskFormLogic.h"
#include "platform/SoundOutputs.h"

#include <QDialog>
#include <array>

class Clock;
class FilePickers;
class MessageBoxes;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class ScheduleChoice;
class TaskTableView;

// The captions in which the add and the modify dialog differ.
struct TaskDialogTexts {
    QString title;
    QString nameLabel;
    QString ruleGroup;
    QString timeGroup;
    QString endLabel;
    QString modeLabel;
    bool withAddress = false; // the network-address field 1079 and its "Add" button 1080
};

// Controls and handlers shared by the add and modify dialogs. Each control's objectName is
// its template id ("1004", "1013", ...), so Control(id) finds it.
class TaskDialog : public QDialog {
    Q_OBJECT
public:
    QWidget* Control(int id) const;
    QStringList PlaylistEntries() const;
    // Fills the output drop-down: "Default output", these sinks by description, and the task's
    // stored output by its name when the server does not list it; the stored one is chosen.
    void OfferOutputs(const QList<SoundOutput>& sinks);
    // Fills "Schedules:": "Normal" and these names, the task's own ticked ("Normal" for a new one).
    void OfferSchedules(const QStringList& names);
    // The sink name chosen or typed; empty for the default output.
    QString ChosenOutput() const;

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

    QLineEdit* m_nameEdit = nullptr;              // 1004
    QLineEdit* m_playModeEdit = nullptr;          // 1005, hidden
    QTimeEdit* m_startTime = nullptr;             // 1006
    QDateEdit* m_date = nullptr;                  // 1009
    QComboBox* m_volume = nullptr;                // 1012
    QTimeEdit* m_endTime = nullptr;               // 1044
    QRadioButton* m_everyDay = nullptr;           // 1013
    QRadioButton* m_specifyDate = nullptr;        // 1014
    QRadioButton* m_weekly = nullptr;             // 1017
    std::array<QCheckBox*, kDaysInWeek> m_days{}; // 1085 .. 1091
    QRadioButton* m_loop = nullptr;               // 1116
    QRadioButton* m_sequential = nullptr;         // 1117
    QRadioButton* m_random = nullptr;             // 1118
    QComboBox* m_output = nullptr;                // 1201 "Output:"
    QString m_storedOutput;                       // the task's output when the dialog opened
    ScheduleChoice* m_schedules = nullptr;        // "Schedules:"
    QString m_storedSchedule;                     // the task's schedules as stored when it opened
    QListWidget* m_mediaList = nullptr;           // 1032
    QLineEdit* m_urlEdit = nullptr;               // 1079, add dialog only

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

    FilePickers& m_pickers;
    const Clock& m_clock;
    QButtonGroup* m_ruleGroup = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    QPushButton* m_addMedia = nullptr;    // 1033
    QPushButton* m_deleteEntry = nullptr; // 1034
    QPushButton* m_deleteAll = nullptr;   // 1035
    QPushButton* m_addAddress = nullptr;  // 1080
    QPushButton* m_ok = nullptr;          // 1
    QPushButton* m_cancel = nullptr;      // 2
};
