#include "editing/ScheduleWeekBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <algorithm>

namespace {

QString DayCaption(int d)
{
    const QString captions[] = {ScheduleWeekBox::tr("Mon"), ScheduleWeekBox::tr("Tue"),
                                ScheduleWeekBox::tr("Wed"), ScheduleWeekBox::tr("Thu"),
                                ScheduleWeekBox::tr("Fri"), ScheduleWeekBox::tr("Sat"),
                                ScheduleWeekBox::tr("Sun")};
    return captions[d];
}

// Each item carries the name as stored. A day whose stored name is not among the schedules (a
// hand edit, a copy from another computer) keeps it as an item of its own, so that OK without
// touching the day writes back what was there rather than Normal.
void Fill(QComboBox* box, const QStringList& choices, const QString& chosen)
{
    box->clear();
    for (const QString& choice : choices)
        box->addItem(choice, choice);
    int at = -1;
    for (int i = 0; i < choices.size(); ++i)
        if (SameScheduleName(choices[i], chosen))
            at = i;
    if (at < 0 && !chosen.trimmed().isEmpty()) {
        box->addItem(ScheduleWeekBox::tr("%1 (not a listed schedule)").arg(chosen.trimmed()), chosen);
        at = box->count() - 1;
    }
    box->setCurrentIndex(std::max(at, 0));
}

// Normal is stored as nothing.
QString Chosen(const QComboBox* box)
{
    return box->currentIndex() <= 0 ? QString() : box->currentData().toString();
}

} // namespace

ScheduleWeekBox::ScheduleWeekBox(QWidget* parent) : QGroupBox(tr("Week"), parent)
{
    setObjectName(QStringLiteral("week"));
    auto* grid = new QGridLayout(this);
    m_weekBLabel = new QLabel(tr("Week B:"), this);
    auto* weekALabel = new QLabel(tr("Every week:"), this);
    grid->addWidget(weekALabel, 1, 0);
    grid->addWidget(m_weekBLabel, 2, 0);
    for (int d = 0; d < 7; ++d) {
        grid->addWidget(new QLabel(DayCaption(d), this), 0, d + 1, Qt::AlignHCenter);
        auto& a = m_week[static_cast<std::size_t>(d)];
        auto& b = m_weekB[static_cast<std::size_t>(d)];
        a = new QComboBox(this);
        b = new QComboBox(this);
        a->setObjectName(QStringLiteral("week%1").arg(d));
        b->setObjectName(QStringLiteral("weekB%1").arg(d));
        a->setAccessibleName(tr("%1, every week").arg(DayCaption(d)));
        b->setAccessibleName(tr("%1, week B").arg(DayCaption(d)));
        grid->addWidget(a, 1, d + 1);
        grid->addWidget(b, 2, d + 1);
        connect(a, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_showing)
                Q_EMIT Changed();
        });
        connect(b, &QComboBox::currentIndexChanged, this, [this] {
            if (!m_showing)
                Q_EMIT Changed();
        });
    }
    m_rotation = new QCheckBox(tr("Two-week rotation"), this);
    m_rotation->setObjectName(QStringLiteral("rotation"));
    m_anchorLabel = new QLabel(tr("A date in week A:"), this);
    m_anchor = new QDateEdit(this);
    m_anchor->setObjectName(QStringLiteral("anchor"));
    m_anchor->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_anchor->setCalendarPopup(true);
    m_anchorLabel->setBuddy(m_anchor);
    grid->addWidget(m_rotation, 3, 0, 1, 3);
    grid->addWidget(m_anchorLabel, 3, 3, 1, 2, Qt::AlignRight);
    grid->addWidget(m_anchor, 3, 5, 1, 3);
    // The rows keep their own height; the group's spare height goes below them.
    grid->setRowStretch(4, 1);
    connect(m_rotation, &QCheckBox::toggled, this, &ScheduleWeekBox::OnRotation);
    connect(m_anchor, &QDateEdit::dateChanged, this, [this] {
        if (!m_showing)
            Q_EMIT Changed();
    });
    OnRotationShown(false);
}

void ScheduleWeekBox::Show(const ScheduleCalendar& calendar)
{
    m_showing = true;
    const QStringList choices = QStringList{kNormalSchedule} + calendar.names;
    for (std::size_t d = 0; d < 7; ++d) {
        Fill(m_week[d], choices, calendar.week[d]);
        Fill(m_weekB[d], choices, calendar.weekB[d]);
    }
    {
        const QSignalBlocker quiet(m_rotation);
        m_rotation->setChecked(calendar.rotation);
    }
    const QDate anchor = QDate::fromString(calendar.anchor, Qt::ISODate);
    // A new rotation starts with this week as week A.
    m_anchor->setDate(anchor.isValid() ? anchor
                                       : QDate::currentDate().addDays(1 - QDate::currentDate().dayOfWeek()));
    OnRotationShown(calendar.rotation);
    m_showing = false;
}

void ScheduleWeekBox::Read(ScheduleCalendar& calendar) const
{
    for (std::size_t d = 0; d < 7; ++d) {
        calendar.week[d] = Chosen(m_week[d]);
        calendar.weekB[d] = m_rotation->isChecked() ? Chosen(m_weekB[d]) : QString();
    }
    calendar.rotation = m_rotation->isChecked();
    calendar.anchor = calendar.rotation ? m_anchor->date().toString(Qt::ISODate) : QString();
}

void ScheduleWeekBox::OnRotation(bool on)
{
    OnRotationShown(on);
    if (!m_showing)
        Q_EMIT Changed();
}

void ScheduleWeekBox::OnRotationShown(bool on)
{
    m_weekBLabel->setVisible(on);
    for (QComboBox* b : m_weekB)
        b->setVisible(on);
    m_anchorLabel->setVisible(on);
    m_anchor->setVisible(on);
}
