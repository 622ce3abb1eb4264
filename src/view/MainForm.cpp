#include "view/MainForm.h"

#include "controls/DigitClockWidget.h"
#include "controls/GroupCheckBox.h"
#include "controls/ScrollingTextWidget.h"
#include "controls/TaskListWidget.h"
#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/MessageBoxes.h"
#include "platform/Mixer.h"
#include "platform/Power.h"
#include "playback/Playback.h"
#include "playback/PlayerWidget.h"
#include "store/AppFolder.h"
#include "store/Holidays.h"
#include "store/LeftOut.h"
#include "store/TaskStore.h"
#include "view/CalendarSubscriber.h"
#include "view/DataFolderCheck.h"
#include "view/FormAccessibility.h"
#include "view/FormLayout.h"
#include "view/Product.h"
#include "view/ToolTipRelay.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimeEdit>
#include <QTimer>

namespace {

constexpr quint32 kStatusBackColor = 0x00F3E1CA; // RGB(202,225,243)
constexpr int kStatusSpeed = 500;
constexpr quint32 kStatusTextColor = 0x00FF8000; // RGB(0,128,255)
constexpr int kVolumeMax = 65535;
constexpr quint32 kGroupCaptionColor = 0x000000FF; // red

constexpr int kDateEditMargins = 8; // frame and text margins of a date picker, in pixels
constexpr int kColumnGap = 6;       // pixels between two columns of holiday dates
constexpr FormId kModeIds[3] = {FormId::SequentialRadio, FormId::LoopRadio, FormId::RandomRadio};

// The long date, unless the picker is too narrow for the longest one ("Wednesday, September 30,
// 2026"): then the short names, so that the year stays in sight. The drop-down button is about
// as wide as the picker is high.
QString HolidayDateFormat(const QDateEdit& picker, QSize size)
{
    const QString longFormat = QStringLiteral("dddd, MMMM d, yyyy");
    const QString longest = picker.locale().toString(QDate(2026, 9, 30), longFormat);
    const int room = size.width() - size.height() - kDateEditMargins;
    return QFontMetrics(picker.font()).horizontalAdvance(longest) <= room
               ? longFormat
               : QStringLiteral("ddd, MMM d, yyyy");
}

// The holiday box is multi-column: each column one date wide, spread evenly so that none is cut
// off at the right, and lines as high as the font, so that a column holds as many dates as the box
// allows below its scroll bar.
void ArrangeHolidayColumns(QListWidget& box)
{
    const QFontMetrics fm(box.font());
    const int width = box.width() - 2 * box.frameWidth();
    const int columns =
        std::max(1, width / (fm.horizontalAdvance(QStringLiteral("2026-12-25")) + kColumnGap));
    box.setUniformItemSizes(true);
    box.setGridSize(QSize(width / columns, fm.height()));
    box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Tag(QWidget* w, FormId id)
{
    w->setProperty("controlId", static_cast<int>(id));
    w->setObjectName(ControlName(id));
}

} // namespace

MainForm::MainForm(const ViewServices& services, ::Playback& playback, Settings& settings, QWidget* parent)
    : QWidget(parent), m_services(services), m_playback(playback), m_settings(settings),
      m_dataFolderBox(services.messages), m_logFailureBox(services.messages)
{
    setFont(FormFont());
    CreateControls();
    ConnectControls();
    WatchPlayback();
    // Said after the event that failed, never inside the second that writes it.
    m_services.log.OnFirstWriteFailure([view = QPointer<MainForm>(this)](const QString& reason) {
        if (view)
            QTimer::singleShot(0, view, [view, reason] { view->ReportLogFailure(reason); });
    });
}

MainForm::~MainForm()
{
    m_services.log.OnFirstWriteFailure({});
}

QString MainForm::WelcomeText()
{
    return tr("Welcome to use Tocsin,web site: ") + kHomePage + QLatin1Char(' ');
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
            if (c.id == FormId::VolumeLabel)
                m_volumeLabel = label;
            w = label;
            break;
        }
        case ControlKind::ReportList: {
            auto* list = new TaskListWidget(this);
            m_table = new TaskTablePanel(*list, m_services.clock, this);
            w = list;
            break;
        }
        case ControlKind::Button:
            w = new QPushButton(text, this);
            break;
        case ControlKind::CheckBox: {
            if (c.id == FormId::HolidayCheck) {
                m_groupCheck = new GroupCheckBox(text, this);
                // Red while it can be clicked; switched off (a managed schedule) it greys as any box.
                QPalette red = m_groupCheck->palette();
                for (const auto group : {QPalette::Active, QPalette::Inactive}) {
                    red.setColor(group, QPalette::WindowText, ColorFromBgr(kGroupCaptionColor));
                    red.setColor(group, QPalette::ButtonText, ColorFromBgr(kGroupCaptionColor));
                }
                m_groupCheck->setPalette(red);
                w = m_groupCheck;
                break;
            }
            auto* box = new QCheckBox(text, this);
            if (c.id >= FormId::Monday && c.id <= FormId::Sunday)
                m_weekdayBoxes[static_cast<int>(c.id) - static_cast<int>(FormId::Monday)] = box;
            else if (c.id == FormId::ShutdownBox)
                m_shutdownBox = box;
            else if (c.id == FormId::FullScreenBox)
                m_fullScreenBox = box;
            else if (c.id == FormId::SetVolumeBox)
                m_setVolumeBox = box;
            w = box;
            break;
        }
        case ControlKind::GroupBox:
            w = m_groupBox = new QGroupBox(text, this);
            break;
        case ControlKind::ListBox: {
            auto* list = new QListWidget(this);
            if (c.id == FormId::HolidayList) {
                list->setSortingEnabled(true);
                list->setFlow(QListView::TopToBottom);
                list->setWrapping(true);
                m_holidayBox = list;
            } else {
                m_playlistBox = list;
            }
            w = list;
            break;
        }
        case ControlKind::DatePicker:
            w = m_holidayDate = new QDateEdit(this);
            m_holidayDate->setDisplayFormat(
                HolidayDateFormat(*m_holidayDate, ToPixels(c.rect, units).size()));
            m_holidayDate->setAlignment(Qt::AlignRight);
            m_holidayDate->setCalendarPopup(true);
            break;
        case ControlKind::TimePicker:
            w = m_shutdownClock = new QTimeEdit(this);
            m_shutdownClock->setDisplayFormat(QStringLiteral("HH:mm:ss"));
            break;
        case ControlKind::Player:
            w = m_player = new PlayerWidget(m_playback.DefaultPlayer(), this);
            break;
        case ControlKind::Edit:
            w = m_currentTask = new QLineEdit(this);
            break;
        case ControlKind::Radio: {
            auto* radio = new QRadioButton(text, this);
            modeGroup->addButton(radio);
            for (int i = 0; i < 3; ++i)
                if (kModeIds[i] == c.id)
                    m_modeRadios[i] = radio;
            w = radio;
            break;
        }
        case ControlKind::Slider:
            w = m_volumeSlider = new QSlider(Qt::Horizontal, this);
            break;
        case ControlKind::DateTimeDisplay:
            w = m_clock = new DigitClockWidget(m_services.clock, this);
            break;
        case ControlKind::ScrollLine:
            w = m_statusLine = new ScrollingTextWidget(this);
            break;
        }
        Tag(w, c.id);
        w->setGeometry(ToPixels(c.Placed(), units));
        if (c.id == FormId::FullScreenBox || c.id == FormId::SetVolumeBox)
            w->hide();
        if (c.id == FormId::HolidayList)
            ArrangeHolidayColumns(*m_holidayBox);
    }
    NameFormControls(*this);
    // The group frame lies under the controls it holds.
    m_groupBox->lower();
    m_toolTip = new ToolTipRelay(this);
}

void MainForm::ConnectControls()
{
    auto button = [this](FormId id) { return static_cast<QPushButton*>(Control(id)); };
    connect(button(FormId::AddTask), &QPushButton::clicked, this, &MainForm::OnAddTask);
    connect(button(FormId::ModifyTask), &QPushButton::clicked, this, &MainForm::OnModifyTask);
    connect(button(FormId::DeleteTask), &QPushButton::clicked, this, &MainForm::OnDeleteTask);
    const std::pair<FormId, TaskFilter> fills[] = {{FormId::ShowToday, TaskFilter::Today},
                                                   {FormId::ShowWeek, TaskFilter::Week},
                                                   {FormId::ShowMonth, TaskFilter::Month},
                                                   {FormId::ShowAll, TaskFilter::All}};
    for (const auto& [id, filter] : fills)
        connect(button(id), &QPushButton::clicked, m_table, [this, filter] { m_table->Show(filter); });
    connect(button(FormId::AddHoliday), &QPushButton::clicked, this, &MainForm::OnAddHoliday);
    connect(button(FormId::DeleteHoliday), &QPushButton::clicked, this, &MainForm::OnDeleteHoliday);
    connect(button(FormId::StopPlaying), &QPushButton::clicked, this, &MainForm::OnStopPlaying);
    connect(button(FormId::SaveShutdown), &QPushButton::clicked, this, &MainForm::SaveShutdownTime);

    auto* list = static_cast<TaskListWidget*>(Control(FormId::TaskList));
    connect(list, &TaskListWidget::RowClicked, m_table, &TaskTablePanel::OnRowClick);
    connect(list, &TaskListWidget::RowDoubleClicked, m_table, &TaskTablePanel::OnRowDoubleClick);
    connect(list, &TaskListWidget::ColumnClicked, m_table, &TaskTablePanel::OnColumnClick);
    connect(m_table, &TaskTablePanel::ModifyAsked, this, &MainForm::OnModifyTask);
    connect(m_table, &TaskTablePanel::DeleteAsked, this, &MainForm::OnDeleteTask);
    connect(m_table, &TaskTablePanel::RingAsked, this, &MainForm::OnRingNow);
    connect(m_volumeSlider, &QSlider::valueChanged, this, &MainForm::OnVolumeSlider);

    // Each stored box writes its own key the moment it is clicked.
    for (const auto& [box, key] : StoredBoxes())
        connect(box, &QAbstractButton::clicked, this, [this, box, key] { SaveCheckBox(key, box); });
}

void MainForm::OnInitialUpdate(const EarlierDataCopy& copied)
{
    LoadShutdownTimeIntoPicker();
    m_modeRadios[0]->setChecked(true);
    LoadHolidayBox();
    m_holidayDate->setDate(QDateTime::fromSecsSinceEpoch(std::chrono::duration_cast<std::chrono::seconds>(
                                                             m_services.clock.now().time_since_epoch())
                                                             .count())
                               .date());

    {
        const QSignalBlocker quiet(m_volumeSlider);
        m_volumeSlider->setRange(0, kVolumeMax);
    }
    // The sound server and the screen saver may be slow to answer (a hung server costs the whole
    // budget of its call), so they are asked once the window is up, before the first second.
    QTimer::singleShot(0, this, [this] {
        m_services.screenSaver.inhibit();
        ShowMasterVolume();
    });
    // The mixer answers off the UI thread: a value that comes after the first look is shown too.
    m_services.mixer.OnVolumeRead([form = QPointer<MainForm>(this)](int) {
        if (form)
            form->ShowMasterVolume();
    });

    // The scheduler's table first: the task table shows it when song.ini cannot be read whole.
    LoadTasks();
    m_table->Configure();
    m_table->Show(TaskFilter::All);
    LoadCheckControl();
    ReplaceDaySchedules(LoadScheduleCalendar());
    CalendarSubscriptions().Start();
    m_groupCheck->setChecked(false);
    m_groupCheck->AttachToFrame(m_groupBox, false);

    m_statusLine->SetBackColor(static_cast<int>(kStatusBackColor));
    m_statusLine->SetSpeed(kStatusSpeed);
    m_statusLine->AddSegment(TextSegment(WelcomeText(), kStatusTextColor, -1));

    InstallToolTips();
    Q_EMIT Loaded();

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

void MainForm::ShowMasterVolume()
{
    const QSignalBlocker quiet(m_volumeSlider);
    const int volume = m_services.mixer.GetMasterVolume();
    m_volumeSlider->setValue(volume < 0 ? 0 : volume);
    ShowVolumeNumber(volume);
}

void MainForm::ShowVolumeNumber(int volume)
{
    // A volume that cannot be read says so instead of showing 4294967295.
    m_volumeLabel->setText(volume < 0 ? tr("no mixer") : QString::number(volume));
    if (auto* percent = qobject_cast<QLabel*>(Control(FormId::VolumePercent)))
        percent->setText(volume < 0 ? QString() : tr("(%1 %)").arg(ServerPercent(volume)));
}

void MainForm::ReportDataFolder(const QString& text, MessageBoxes::Icon icon)
{
    m_services.log.Write(QStringLiteral("data folder: ") + text);
    m_dataFolderBox.Tell(this, QString(), text, icon);
}

void MainForm::ReportLogFailure(const QString& reason)
{
    m_logFailureBox.Tell(this, QString(),
                         tr("Tocsin cannot write its log %1: %2.\nThe events are kept in memory "
                            "(the last %3) and written to the log once it can be written again.")
                             .arg(m_services.log.Path(), reason)
                             .arg(AsRunLog::kMaxPendingLines),
                         MessageBoxes::Icon::Warning);
}

void MainForm::InstallToolTips()
{
    m_toolTip->Activate(true);
    for (const FormControl& c : FormControls()) {
        const QString tip = ToolTipOf(c.id);
        if (!tip.isEmpty())
            m_toolTip->AddTool(Control(c.id), tip);
    }
}

void MainForm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_drag.Press(*window(), event->globalPosition().toPoint());
}

void MainForm::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_drag.Move(*window(), event->globalPosition().toPoint(), event->buttons()))
        QWidget::mouseMoveEvent(event);
}

void MainForm::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_drag.Release();
    QWidget::mouseReleaseEvent(event);
}
