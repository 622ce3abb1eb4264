#include "view/MainForm.h"

#include "controls/DigitClockWidget.h"
#include "controls/GroupCheckBox.h"
#include "controls/ScrollingTextWidget.h"
#include "controls/TaskListWidget.h"
#include "platform/AsRunLog.h"
#include "platform/Power.h"
#include "playback/Playback.h"
#include "playback/PlayerWidget.h"
#include "store/TaskStore.h"
#include "view/ControlOf.h"
#include "view/FormAccessibility.h"
#include "view/Product.h"
#include "view/TodaySchedule.h"
#include "view/ToolTipRelay.h"
#include "view/WindowDrag.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimeEdit>
#include <QTimer>

namespace {

QString WelcomeText()
{
    return MainForm::tr("Welcome to use Tocsin,web site: ") + kHomePage + QLatin1Char(' ');
}

void Tag(QWidget* w, FormId id)
{
    w->setProperty("controlId", static_cast<int>(id));
    w->setObjectName(ControlName(id));
}

} // namespace

MainForm::MainForm(const ViewServices& services, ::Playback& playback, Settings& settings, TaskStore& tasks,
                   HolidayStore& holidays, QWidget* parent)
    : QWidget(parent), m_services(services), m_playback(playback), m_settings(settings), m_tasks(tasks),
      m_holidays(holidays)
{
    setFont(FormFont());
    CreateControls();
    ConnectControls();
    new WindowDrag(*this);
}

QSize MainForm::sizeHint() const
{
    return ToPixels(kFormSizeDu, UnitsOf(font()));
}

QWidget* MainForm::Control(FormId id) const
{
    if (id == FormId::Label)
        return nullptr;
    return findChild<QWidget*>(ControlName(id), Qt::FindDirectChildrenOnly);
}

void MainForm::CreateControls()
{
    const DialogUnits units = UnitsOf(font());
    auto* modeGroup = new QButtonGroup(this);
    for (const FormControl& c : FormControls()) {
        const QString text = CaptionOf(c);
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(text, this);
            label->setWordWrap(true);
            w = label;
            break;
        }
        case ControlKind::ReportList:
            w = new TaskListWidget(this);
            break;
        case ControlKind::Button:
            w = new QPushButton(text, this);
            break;
        case ControlKind::CheckBox:
            w = c.id == FormId::HolidayCheck ? new GroupCheckBox(text, this) : new QCheckBox(text, this);
            break;
        case ControlKind::GroupBox:
            w = new QGroupBox(text, this);
            break;
        case ControlKind::ListBox:
            w = new QListWidget(this);
            break;
        case ControlKind::DatePicker:
            w = new QDateEdit(this);
            break;
        case ControlKind::TimePicker:
            w = new QTimeEdit(this);
            break;
        case ControlKind::Player:
            w = new PlayerWidget(m_playback.DefaultPlayer(), this);
            break;
        case ControlKind::Edit:
            w = new QLineEdit(this);
            break;
        case ControlKind::Radio: {
            auto* radio = new QRadioButton(text, this);
            modeGroup->addButton(radio);
            w = radio;
            break;
        }
        case ControlKind::Slider:
            w = new QSlider(Qt::Horizontal, this);
            break;
        case ControlKind::DateTimeDisplay:
            w = new DigitClockWidget(m_services.clock, this);
            break;
        case ControlKind::ScrollLine:
            w = new ScrollingTextWidget(this);
            break;
        }
        Tag(w, c.id);
        w->setGeometry(ToPixels(c.Placed(), units));
        if (c.id == FormId::FullScreenBox || c.id == FormId::SetVolumeBox)
            w->hide();
    }
    NameFormControls(*this);
    // The group frame lies under the controls it holds.
    ControlOf<QGroupBox>(*this, FormId::HolidayGroup).lower();
    new ToolTipRelay(this);
    m_warnings = new StorageWarnings(*this, m_services.messages, m_services.log);
    m_table = new TaskTablePanel(ControlOf<TaskListWidget>(*this, FormId::TaskList), m_services.clock,
                                 m_tasks, this);
    m_settingsPanel = new SettingsPanel(*this, m_settings, m_holidays, m_services.clock, m_services.messages);
    m_playArea = new PlayAreaPanel(*this, m_playback, m_services.mixer);
    m_commands = new ScheduleCommands(*this, *m_table, *m_settingsPanel, m_services, m_playback);
    connect(m_commands, &ScheduleCommands::DaySchedulesReplaced, this, &MainForm::DaySchedulesReplaced);
}

void MainForm::ConnectControls()
{
    auto button = [this](FormId id) { return &ControlOf<QPushButton>(*this, id); };
    connect(button(FormId::AddTask), &QPushButton::clicked, m_commands, &ScheduleCommands::OnAddTask);
    connect(button(FormId::ModifyTask), &QPushButton::clicked, m_commands, &ScheduleCommands::OnModifyTask);
    connect(button(FormId::DeleteTask), &QPushButton::clicked, m_commands, &ScheduleCommands::OnDeleteTask);
    const std::pair<FormId, TaskFilter> fills[] = {{FormId::ShowToday, TaskFilter::Today},
                                                   {FormId::ShowWeek, TaskFilter::Week},
                                                   {FormId::ShowMonth, TaskFilter::Month},
                                                   {FormId::ShowAll, TaskFilter::All}};
    for (const auto& [id, filter] : fills)
        connect(button(id), &QPushButton::clicked, m_table, [this, filter] { m_table->Show(filter); });
    connect(button(FormId::AddHoliday), &QPushButton::clicked, m_settingsPanel, &SettingsPanel::OnAddHoliday);
    connect(button(FormId::DeleteHoliday), &QPushButton::clicked, m_settingsPanel,
            &SettingsPanel::OnDeleteHoliday);
    connect(button(FormId::SaveShutdown), &QPushButton::clicked, m_settingsPanel,
            &SettingsPanel::SaveShutdownTime);
    connect(button(FormId::StopPlaying), &QPushButton::clicked, m_playArea, &PlayAreaPanel::OnStopPlaying);

    auto& list = ControlOf<TaskListWidget>(*this, FormId::TaskList);
    connect(&list, &TaskListWidget::RowClicked, m_table, &TaskTablePanel::OnRowClick);
    connect(&list, &TaskListWidget::RowDoubleClicked, m_table, &TaskTablePanel::OnRowDoubleClick);
    connect(&list, &TaskListWidget::ColumnClicked, m_table, &TaskTablePanel::OnColumnClick);
    connect(m_table, &TaskTablePanel::ModifyAsked, m_commands, &ScheduleCommands::OnModifyTask);
    connect(m_table, &TaskTablePanel::DeleteAsked, m_commands, &ScheduleCommands::OnDeleteTask);
    connect(m_table, &TaskTablePanel::RingAsked, this, &MainForm::OnRingNow);
    connect(&ControlOf<QSlider>(*this, FormId::VolumeSlider), &QSlider::valueChanged, m_playArea,
            &PlayAreaPanel::OnVolumeSlider);
    // Only the user's click is a command; the model's own changes check the radios.
    const std::pair<FormId, PlayMode> modes[] = {{FormId::SequentialRadio, PlayMode::Sequential},
                                                 {FormId::LoopRadio, PlayMode::Loop},
                                                 {FormId::RandomRadio, PlayMode::Random}};
    for (const auto& [id, mode] : modes)
        connect(&ControlOf<QRadioButton>(*this, id), &QAbstractButton::clicked, m_playArea,
                [this, mode] { m_playArea->OnModeClicked(mode); });

    // Each stored box writes its own key the moment it is clicked.
    for (const auto& [box, key] : m_settingsPanel->StoredBoxes())
        connect(box, &QAbstractButton::clicked, m_settingsPanel,
                [this, box, key] { m_settingsPanel->SaveCheckBox(key, box); });
}

void MainForm::OnInitialUpdate(const EarlierDataCopy& copied)
{
    m_settingsPanel->Load();
    m_playArea->Start(WelcomeText());
    // The sound server and the screen saver may be slow to answer (a hung server costs the whole
    // budget of its call), so they are asked once the window is up, before the first second.
    QTimer::singleShot(0, this, [this] {
        m_services.screenSaver.inhibit();
        m_playArea->ShowMasterVolume();
    });

    // The scheduler's table first: the task table shows it when song.ini cannot be read whole.
    m_tasks.Load();
    m_table->Configure();
    m_table->Show(TaskFilter::All);
    m_commands->ReplaceDaySchedules(LoadScheduleCalendar());
    m_commands->StartSubscriptions();
    ToolTipRelay& tips = ToolTips();
    tips.Activate(true);
    for (const FormControl& c : FormControls()) {
        const QString tip = ToolTipOf(c.id);
        if (!tip.isEmpty())
            tips.AddTool(Control(c.id), tip);
    }
    Q_EMIT Loaded();
    m_warnings->TellStartup(copied);
}

PlayerWidget& MainForm::Player() const
{
    return ControlOf<PlayerWidget>(*this, FormId::Player);
}

ToolTipRelay& MainForm::ToolTips() const
{
    return *findChild<ToolTipRelay*>(QString(), Qt::FindDirectChildrenOnly);
}

DayInputs MainForm::TodayInputs(const QString& nowText) const
{
    return ::TodayInputs(m_settings, m_holidays, m_playback, m_services.log, &m_commands->DaySchedules(),
                         nowText);
}

void MainForm::OnStopOutput(const QString& output)
{
    m_playback.StopByUserOn(output);
}

void MainForm::RingTask(int slot, const QStringList& outputs)
{
    for (const QString& output : outputs)
        Q_EMIT RingRequested(slot, output);
}

void MainForm::RingOnItsOutput(int slot)
{
    if (slot >= 0 && slot < m_tasks.Rows().size())
        RingTask(slot, {m_tasks.Rows().at(slot).Output});
}

void MainForm::OnRingNow()
{
    const int record = m_table->SelectedRecord();
    if (record < 0) {
        m_services.messages.tell(this, QString(), tr("Click the task to ring in the table first."),
                                 MessageBoxes::Icon::Information);
        return;
    }
    RingOnItsOutput(record);
}

// Where the schedule is managed elsewhere, the form's own editing of it is off: the task buttons,
// the holidays, the weekday boxes and the daily shutdown. The table, the player, Stop and the
// volume stay.
void MainForm::SetScheduleEditable(bool editable)
{
    m_commands->SetEditable(editable);
    for (FormId id : {FormId::AddTask, FormId::ModifyTask, FormId::DeleteTask})
        Control(id)->setEnabled(editable);
    m_settingsPanel->SetEditable(editable);
}
