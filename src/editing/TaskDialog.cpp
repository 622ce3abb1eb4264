#include "editing/TaskDialog.h"

#include "controls/ListRemoval.h"
#include "controls/ScheduleChoice.h"
#include "editing/MediaFilters.h"
#include "editing/TaskTableView.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Mixer.h"
#include "schedule/Decisions.h"
#include "store/DaySchedules.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

namespace {
const char* const kUrlHint = QT_TRANSLATE_NOOP(
    "TaskDialog", "Add the network URL to the playlist (optional, please refer to the software's "
                  "help here. Fill in the address first, then click the add button.");
const std::array<const char*, kDaysInWeek> kDayCaptions = {
    QT_TRANSLATE_NOOP("TaskDialog", "Mon "), QT_TRANSLATE_NOOP("TaskDialog", "Tue "),
    QT_TRANSLATE_NOOP("TaskDialog", "Wed "), QT_TRANSLATE_NOOP("TaskDialog", "Thu "),
    QT_TRANSLATE_NOOP("TaskDialog", "Fri "), QT_TRANSLATE_NOOP("TaskDialog", "Sat "),
    QT_TRANSLATE_NOOP("TaskDialog", "Sun")};
constexpr int kOutputRow = 3; // of the play-time grid

struct Name {
    TaskDialogId id;
    const char* name;
};

constexpr Name kNames[] = {
    {TaskDialogId::Ok, "ok"},
    {TaskDialogId::Cancel, "cancel"},
    {TaskDialogId::Name, "name"},
    {TaskDialogId::PlayModeText, "playModeText"},
    {TaskDialogId::StartTime, "startTime"},
    {TaskDialogId::Date, "date"},
    {TaskDialogId::Volume, "volume"},
    {TaskDialogId::EveryDay, "everyDay"},
    {TaskDialogId::SpecifyDate, "specifyDate"},
    {TaskDialogId::Weekly, "weekly"},
    {TaskDialogId::MediaList, "mediaList"},
    {TaskDialogId::AddMedia, "addMedia"},
    {TaskDialogId::DeleteEntry, "deleteEntry"},
    {TaskDialogId::DeleteAll, "deleteAll"},
    {TaskDialogId::EndTime, "endTime"},
    {TaskDialogId::Address, "address"},
    {TaskDialogId::AddAddress, "addAddress"},
    {TaskDialogId::Monday, "monday"},
    {TaskDialogId::Tuesday, "tuesday"},
    {TaskDialogId::Wednesday, "wednesday"},
    {TaskDialogId::Thursday, "thursday"},
    {TaskDialogId::Friday, "friday"},
    {TaskDialogId::Saturday, "saturday"},
    {TaskDialogId::Sunday, "sunday"},
    {TaskDialogId::LoopRadio, "loopRadio"},
    {TaskDialogId::SequentialRadio, "sequentialRadio"},
    {TaskDialogId::RandomRadio, "randomRadio"},
    {TaskDialogId::Output, "output"},
    {TaskDialogId::Preview, "preview"},
};

template <typename W> W* Named(W* widget, TaskDialogId id)
{
    widget->setObjectName(TaskDialog::ControlName(id));
    return widget;
}
} // namespace

TaskDialog::TaskDialog(const TaskDialogTexts& texts, TaskTableView& table, MessageBoxes& messages,
                       FilePickers& pickers, const Clock& clock, QWidget* parent)
    : QDialog(parent), m_table(table), m_messages(messages), m_pickers(pickers), m_clock(clock)
{
    setWindowTitle(texts.title);
    CreateControls(texts);
    ConnectControls();
    m_volume->addItems(VolumeChoices());
    for (int i = 0; i < m_volume->count(); ++i)
        m_volume->setItemData(i, VolumeWithPercent(m_volume->itemText(i).toInt()), Qt::ToolTipRole);
    OfferOutputs({});
    OfferSchedules({});
    const QDateTime now = Now();
    m_date->setDate(now.date());
    m_startTime->setTime(now.time());
    m_endTime->setTime(now.time());
}

QString TaskDialog::ControlName(TaskDialogId id)
{
    for (const auto& n : kNames)
        if (n.id == id)
            return QString::fromLatin1(n.name);
    return {};
}

QWidget* TaskDialog::Control(TaskDialogId id) const
{
    return findChild<QWidget*>(ControlName(id));
}

void TaskDialog::CreateControls(const TaskDialogTexts& texts)
{
    auto* top = new QVBoxLayout(this);

    auto* nameLabel = new QLabel(texts.nameLabel, this);
    top->addWidget(nameLabel);
    m_nameEdit = Named(new QLineEdit(this), TaskDialogId::Name);
    nameLabel->setBuddy(m_nameEdit);
    top->addWidget(m_nameEdit);
    m_playModeEdit = Named(new QLineEdit(this), TaskDialogId::PlayModeText);
    m_playModeEdit->setReadOnly(true);
    m_playModeEdit->setVisible(false);

    auto* ruleBox = new QGroupBox(texts.ruleGroup, this);
    auto* ruleLayout = new QGridLayout(ruleBox);
    m_everyDay = Named(new QRadioButton(tr("Every day"), ruleBox), TaskDialogId::EveryDay);
    m_specifyDate = Named(new QRadioButton(tr("Specify a date"), ruleBox), TaskDialogId::SpecifyDate);
    m_weekly = Named(new QRadioButton(tr("weekly"), ruleBox), TaskDialogId::Weekly);
    m_ruleGroup = new QButtonGroup(this);
    for (QRadioButton* r : {m_everyDay, m_specifyDate, m_weekly})
        m_ruleGroup->addButton(r);
    m_date = Named(new QDateEdit(ruleBox), TaskDialogId::Date);
    m_date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_date->setCalendarPopup(true);
    m_date->setAccessibleName(tr("Date of play"));
    ruleLayout->addWidget(m_everyDay, 0, 0);
    ruleLayout->addWidget(m_specifyDate, 0, 1);
    ruleLayout->addWidget(m_date, 0, 2, 1, 2);
    ruleLayout->addWidget(m_weekly, 0, 4);
    auto* dayRow = new QHBoxLayout;
    for (int d = 0; d < kDaysInWeek; ++d) {
        auto* box = Named(new QCheckBox(tr(kDayCaptions[static_cast<size_t>(d)]), ruleBox), DayBox(d));
        m_days[static_cast<size_t>(d)] = box;
        dayRow->addWidget(box);
    }
    ruleLayout->addLayout(dayRow, 1, 0, 1, 5);
    top->addWidget(ruleBox);

    auto* timeBox = new QGroupBox(texts.timeGroup, this);
    auto* timeLayout = new QGridLayout(timeBox);
    m_startTime = Named(new QTimeEdit(timeBox), TaskDialogId::StartTime);
    m_endTime = Named(new QTimeEdit(timeBox), TaskDialogId::EndTime);
    for (QTimeEdit* t : {m_startTime, m_endTime})
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_volume = Named(new QComboBox(timeBox), TaskDialogId::Volume);
    m_volume->setEditable(true);
    m_volume->setInsertPolicy(QComboBox::NoInsert);
    // The combo would complete a typed "3000" to the offered "30000": a volume is stored as typed.
    m_volume->setCompleter(nullptr);
    // Each label names its field for a screen reader.
    const auto labelFor = [timeBox](const QString& text, QWidget* field) {
        auto* label = new QLabel(text, timeBox);
        label->setBuddy(field);
        return label;
    };
    timeLayout->addWidget(labelFor(tr("Start time:"), m_startTime), 0, 0);
    timeLayout->addWidget(m_startTime, 0, 1);
    timeLayout->addWidget(labelFor(texts.endLabel, m_endTime), 0, 2);
    timeLayout->addWidget(m_endTime, 0, 3);
    timeLayout->addWidget(labelFor(tr("Select the volume when playing:"), m_volume), 1, 0, 1, 2);
    timeLayout->addWidget(m_volume, 1, 2, 1, 2);
    // What the sound server makes of the number stands beside it, never in the stored text.
    m_volumePercent = new QLabel(timeBox);
    m_volumePercent->setObjectName(QStringLiteral("volumePercent"));
    m_volumePercent->setMinimumWidth(m_volumePercent->fontMetrics().horizontalAdvance(tr("(%1 %)").arg(100)));
    timeLayout->addWidget(m_volumePercent, 1, 4);
    m_output = Named(new QComboBox(timeBox), TaskDialogId::Output);
    m_output->setEditable(true);
    m_output->setInsertPolicy(QComboBox::NoInsert);
    m_output->setCompleter(nullptr); // a typed sink name is stored as typed
    auto* modeRow = new QHBoxLayout;
    modeRow->addWidget(new QLabel(texts.modeLabel, timeBox));
    m_loop = Named(new QRadioButton(tr("Loop Playback"), timeBox), TaskDialogId::LoopRadio);
    m_sequential = Named(new QRadioButton(tr("Sequential play"), timeBox), TaskDialogId::SequentialRadio);
    m_random = Named(new QRadioButton(tr("Random Playback"), timeBox), TaskDialogId::RandomRadio);
    m_modeGroup = new QButtonGroup(this);
    for (QRadioButton* r : {m_loop, m_sequential, m_random}) {
        m_modeGroup->addButton(r);
        modeRow->addWidget(r);
    }
    timeLayout->addLayout(modeRow, 2, 0, 1, 4);
    // The output has a row of its own under the play mode, so no control of the play-time group
    // moves relative to another.
    timeLayout->addWidget(labelFor(tr("Output:"), m_output), kOutputRow, 0, 1, 2);
    timeLayout->addWidget(m_output, kOutputRow, 2, 1, 2);
    // The day schedules the task rings in, on a row of their own under the output.
    m_schedules = new ScheduleChoice(timeBox);
    m_schedules->setObjectName(QStringLiteral("schedules"));
    auto* schedulesLabel = new QLabel(tr("Schedules:"), timeBox);
    schedulesLabel->setBuddy(m_schedules);
    timeLayout->addWidget(schedulesLabel, kOutputRow + 1, 0, 1, 2);
    timeLayout->addWidget(m_schedules, kOutputRow + 1, 2, 1, 2);
    top->addWidget(timeBox);

    auto* listBox = new QGroupBox(tr("Playlist content"), this);
    auto* listLayout = new QGridLayout(listBox);
    m_mediaList = Named(new QListWidget(listBox), TaskDialogId::MediaList);
    m_mediaList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_mediaList->setAccessibleName(listBox->title());
    m_addMedia = Named(new QPushButton(tr("Add media file"), listBox), TaskDialogId::AddMedia);
    m_deleteEntry = Named(new QPushButton(tr("Delete"), listBox), TaskDialogId::DeleteEntry);
    m_deleteAll = Named(new QPushButton(tr("Delete All"), listBox), TaskDialogId::DeleteAll);
    // Under the list's own buttons: it plays the entry chosen there.
    m_preview = Named(new QPushButton(tr("Preview"), listBox), TaskDialogId::Preview);
    m_preview->setEnabled(false);
    listLayout->addWidget(m_mediaList, 0, 0, 4, 1);
    listLayout->addWidget(m_addMedia, 0, 1);
    listLayout->addWidget(m_deleteEntry, 1, 1);
    listLayout->addWidget(m_deleteAll, 2, 1);
    listLayout->addWidget(m_preview, 3, 1, Qt::AlignTop);
    top->addWidget(listBox);

    if (texts.withAddress) {
        auto* hint = new QLabel(tr(kUrlHint), this);
        hint->setWordWrap(true);
        top->addWidget(hint);
        auto* urlRow = new QHBoxLayout;
        m_urlEdit = Named(new QLineEdit(this), TaskDialogId::Address);
        m_urlEdit->setAccessibleName(tr("Network address"));
        m_urlEdit->setAccessibleDescription(hint->text());
        m_addAddress = Named(new QPushButton(tr("Add"), this), TaskDialogId::AddAddress);
        urlRow->addWidget(m_urlEdit);
        urlRow->addWidget(m_addAddress);
        top->addLayout(urlRow);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = Named(new QPushButton(tr("ok"), this), TaskDialogId::Ok);
    m_ok->setDefault(true);
    m_cancel = Named(new QPushButton(tr("cancel"), this), TaskDialogId::Cancel);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    top->addLayout(buttons);
}

void TaskDialog::ConnectControls()
{
    connect(m_everyDay, &QRadioButton::clicked, this, &TaskDialog::OnEveryDay);
    connect(m_specifyDate, &QRadioButton::clicked, this, &TaskDialog::OnSpecifyDate);
    connect(m_weekly, &QRadioButton::clicked, this, &TaskDialog::OnWeekly);
    connect(m_loop, &QRadioButton::clicked, this, &TaskDialog::OnLoopPlayback);
    connect(m_sequential, &QRadioButton::clicked, this, &TaskDialog::OnSequentialPlay);
    connect(m_random, &QRadioButton::clicked, this, &TaskDialog::OnRandomPlayback);
    connect(m_addMedia, &QPushButton::clicked, this, &TaskDialog::OnAddMediaFile);
    connect(m_deleteEntry, &QPushButton::clicked, this, &TaskDialog::OnDeleteEntry);
    connect(m_deleteAll, &QPushButton::clicked, this, &TaskDialog::OnDeleteAll);
    if (m_addAddress)
        connect(m_addAddress, &QPushButton::clicked, this, &TaskDialog::OnAddAddress);
    connect(m_volume, &QComboBox::currentTextChanged, this, &TaskDialog::OnVolumeText);
    connect(m_preview, &QPushButton::clicked, this, &TaskDialog::OnPreview);
    connect(m_ok, &QPushButton::clicked, this, &TaskDialog::OnOK);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

QDateTime TaskDialog::Now() const
{
    using namespace std::chrono;
    const auto seconds = duration_cast<std::chrono::seconds>(m_clock.now().time_since_epoch()).count();
    return QDateTime::fromSecsSinceEpoch(seconds);
}

void TaskDialog::SetWeekdayBoxesEnabled(bool enabled, bool clearTicks)
{
    for (QCheckBox* box : m_days) {
        box->setEnabled(enabled);
        if (clearTicks)
            box->setChecked(false);
    }
}

void TaskDialog::OnEveryDay()
{
    SetWeekdayBoxesEnabled(false, true);
}

void TaskDialog::OnSpecifyDate()
{
    SetWeekdayBoxesEnabled(false, true);
}

void TaskDialog::OnWeekly()
{
    SetWeekdayBoxesEnabled(true, false);
}

void TaskDialog::OnLoopPlayback()
{
    m_playModeEdit->setText(kLoopPlayback);
}

void TaskDialog::OnSequentialPlay()
{
    m_playModeEdit->setText(kSequentialPlay);
}

void TaskDialog::OnRandomPlayback()
{
    m_playModeEdit->setText(kRandomPlayback);
}

void TaskDialog::OnAddMediaFile()
{
    const QStringList files = m_pickers.openFiles(this, tr("Open"), MediaFileFilters());
    if (files.isEmpty())
        return;
    m_mediaList->setUpdatesEnabled(false);
    m_mediaList->addItems(files);
    m_mediaList->setUpdatesEnabled(true);
}

void TaskDialog::OnDeleteEntry()
{
    RemoveSelectedLine(m_mediaList);
}

void TaskDialog::OnDeleteAll()
{
    m_mediaList->clear();
}

void TaskDialog::OnVolumeText(const QString& text)
{
    const std::optional<int> volume = VolumeOf(text);
    m_volumePercent->setText(volume ? tr("(%1 %)").arg(ServerPercent(*volume)) : QString());
}

void TaskDialog::OnAddAddress()
{
    const QString url = m_urlEdit->text();
    if (!url.isEmpty())
        m_mediaList->addItem(url);
}

void TaskDialog::OfferOutputs(const QList<SoundOutput>& sinks)
{
    m_output->clear();
    m_output->addItem(tr("Default output"), QString());
    for (const SoundOutput& sink : sinks)
        m_output->addItem(sink.description.isEmpty() ? sink.name : sink.description, sink.name);
    int chosen = m_output->findData(m_storedOutput);
    if (chosen < 0) {
        // Switched off today perhaps: it must stay the task's output unless the user picks another.
        m_output->addItem(m_storedOutput, m_storedOutput);
        chosen = m_output->count() - 1;
    }
    m_output->setCurrentIndex(chosen);
}

void TaskDialog::OfferSchedules(const QStringList& names)
{
    m_schedules->Offer(QStringList{kNormalSchedule} + names, TaskScheduleNames(m_storedSchedule));
}

QString TaskDialog::ChosenOutput() const
{
    const QString text = m_output->currentText();
    const int shown = m_output->findText(text, Qt::MatchExactly);
    return shown >= 0 ? m_output->itemData(shown).toString() : text.trimmed();
}

QStringList TaskDialog::PlaylistEntries() const
{
    QStringList entries;
    for (int i = 0; i < m_mediaList->count(); ++i)
        entries.append(m_mediaList->item(i)->text());
    return entries;
}

TaskFormValues TaskDialog::FormValues() const
{
    TaskFormValues form;
    form.playMode = m_playModeEdit->text();
    form.volume = m_volume->currentText();
    form.everyDay = m_everyDay->isChecked();
    form.specifyDate = m_specifyDate->isChecked();
    for (int d = 0; d < kDaysInWeek; ++d)
        form.days[static_cast<size_t>(d)] = m_days[static_cast<size_t>(d)]->isChecked();
    form.date = m_date->date();
    form.start = m_startTime->time();
    form.end = m_endTime->time();
    return form;
}

void TaskDialog::WriteFormToRow(int row) const
{
    for (const CellText& cell : CellsFromForm(FormValues()))
        m_table.SetCell(row, cell.column, cell.text);
    m_table.SetCell(row, ColOutput, ChosenOutput());
    m_table.SetCell(row, ColSchedule, TaskScheduleValue(m_schedules->Ticked()));
}

void TaskDialog::Refuse(QWidget* field, const QString& message)
{
    m_messages.tell(this, QString(), message, MessageBoxes::Icon::Warning);
    field->setFocus();
}

bool TaskDialog::TimesAsStored(const QList<CellText>&) const
{
    return false;
}

bool TaskDialog::AcceptForm(const QString& name, int ownRecord, const QString& formerName)
{
    if (name.isEmpty()) {
        Refuse(m_nameEdit, tr("Please fill in the name of the playback task."));
        return false;
    }
    if (name != formerName) {
        for (int row = 0; row < m_table.RowCount(); ++row) {
            if (row != ownRecord && m_table.Cell(row, ColName) == name) {
                Refuse(m_nameEdit,
                       tr("A task named \"%1\" already exists. Please choose another name.").arg(name));
                return false;
            }
        }
    }
    if (!VolumeOf(m_volume->currentText())) {
        Refuse(m_volume, tr("The volume must be a whole number from 0 to 65535."));
        return false;
    }
    const TaskFormValues form = FormValues();
    const QList<CellText> cells = CellsFromForm(form);
    const bool timesStored =
        std::any_of(cells.cbegin(), cells.cend(), [](const CellText& c) { return c.column == ColTime; });
    if (timesStored && form.end <= form.start && !TimesAsStored(cells)) {
        const auto answer = m_messages.ask(
            this, QString(),
            tr("The end time is not after the start time, so this task plays until its playlist ends or "
               "until the end time comes round the next day. Keep these times?"),
            MessageBoxes::Icon::Question, MessageBoxes::Answer::No);
        if (answer != MessageBoxes::Answer::Yes) {
            m_endTime->setFocus();
            return false;
        }
    }
    return true;
}
