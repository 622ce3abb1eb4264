#include "editing/DaySchedulesDialog.h"

#include "editing/ScheduleMonth.h"
#include "editing/ScheduleWeekBox.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCharFormat>
#include <QVBoxLayout>

namespace {

template <typename W> W* Named(W* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QDateEdit* DateEdit(QWidget* parent, const char* name)
{
    auto* edit = Named(new QDateEdit(parent), name);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    edit->setCalendarPopup(true);
    return edit;
}

} // namespace

DaySchedulesDialog::DaySchedulesDialog(const ScheduleCalendar& calendar, const QList<TaskRecord>& tasks,
                                       TaskStore& stored, MessageBoxes& messages, QWidget* parent)
    : QDialog(parent), m_messages(messages), m_stored(stored), m_calendar(calendar), m_tasks(tasks)
{
    setWindowTitle(tr("Day schedules"));
    // The week's seven boxes take a row of their own: beside the schedule list they held the
    // dialog wider than a 1024-pixel screen.
    auto* top = new QVBoxLayout(this);
    m_week = new ScheduleWeekBox(this);
    top->addWidget(m_week);
    auto* lower = new QHBoxLayout;
    lower->addWidget(CreateScheduleList());
    lower->addWidget(CreateDates(), 1);
    lower->addWidget(CreateMonth());
    top->addLayout(lower, 1);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    top->addWidget(m_buttons);
    ConnectControls();
    ShowCalendar();
    m_from->setDate(QDate::currentDate());
    m_to->setDate(QDate::currentDate());
}

QGroupBox* DaySchedulesDialog::CreateScheduleList()
{
    auto* box = new QGroupBox(tr("Schedules"), this);
    auto* grid = new QGridLayout(box);
    m_scheduleList = Named(new QListWidget(box), "schedules");
    m_scheduleList->setAccessibleName(tr("Schedules"));
    auto* nameLabel = new QLabel(tr("&Name:"), box);
    m_nameEdit = Named(new QLineEdit(box), "scheduleName");
    nameLabel->setBuddy(m_nameEdit);
    m_addSchedule = Named(new QPushButton(tr("Add"), box), "addSchedule");
    m_renameSchedule = Named(new QPushButton(tr("Rename"), box), "renameSchedule");
    m_deleteSchedule = Named(new QPushButton(tr("Delete"), box), "deleteSchedule");
    grid->addWidget(m_scheduleList, 0, 0, 1, 3);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(m_nameEdit, 1, 1, 1, 2);
    grid->addWidget(m_addSchedule, 2, 0);
    grid->addWidget(m_renameSchedule, 2, 1);
    grid->addWidget(m_deleteSchedule, 2, 2);
    return box;
}

QGroupBox* DaySchedulesDialog::CreateDates()
{
    auto* box = new QGroupBox(tr("Dates"), this);
    auto* grid = new QGridLayout(box);
    m_dateList = Named(new QListWidget(box), "dates");
    m_dateList->setAccessibleName(tr("Dated entries"));
    auto* note =
        new QLabel(tr("A date's entry beats the week. Where entries overlap, the one covering fewer days "
                      "wins; of equal ones, the later in the list."),
                   box);
    note->setWordWrap(true);
    auto* fromLabel = new QLabel(tr("&From:"), box);
    m_from = DateEdit(box, "from");
    fromLabel->setBuddy(m_from);
    m_isRange = Named(new QCheckBox(tr("&to:"), box), "isRange");
    m_to = DateEdit(box, "to");
    m_to->setAccessibleName(tr("To"));
    auto* scheduleLabel = new QLabel(tr("&Schedule:"), box);
    m_dateSchedule = Named(new QComboBox(box), "dateSchedule");
    scheduleLabel->setBuddy(m_dateSchedule);
    m_addDate = Named(new QPushButton(tr("Add date"), box), "addDate");
    m_changeDate = Named(new QPushButton(tr("Change"), box), "changeDate");
    m_deleteDate = Named(new QPushButton(tr("Delete date"), box), "deleteDate");
    m_dateHint = Named(new QLabel(box), "dateHint");
    m_dateHint->setWordWrap(true);
    grid->addWidget(m_dateList, 0, 0, 1, 4);
    grid->addWidget(note, 1, 0, 1, 4);
    grid->addWidget(fromLabel, 2, 0);
    grid->addWidget(m_from, 2, 1);
    grid->addWidget(m_isRange, 2, 2);
    grid->addWidget(m_to, 2, 3);
    grid->addWidget(scheduleLabel, 3, 0);
    grid->addWidget(m_dateSchedule, 3, 1, 1, 3);
    grid->addWidget(m_addDate, 4, 1);
    grid->addWidget(m_changeDate, 4, 2);
    grid->addWidget(m_deleteDate, 4, 3);
    grid->addWidget(m_dateHint, 5, 0, 1, 4);
    m_to->setEnabled(false);
    return box;
}

QGroupBox* DaySchedulesDialog::CreateMonth()
{
    auto* box = new QGroupBox(tr("Month"), this);
    auto* layout = new QVBoxLayout(box);
    m_month = Named(new QCalendarWidget(box), "month");
    m_month->setFirstDayOfWeek(Qt::Monday);
    m_month->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_legend = Named(new QWidget(box), "legend");
    new QGridLayout(m_legend);
    layout->addWidget(m_month);
    layout->addWidget(m_legend);
    return box;
}

void DaySchedulesDialog::ConnectControls()
{
    connect(m_addSchedule, &QPushButton::clicked, this, &DaySchedulesDialog::OnAddSchedule);
    connect(m_renameSchedule, &QPushButton::clicked, this, &DaySchedulesDialog::OnRenameSchedule);
    connect(m_deleteSchedule, &QPushButton::clicked, this, &DaySchedulesDialog::OnDeleteSchedule);
    connect(m_scheduleList, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!m_showing && row >= 0)
            m_nameEdit->setText(m_scheduleList->item(row)->text());
    });
    connect(m_week, &ScheduleWeekBox::Changed, this, &DaySchedulesDialog::OnWeekChanged);
    connect(m_isRange, &QCheckBox::toggled, m_to, &QWidget::setEnabled);
    connect(m_addDate, &QPushButton::clicked, this, &DaySchedulesDialog::OnAddDate);
    connect(m_changeDate, &QPushButton::clicked, this, &DaySchedulesDialog::OnChangeDate);
    connect(m_deleteDate, &QPushButton::clicked, this, &DaySchedulesDialog::OnDeleteDate);
    connect(m_dateList, &QListWidget::currentRowChanged, this, &DaySchedulesDialog::OnDateRow);
    connect(m_month, &QCalendarWidget::clicked, this, &DaySchedulesDialog::OnMonthClicked);
    connect(m_month, &QCalendarWidget::currentPageChanged, this, [this] { ShowMonth(); });
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DaySchedulesDialog::OnOK);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void DaySchedulesDialog::ShowCalendar()
{
    m_showing = true;
    const int row = m_scheduleList->currentRow();
    m_scheduleList->clear();
    m_scheduleList->addItem(kNormalSchedule);
    m_scheduleList->addItems(m_calendar.names);
    m_scheduleList->setCurrentRow(std::min(row, m_scheduleList->count() - 1));
    m_week->Show(m_calendar);
    const QString chosen = m_dateSchedule->currentText();
    m_dateSchedule->clear();
    m_dateSchedule->addItem(kNormalSchedule);
    m_dateSchedule->addItems(m_calendar.names);
    if (const int at = m_dateSchedule->findText(chosen); at >= 0)
        m_dateSchedule->setCurrentIndex(at);
    m_showing = false;
    ShowDates();
    ShowMonth();
}

void DaySchedulesDialog::ShowDates()
{
    m_showing = true;
    const int row = m_dateList->currentRow();
    m_dateList->clear();
    for (const DatedSchedule& entry : m_calendar.dates) {
        const QString when = entry.from.isEmpty()     ? entry.key
                             : entry.from == entry.to ? entry.from
                                                      : tr("%1 to %2").arg(entry.from, entry.to);
        m_dateList->addItem(
            tr("%1: %2").arg(when, entry.schedule.isEmpty() ? kNormalSchedule : entry.schedule));
    }
    m_dateList->setCurrentRow(std::min(row, m_dateList->count() - 1));
    m_showing = false;
}

void DaySchedulesDialog::ShowMonth()
{
    const QDate first(m_month->yearShown(), m_month->monthShown(), 1);
    // The page shows some days of the months around it too.
    const QHash<QDate, QColor> colours =
        MonthColours(m_calendar, first.addDays(-7), first.addMonths(1).addDays(14));
    for (auto it = colours.cbegin(); it != colours.cend(); ++it) {
        QTextCharFormat format;
        if (it.value().isValid())
            format.setBackground(it.value());
        m_month->setDateTextFormat(it.key(), format);
    }
    auto* grid = static_cast<QGridLayout*>(m_legend->layout());
    while (QLayoutItem* item = grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QStringList names = QStringList{kNormalSchedule} + m_calendar.names;
    constexpr int kColumns = 3;
    for (int i = 0; i < names.size(); ++i) {
        auto* label = new QLabel(names[i], m_legend);
        const QColor colour = ScheduleColour(m_calendar, names[i]);
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, colour.isValid() ? colour : palette.color(QPalette::Base));
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        label->setMargin(2);
        grid->addWidget(label, i / kColumns, i % kColumns);
    }
}

QString DaySchedulesDialog::SelectedSchedule() const
{
    const QListWidgetItem* item = m_scheduleList->currentItem();
    return item ? item->text() : QString();
}
