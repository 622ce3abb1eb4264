#pragma once

#include "store/CalendarChoice.h"

#include <QDate>
#include <QDialog>
#include <QList>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// What an imported calendar would add, before anything is saved: one row per event (summary,
// first and last date, days, categories) with its choice, a filter by text and by category, and
// what the choices mean for today. Events that lie wholly before today start as "Skip".
class CalendarPreviewDialog : public QDialog {
    Q_OBJECT
public:
    enum Column {
        EventColumn,
        FirstColumn,
        LastColumn,
        DaysColumn,
        CategoriesColumn,
        ChoiceColumn,
        ColumnCount
    };

    struct Contents {
        QList<CalendarEvent> events;
        QStringList timedEvents;    // left out, listed by name
        QStringList schedules;      // the day schedules an event may go to
        QStringList listedHolidays; // "YYYY-MM-DD", already in the holiday list
        QDate today;
        QList<CalendarChoice> remembered; // per event, when known (a subscription); else the defaults
    };
    CalendarPreviewDialog(const Contents& contents, QWidget* parent = nullptr);

    QList<CalendarChoice> Choices() const { return m_choices; }

    // The text of a choice in the table and in the choice box.
    static QString ChoiceText(const CalendarChoice& choice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildRows();
    void ConnectControls();
    void OnFilter();
    void OnChoose(int index);
    void OnItemChanged(int row, int column);
    void ShowChoice(int row);
    void ShowTodayNote();

    Contents m_contents;
    QList<CalendarChoice> m_choices;
    QList<CalendarChoice> m_lastTaken; // what ticking a skipped event gives back
    QList<CalendarChoice> m_offered;   // the items of the choice box
    QLineEdit* m_filter = nullptr;
    QComboBox* m_category = nullptr;
    QTableWidget* m_table = nullptr;
    QComboBox* m_choice = nullptr;
    QLabel* m_todayNote = nullptr;
    bool m_filling = false;
};
