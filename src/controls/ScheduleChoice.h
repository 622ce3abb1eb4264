#pragma once

#include <QComboBox>
#include <QStringList>

class QStandardItemModel;

// A drop-down of check boxes, one per day schedule: a click on an item ticks or unticks it and
// leaves the list open; the box shows the ticked names joined with ", ".
class ScheduleChoice : public QComboBox {
    Q_OBJECT
public:
    explicit ScheduleChoice(QWidget* parent = nullptr);

    // Offers these names (the first is the built-in one) plus any ticked name not among them
    // (a schedule named only in the task), and ticks `ticked`; none ticked ticks the first.
    void Offer(const QStringList& names, const QStringList& ticked);
    QStringList Ticked() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Toggle(int row);

    QStandardItemModel* m_model = nullptr;
    bool m_pressedInList = false;
};
