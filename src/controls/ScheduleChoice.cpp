#include "controls/ScheduleChoice.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QStylePainter>
#include <algorithm>

ScheduleChoice::ScheduleChoice(QWidget* parent) : QComboBox(parent), m_model(new QStandardItemModel(this))
{
    setModel(m_model);
    // Ticking several items takes several clicks: the list stays open for them.
    view()->viewport()->installEventFilter(this);
    view()->installEventFilter(this);
}

void ScheduleChoice::Offer(const QStringList& names, const QStringList& ticked)
{
    const auto same = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };
    QStringList all = names;
    for (const QString& name : ticked)
        if (std::none_of(all.begin(), all.end(), [&](const QString& n) { return same(n, name); }))
            all.append(name);
    m_model->clear();
    bool any = false;
    for (const QString& name : all) {
        auto* item = new QStandardItem(name);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        const bool on =
            std::any_of(ticked.begin(), ticked.end(), [&](const QString& t) { return same(t, name); });
        any = any || on;
        item->setData(on ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        m_model->appendRow(item);
    }
    if (!any && m_model->rowCount() > 0)
        m_model->item(0)->setData(Qt::Checked, Qt::CheckStateRole);
    update();
}

QStringList ScheduleChoice::Ticked() const
{
    QStringList ticked;
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row)->checkState() == Qt::Checked)
            ticked.append(m_model->item(row)->text());
    return ticked;
}

void ScheduleChoice::Toggle(int row)
{
    if (QStandardItem* item = m_model->item(row)) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        update();
    }
}

bool ScheduleChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonPress) {
        m_pressedInList = true;
        return false;
    }
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // The release of the click that opened the list lands on the item under the pointer:
        // only a click begun in the list ticks.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = view()->indexAt(mouse->position().toPoint());
        if (m_pressedInList && index.isValid())
            Toggle(index.row());
        m_pressedInList = false;
        return true;
    }
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
            Toggle(view()->currentIndex().row());
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

void ScheduleChoice::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText = Ticked().join(QStringLiteral(", "));
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
