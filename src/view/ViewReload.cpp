#include "controls/TaskListWidget.h"
#include "editing/TaskWrites.h"
#include "store/Holidays.h"
#include "view/MainForm.h"

#include <QAbstractButton>
#include <QListWidget>

void MainForm::ShowTasksInForce()
{
    const int shown = m_selectedRow >= 0 && m_selectedRow < RowCount() ? m_selectedRow : -1;
    const std::optional<TaskRecord> chosen =
        shown >= 0 ? std::optional<TaskRecord>(RowOf(*this, shown)) : std::nullopt;
    RefillAll();
    m_selectedRow = -1;
    m_selectedRecord = -1;
    m_taskList->clearSelection();
    if (!chosen)
        return;
    if (const int row = RowOfTask(*this, *chosen, RecordOfRow(shown)); row >= 0) {
        m_taskList->selectRow(row);
        OnRowClick(row);
    }
}

void MainForm::ShowHolidaysInForce()
{
    m_holidayBox->clear();
    m_holidayBox->addItems(g_holidays);
}

void MainForm::ShowSettingsInForce()
{
    for (const auto& [box, key] : StoredBoxes())
        if (key != Settings::Box::Loop)
            box->setChecked(m_settings.IsChecked(key));
    ShowShutdownTimeInForce();
}
