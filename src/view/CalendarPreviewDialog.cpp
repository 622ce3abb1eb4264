#include "view/CalendarPreviewDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
constexpr int kTimedNamesShown = 10;
constexpr QSize kInitialSize{860, 520};

bool LiesBefore(const CalendarEvent& event, const QDate& today)
{
    return !event.days.isEmpty() && event.days.last() < today;
}

QString EventTitle(const CalendarEvent& event)
{
    if (!event.summary.isEmpty())
        return event.summary;
    return event.uid.isEmpty() ? CalendarPreviewDialog::tr("(no name)") : event.uid;
}

QString TimedNote(const QStringList& names)
{
    if (names.isEmpty())
        return {};
    QString text =
        CalendarPreviewDialog::tr("Left out, since they have a time of day: %1")
            .arg(names.first(std::min<qsizetype>(names.size(), kTimedNamesShown)).join(QStringLiteral(", ")));
    if (names.size() > kTimedNamesShown)
        text += CalendarPreviewDialog::tr(" and %1 more").arg(names.size() - kTimedNamesShown);
    return text + u'.';
}

QLabel* Note(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setVisible(!text.isEmpty());
    return label;
}

} // namespace

QString CalendarPreviewDialog::ChoiceText(const CalendarChoice& choice)
{
    switch (choice.kind) {
    case CalendarChoice::Kind::Holiday:
        return tr("Holiday");
    case CalendarChoice::Kind::Schedule:
        return tr("Day schedule: %1").arg(choice.schedule);
    case CalendarChoice::Kind::Skip:
        return tr("Skip");
    }
    return {};
}

CalendarPreviewDialog::CalendarPreviewDialog(const Contents& contents, QWidget* parent)
    : QDialog(parent), m_contents(contents)
{
    setWindowTitle(tr("Preview of the calendar import"));
    int past = 0;
    for (qsizetype i = 0; i < contents.events.size(); ++i) {
        const bool before = LiesBefore(contents.events[i], contents.today);
        past += before ? 1 : 0;
        CalendarChoice choice = i < contents.remembered.size() ? contents.remembered[i] : CalendarChoice{};
        m_lastTaken.append(choice.kind == CalendarChoice::Kind::Skip ? CalendarChoice{} : choice);
        if (before && i >= contents.remembered.size())
            choice = {CalendarChoice::Kind::Skip, {}};
        m_choices.append(choice);
    }
    m_offered.append({CalendarChoice::Kind::Holiday, {}});
    for (const QString& name : contents.schedules)
        m_offered.append({CalendarChoice::Kind::Schedule, name});
    m_offered.append({CalendarChoice::Kind::Skip, {}});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        Note(tr("The calendar has %1 events with whole days. Choose what each becomes; nothing is "
                "saved before OK.")
                 .arg(contents.events.size()),
             this));
    if (past == 1)
        layout->addWidget(Note(tr("1 of them lies wholly before today and starts as Skip."), this));
    else if (past > 1)
        layout->addWidget(Note(tr("%1 of them lie wholly before today and start as Skip.").arg(past), this));

    auto* filters = new QGridLayout;
    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setClearButtonEnabled(true);
    m_category = new QComboBox(this);
    m_category->setObjectName(QStringLiteral("category"));
    m_category->addItem(tr("All categories"));
    QStringList categories;
    for (const CalendarEvent& e : contents.events)
        for (const QString& c : e.categories)
            if (!categories.contains(c))
                categories.append(c);
    categories.sort(Qt::CaseInsensitive);
    m_category->addItems(categories);
    auto* filterLabel = new QLabel(tr("&Filter:"), this);
    filterLabel->setBuddy(m_filter);
    auto* categoryLabel = new QLabel(tr("C&ategory:"), this);
    categoryLabel->setBuddy(m_category);
    filters->addWidget(filterLabel, 0, 0);
    filters->addWidget(m_filter, 0, 1);
    filters->addWidget(categoryLabel, 0, 2);
    filters->addWidget(m_category, 0, 3);
    filters->setColumnStretch(1, 1);
    layout->addLayout(filters);

    m_table = new QTableWidget(static_cast<int>(contents.events.size()), ColumnCount, this);
    m_table->setObjectName(QStringLiteral("events"));
    m_table->setHorizontalHeaderLabels(
        {tr("Event"), tr("First day"), tr("Last day"), tr("Days"), tr("Categories"), tr("Becomes")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_table, 1);
    BuildRows();

    auto* choiceRow = new QHBoxLayout;
    m_choice = new QComboBox(this);
    m_choice->setObjectName(QStringLiteral("choice"));
    for (const CalendarChoice& c : m_offered)
        m_choice->addItem(ChoiceText(c));
    auto* choiceLabel = new QLabel(tr("&Selected events become:"), this);
    choiceLabel->setBuddy(m_choice);
    choiceRow->addWidget(choiceLabel);
    choiceRow->addWidget(m_choice);
    choiceRow->addStretch(1);
    layout->addLayout(choiceRow);

    m_todayNote = Note({}, this);
    m_todayNote->setObjectName(QStringLiteral("today"));
    layout->addWidget(m_todayNote);
    auto* timed = Note(TimedNote(contents.timedEvents), this);
    timed->setObjectName(QStringLiteral("timed"));
    layout->addWidget(timed);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ConnectControls();
    m_table->installEventFilter(this);
    ShowTodayNote();
    resize(kInitialSize);
    m_table->setFocus();
    if (m_table->rowCount() > 0)
        m_table->selectRow(0);
}

void CalendarPreviewDialog::BuildRows()
{
    m_filling = true;
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const CalendarEvent& e = m_contents.events[row];
        auto* name = new QTableWidgetItem(EventTitle(e));
        name->setFlags(name->flags() | Qt::ItemIsUserCheckable);
        m_table->setItem(row, EventColumn, name);
        m_table->setItem(row, FirstColumn, new QTableWidgetItem(e.days.first().toString(kDateFormat)));
        m_table->setItem(row, LastColumn, new QTableWidgetItem(e.days.last().toString(kDateFormat)));
        auto* days = new QTableWidgetItem(QString::number(e.days.size()));
        days->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_table->setItem(row, DaysColumn, days);
        m_table->setItem(row, CategoriesColumn,
                         new QTableWidgetItem(e.categories.join(QStringLiteral(", "))));
        m_table->setItem(row, ChoiceColumn, new QTableWidgetItem);
        ShowChoice(row);
    }
    m_table->resizeColumnsToContents();
    m_filling = false;
}

void CalendarPreviewDialog::ConnectControls()
{
    connect(m_filter, &QLineEdit::textChanged, this, &CalendarPreviewDialog::OnFilter);
    connect(m_category, &QComboBox::currentIndexChanged, this, &CalendarPreviewDialog::OnFilter);
    connect(m_choice, &QComboBox::activated, this, &CalendarPreviewDialog::OnChoose);
    connect(m_table, &QTableWidget::cellChanged, this, &CalendarPreviewDialog::OnItemChanged);
    connect(m_table, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0)
            m_choice->setCurrentIndex(static_cast<int>(m_offered.indexOf(m_choices[row])));
    });
}

void CalendarPreviewDialog::OnFilter()
{
    const QString text = m_filter->text().trimmed();
    const QString category = m_category->currentIndex() > 0 ? m_category->currentText() : QString();
    for (int row = 0; row < m_table->rowCount(); ++row) {
        const CalendarEvent& e = m_contents.events[row];
        const bool shown = (text.isEmpty() || EventTitle(e).contains(text, Qt::CaseInsensitive)) &&
                           (category.isEmpty() || e.categories.contains(category));
        m_table->setRowHidden(row, !shown);
    }
}

// The choice goes to every selected event that the filter shows.
void CalendarPreviewDialog::OnChoose(int index)
{
    if (index < 0 || index >= m_offered.size())
        return;
    for (const QModelIndex& selected : m_table->selectionModel()->selectedRows()) {
        const int row = selected.row();
        if (m_table->isRowHidden(row))
            continue;
        m_choices[row] = m_offered[index];
        if (m_offered[index].kind != CalendarChoice::Kind::Skip)
            m_lastTaken[row] = m_offered[index];
        ShowChoice(row);
    }
    ShowTodayNote();
}

// Unticking an event skips it; ticking it gives back what it was before.
void CalendarPreviewDialog::OnItemChanged(int row, int column)
{
    if (m_filling || column != EventColumn)
        return;
    const bool ticked = m_table->item(row, EventColumn)->checkState() == Qt::Checked;
    if (ticked == (m_choices[row].kind != CalendarChoice::Kind::Skip))
        return;
    m_choices[row] = ticked ? m_lastTaken[row] : CalendarChoice{CalendarChoice::Kind::Skip, {}};
    ShowChoice(row);
    if (row == m_table->currentRow())
        m_choice->setCurrentIndex(static_cast<int>(m_offered.indexOf(m_choices[row])));
    ShowTodayNote();
}

// Space ticks or unticks every selected event, whichever column the cursor is in.
bool CalendarPreviewDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_table || event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space || m_table->currentRow() < 0)
        return QDialog::eventFilter(watched, event);
    const Qt::CheckState state =
        m_table->item(m_table->currentRow(), EventColumn)->checkState() == Qt::Checked ? Qt::Unchecked
                                                                                       : Qt::Checked;
    for (const QModelIndex& selected : m_table->selectionModel()->selectedRows())
        if (!m_table->isRowHidden(selected.row()))
            m_table->item(selected.row(), EventColumn)->setCheckState(state);
    return true;
}

void CalendarPreviewDialog::ShowChoice(int row)
{
    const bool filling = m_filling;
    m_filling = true;
    const CalendarChoice& choice = m_choices[row];
    m_table->item(row, EventColumn)
        ->setCheckState(choice.kind == CalendarChoice::Kind::Skip ? Qt::Unchecked : Qt::Checked);
    m_table->item(row, ChoiceColumn)->setText(ChoiceText(choice));
    m_filling = filling;
}

void CalendarPreviewDialog::ShowTodayNote()
{
    const CalendarOutcome outcome = ApplyCalendarChoices(m_contents.events, m_choices);
    const QString today = m_contents.today.toString(kDateFormat);
    QString text;
    if (outcome.holidays.contains(today) && !m_contents.listedHolidays.contains(today))
        text = tr("Today, %1, becomes a holiday: no bell rings for the rest of the day.").arg(today);
    for (const ScheduleDays& run : outcome.schedules)
        if (run.from <= m_contents.today && m_contents.today <= run.to && text.isEmpty())
            text = tr("Today, %1, becomes a day of the schedule %2.").arg(today, run.schedule);
    m_todayNote->setText(text);
    m_todayNote->setVisible(!text.isEmpty());
}
