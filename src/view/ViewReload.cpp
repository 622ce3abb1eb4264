#include "store/Holidays.h"
#include "view/MainForm.h"

#include <QAbstractButton>
#include <QListWidget>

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
