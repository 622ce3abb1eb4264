#pragma once

#include "store/DaySchedules.h"

#include <QGroupBox>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;

// The week of the "Day schedules" dialog: a drop-down per weekday, Monday to Sunday, and with
// "Two-week rotation" ticked a second row for week B and the date that lies in week A.
class ScheduleWeekBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ScheduleWeekBox(QWidget* parent = nullptr);

    // The schedules to choose from ("Normal" and the calendar's names) and the calendar's week.
    void Show(const ScheduleCalendar& calendar);
    // The week as chosen, into the calendar.
    void Read(ScheduleCalendar& calendar) const;

Q_SIGNALS:
    void Changed();

private:
    void OnRotation(bool on);
    // Week B's row and the anchor are shown only for a rotation.
    void OnRotationShown(bool on);

    std::array<QComboBox*, 7> m_week{};
    std::array<QComboBox*, 7> m_weekB{};
    QCheckBox* m_rotation = nullptr;
    QLabel* m_weekBLabel = nullptr;
    QLabel* m_anchorLabel = nullptr;
    QDateEdit* m_anchor = nullptr;
    bool m_showing = false;
};
