#include "platform/UnattendedBox.h"

bool UnattendedBox::Tell(QWidget* parent, const QString& caption, const QString& text,
                         MessageBoxes::Icon icon)
{
    if (m_open)
        return false;
    m_open = true;
    m_boxes.tell(parent, caption, text, icon);
    m_open = false;
    return true;
}
