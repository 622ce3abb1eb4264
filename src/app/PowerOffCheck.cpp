#include "app/PowerOffCheck.h"

#include "platform/MessageBoxes.h"
#include "platform/Power.h"

#include <QAbstractButton>
#include <QPointer>

PowerOffCheck::PowerOffCheck(Power& power, MessageBoxes& messages, QAbstractButton& shutdownBox,
                             QObject* parent)
    : QObject(parent), m_messages(messages), m_box(shutdownBox)
{
    QPointer<PowerOffCheck> self(this);
    power.canPowerOff([self](const QString& answer) {
        if (!self)
            return;
        self->m_answer = answer;
        self->m_answered = true;
    });
    connect(&m_box, &QAbstractButton::clicked, this, &PowerOffCheck::OnShutdownBoxClicked);
}

QString PowerOffCheck::WarningText(const QString& answer)
{
    const QString why = answer.isEmpty() ? tr("the login manager did not answer")
                                         : tr("the login manager answered \"%1\"").arg(answer);
    return tr("This computer will not let Tocsin switch it off (%1).\n\n"
              "The daily shutdown stays switched on, but the computer will keep running "
              "until the administrator allows Tocsin to power it off.")
        .arg(why);
}

void PowerOffCheck::OnShutdownBoxClicked(bool checked)
{
    // "challenge" means a password would be asked, which nobody is there to type.
    if (checked && m_answered && m_answer != QStringLiteral("yes"))
        m_messages.tell(m_box.window(), QString(), WarningText(m_answer), MessageBoxes::Icon::Warning);
}
