#pragma once

#include "view/FormLayout.h"

#include <QWidget>

// The main form's control in this role, as the form made it (a W or one derived from it).
template <class W> W& ControlOf(const QWidget& form, FormId id)
{
    auto* control = form.findChild<W*>(ControlName(id), Qt::FindDirectChildrenOnly);
    Q_ASSERT(control != nullptr);
    return *control;
}
