#pragma once

#include "platform/MessageBoxes.h"

#include <QString>

class QWidget;

// A message box that can open while nobody watches (a refused shutdown, a data-folder problem):
// one of its kind at a time, so unanswered boxes never pile up. The box is modal, but the event
// loop it runs keeps the second ticker going. Callers log every occurrence themselves.
class UnattendedBox {
public:
    explicit UnattendedBox(MessageBoxes& boxes) : m_boxes(boxes) {}

    // False, and nothing shown, while a box of this kind is still open.
    bool Tell(QWidget* parent, const QString& caption, const QString& text, MessageBoxes::Icon icon);

private:
    MessageBoxes& m_boxes;
    bool m_open = false;
};
