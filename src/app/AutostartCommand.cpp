#include "app/AutostartCommand.h"

#include "platform/MessageBoxes.h"
#include "platform/SessionAutostart.h"

#include <QAction>
#include <QMenu>

void WireAutostart(QAction& action, SessionAutostart& autostart, MessageBoxes& messages, QWidget* parent)
{
    action.setCheckable(true);
    action.setChecked(autostart.IsOn());
    for (QObject* holder : action.associatedObjects())
        if (auto* menu = qobject_cast<QMenu*>(holder))
            QObject::connect(menu, &QMenu::aboutToShow, &action,
                             [&action, &autostart] { action.setChecked(autostart.IsOn()); });
    QObject::connect(&action, &QAction::triggered, &action,
                     [&action, &autostart, &messages, parent](bool on) {
                         const QString problem = autostart.SetOn(on);
                         action.setChecked(autostart.IsOn());
                         if (!problem.isEmpty())
                             messages.tell(parent, QString(), problem, MessageBoxes::Icon::Warning);
                     });
}
