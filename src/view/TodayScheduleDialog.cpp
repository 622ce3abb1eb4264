#include "view/TodayScheduleDialog.h"

#include "controls/DayTimelineWidget.h"
#include "platform/Mixer.h"
#include "schedule/LocalSeconds.h"
#include "schedule/Outputs.h"
#include "view/DayHeading.h"
#include "view/TodayExport.h"

#include <QButtonGroup>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr BarState kStates[] = {BarState::Done,        BarState::Playing, BarState::ToCome,
                                BarState::WillNotRing, BarState::Failed,  BarState::Missed};
constexpr QSize kInitialSize{1140, 640}; // a busy day on four outputs without scrolling
constexpr int kBorderAllowance = 8;      // a window manager's border, before the real one is known

// No larger than the screen leaves room for, title bar and borders included: on a 1024 x 768
// screen the day's end would otherwise lie off the screen. The time line scrolls instead.
QSize InitialSize(const QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return kInitialSize;
    const int title = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    const QSize room =
        screen->availableGeometry().size() - QSize(2 * kBorderAllowance, title + 2 * kBorderAllowance);
    return kInitialSize.boundedTo(room);
}

QWidget* Legend(QWidget* parent)
{
    auto* legend = new QWidget(parent);
    auto* row = new QHBoxLayout(legend);
    row->setContentsMargins(0, 0, 0, 0);
    for (BarState state : kStates) {
        auto* swatch = new QLabel(legend);
        swatch->setFixedSize(14, 14);
        swatch->setStyleSheet(
            QStringLiteral("background:%1; border:1px solid %2;")
                .arg(BarStateColour(state).name(), BarStateColour(state).darker(150).name()));
        row->addWidget(swatch);
        row->addWidget(new QLabel(BarStateWords(state), legend));
        row->addSpacing(12);
    }
    row->addStretch(1);
    return legend;
}

} // namespace

QString BarStateWords(BarState state)
{
    switch (state) {
    case BarState::Done:
        return TodayScheduleDialog::tr("Done");
    case BarState::Playing:
        return TodayScheduleDialog::tr("Playing now");
    case BarState::ToCome:
        return TodayScheduleDialog::tr("To come");
    case BarState::WillNotRing:
        return TodayScheduleDialog::tr("Will not ring");
    case BarState::Failed:
        return TodayScheduleDialog::tr("Failed");
    case BarState::Missed:
        return TodayScheduleDialog::tr("Missed");
    }
    return {};
}

QColor BarStateColour(BarState state)
{
    switch (state) {
    case BarState::Done:
        return {150, 190, 150};
    case BarState::Playing:
        return {40, 170, 60};
    case BarState::ToCome:
        return {80, 140, 215};
    case BarState::WillNotRing:
        return {205, 205, 205};
    case BarState::Failed:
        return {215, 65, 60};
    case BarState::Missed: // not the red of a failure: nothing went wrong while it ran
        return {240, 165, 40};
    }
    return {};
}

QList<TimelineBar> TimelineBarsOf(const DayPlan& plan)
{
    QList<TimelineBar> bars;
    bars.reserve(plan.bars.size());
    for (const DayBar& b : plan.bars) {
        TimelineBar t;
        t.id = b.slot;
        t.lane = b.lane;
        t.start = b.start;
        t.end = b.end;
        t.label = ClockText(b.start) + u' ' + b.name;
        t.fill = BarStateColour(b.state);
        const std::optional<int> volume = VolumeOf(b.volume);
        t.details =
            TodayScheduleDialog::tr("%1\n%2 to %3, volume %4\n%5: %6")
                .arg(b.name, ClockText(b.start),
                     b.end >= kTimelineDaySeconds ? QStringLiteral("24:00:00") : ClockText(b.end),
                     volume ? VolumeWithPercent(*volume) : b.volume, BarStateWords(b.state), b.reason);
        bars.append(t);
    }
    return bars;
}

TodayScheduleDialog::TodayScheduleDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(Title());
    setModal(false);
    setSizeGripEnabled(true);
    auto* column = new QVBoxLayout(this);
    column->addWidget(CreateDayRow());
    column->addWidget(CreateSummaryRow());
    m_timeline = new DayTimelineWidget;
    m_scroll = new QScrollArea(this);
    m_scroll->setWidget(m_timeline);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setAccessibleName(tr("Time line of the day"));
    column->addWidget(m_scroll, 1);
    m_stops = new QWidget(this);
    auto* stopRow = new QHBoxLayout(m_stops);
    stopRow->setContentsMargins(0, 0, 0, 0);
    stopRow->addStretch(1);
    column->addWidget(m_stops);
    column->addWidget(Legend(this));
    resize(InitialSize(*this));
    MessageMap();
}

QString TodayScheduleDialog::Title()
{
    return tr("Today's schedule");
}

QWidget* TodayScheduleDialog::CreateDayRow()
{
    auto* rowWidget = new QWidget(this);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(tr("Day:"), rowWidget);
    m_day = new QDateEdit(rowWidget);
    m_day->setObjectName(QStringLiteral("day"));
    m_day->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_day->setCalendarPopup(true);
    label->setBuddy(m_day);
    row->addWidget(label);
    row->addWidget(m_day);
    const std::pair<const char*, QString> buttons[] = {{"previousDay", tr("&Previous day")},
                                                       {"today", tr("&Today")},
                                                       {"tomorrow", tr("T&omorrow")},
                                                       {"nextDay", tr("&Next day")}};
    for (const auto& [name, text] : buttons) {
        auto* button = new QPushButton(text, rowWidget);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    row->addStretch(1);
    for (const auto& [name, text] :
         {std::pair{"print", tr("P&rint\u2026")}, std::pair{"export", tr("E&xport\u2026")}}) {
        auto* button = new QPushButton(text, rowWidget);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        row->addWidget(button);
    }
    return rowWidget;
}

// The day's counts, and what part of the day the time line shows.
QWidget* TodayScheduleDialog::CreateSummaryRow()
{
    auto* rowWidget = new QWidget(this);
    auto* row = new QHBoxLayout(rowWidget);
    row->setContentsMargins(0, 0, 0, 0);
    m_summary = new QLabel(rowWidget);
    m_summary->setObjectName(QStringLiteral("summary"));
    row->addWidget(m_summary, 1);
    row->addWidget(new QLabel(tr("Show:"), rowWidget));
    m_zoom = new QButtonGroup(rowWidget);
    const std::tuple<const char*, QString, TimelineZoom> zooms[] = {
        {"wholeDay", tr("W&hole day"), TimelineZoom::WholeDay},
        {"schoolHours", tr("&School hours 06:00–18:00"), TimelineZoom::SchoolHours},
        {"nextTwoHours", tr("Next t&wo hours"), TimelineZoom::NextTwoHours}};
    for (const auto& [name, text, zoom] : zooms) {
        auto* button = new QPushButton(text, rowWidget);
        button->setObjectName(QString::fromLatin1(name));
        button->setCheckable(true);
        button->setAutoDefault(false);
        button->setChecked(zoom == TimelineZoom::WholeDay);
        m_zoom->addButton(button, static_cast<int>(zoom));
        row->addWidget(button);
    }
    return rowWidget;
}

void TodayScheduleDialog::MessageMap()
{
    connect(m_timeline, &DayTimelineWidget::BarDoubleClicked, this, &TodayScheduleDialog::ModifyRequested);
    m_timeline->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_timeline, &QWidget::customContextMenuRequested, this, &TodayScheduleDialog::OnBarMenu);
    const auto button = [this](const char* name) {
        return findChild<QPushButton*>(QString::fromLatin1(name));
    };
    connect(button("previousDay"), &QPushButton::clicked, this, [this] { OnDayStep(-1); });
    connect(button("nextDay"), &QPushButton::clicked, this, [this] { OnDayStep(1); });
    connect(button("today"), &QPushButton::clicked, this, [this] { Q_EMIT DayChosen(m_today); });
    connect(button("tomorrow"), &QPushButton::clicked, this,
            [this] { Q_EMIT DayChosen(m_today.addDays(1)); });
    connect(m_day, &QDateEdit::dateChanged, this, &TodayScheduleDialog::DayChosen);
    connect(button("print"), &QPushButton::clicked, this, &TodayScheduleDialog::PrintRequested);
    connect(button("export"), &QPushButton::clicked, this, &TodayScheduleDialog::ExportRequested);
    connect(m_zoom, &QButtonGroup::idClicked, this, &TodayScheduleDialog::OnZoom);
}

void TodayScheduleDialog::OnZoom(int zoom)
{
    m_timeline->SetZoom(static_cast<TimelineZoom>(zoom));
}

void TodayScheduleDialog::OnDayStep(int days)
{
    Q_EMIT DayChosen(m_day->date().addDays(days));
}

void TodayScheduleDialog::ShowDay(const QDate& day)
{
    const QSignalBlocker quiet(m_day);
    m_day->setDate(day);
}

void TodayScheduleDialog::ShowPlan(const DayPlan& plan, bool isToday)
{
    if (isToday)
        m_today = QDate::fromString(plan.dateText, Qt::ISODate);
    m_timeline->SetHeading(DayHeading::Of(plan, isToday));
    m_summary->setText(DayHeading::Summary(plan, isToday));
    QHash<QString, QString> captions;
    for (const DayBar& bar : plan.bars)
        captions.insert(bar.lane, OutputListed(bar.lane, m_listed)
                                      ? TodayExport::OutputCaption(bar.lane, m_listed)
                                      : tr("%1 (not available)").arg(bar.lane));
    m_timeline->SetLaneCaptions(captions);
    m_timeline->SetBars(TimelineBarsOf(plan));
    QString shutdown;
    if (plan.shutdownSecond >= 0)
        shutdown = tr("shutdown ") + ClockText(plan.shutdownSecond) +
                   (plan.skipReason.isEmpty() ? QString() : tr(" (not today)"));
    m_timeline->SetMarker(plan.shutdownSecond, shutdown);
    ShowStopButtons(plan);
}

void TodayScheduleDialog::ShowOutputs(const QList<SoundOutput>& listed)
{
    m_listed = listed;
}

// An output the server does not list has nothing to stop.
void TodayScheduleDialog::ShowStopButtons(const DayPlan& plan)
{
    QStringList outputs;
    QStringList shown; // with their captions, which the server may change
    for (const DayBar& bar : plan.bars)
        if (!bar.lane.isEmpty() && !outputs.contains(bar.lane) && OutputListed(bar.lane, m_listed)) {
            outputs.append(bar.lane);
            shown.append(bar.lane + u'=' + TodayExport::OutputCaption(bar.lane, m_listed));
        }
    if (shown == m_stopOutputs)
        return;
    m_stopOutputs = shown;
    auto* row = static_cast<QHBoxLayout*>(m_stops->layout());
    for (QPushButton* old : m_stops->findChildren<QPushButton*>())
        delete old;
    for (const QString& output : outputs) {
        auto* stop =
            new QPushButton(tr("Stop on %1").arg(TodayExport::OutputCaption(output, m_listed)), m_stops);
        stop->setObjectName(QStringLiteral("stop:") + output);
        row->insertWidget(row->count() - 1, stop);
        connect(stop, &QPushButton::clicked, this, [this, output] { Q_EMIT StopRequested(output); });
    }
}

void TodayScheduleDialog::ShowNow(int wallSecond)
{
    m_timeline->SetNow(wallSecond);
}

void TodayScheduleDialog::OnBarMenu(const QPoint& pos)
{
    const int slot = m_timeline->BarAt(pos);
    if (slot < 0)
        return;
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("barMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* ring = menu->addAction(tr("Ring now"));
    ring->setObjectName(QStringLiteral("ringNow"));
    connect(ring, &QAction::triggered, this, [this, slot] { Q_EMIT RingRequested(slot); });
    menu->popup(m_timeline->mapToGlobal(pos));
}
