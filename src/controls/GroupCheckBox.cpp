#include "controls/GroupCheckBox.h"

#include <QFontMetrics>
#include <QGroupBox>

GroupCheckBox::GroupCheckBox(QWidget* parent) : GroupCheckBox(QString(), parent) {}

GroupCheckBox::GroupCheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent)
{
    // The box stands where the frame's caption was and hides the border line under its text.
    setAutoFillBackground(true);
    // Connected first, so the group is updated before anyone else hears of the click.
    connect(this, &QCheckBox::clicked, this, &GroupCheckBox::UpdateGroup);
}

void GroupCheckBox::AttachToFrame(QWidget* frame, bool hideWhenOff)
{
    m_frame = frame;
    m_hideWhenOff = hideWhenOff;
    if (!frame)
        return;
    if (auto* group = qobject_cast<QGroupBox*>(frame))
        group->setTitle(QString());

    const QFontMetrics metrics(font());
    const QSize textSize(metrics.horizontalAdvance(text()), metrics.height());
    QWidget* parent = parentWidget();
    const QRect frameRect =
        parent && frame->parentWidget() != parent
            ? QRect(parent->mapFromGlobal(frame->mapToGlobal(QPoint(0, 0))), frame->size())
            : frame->geometry();
    setGeometry(frameRect.left() + 10, frameRect.top() - 5, textSize.width() + 25, textSize.height() + 2);

    // Directly above the frame in the stacking order, so the box covers the frame's border.
    if (parent && frame->parentWidget() == parent) {
        const QObjectList& siblings = parent->children();
        QWidget* next = nullptr;
        for (qsizetype i = siblings.indexOf(frame) + 1; i < siblings.size() && !next; ++i) {
            auto* w = qobject_cast<QWidget*>(siblings.at(i));
            if (w && w != this && !w->isWindow())
                next = w;
        }
        if (next)
            stackUnder(next);
        else
            raise();
    }
    UpdateGroup();
}

void GroupCheckBox::AttachToFrame(int frameId, bool hideWhenOff)
{
    QWidget* parent = parentWidget();
    if (!parent)
        return;
    const QString name = QString::number(frameId);
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w && (w->property("controlId").toInt() == frameId || w->objectName() == name)) {
            AttachToFrame(w, hideWhenOff);
            return;
        }
    }
}

void GroupCheckBox::UpdateGroup()
{
    QWidget* parent = parentWidget();
    if (!m_frame || !parent)
        return;
    const bool on = checkState() == Qt::Checked;
    const bool shown = checkState() != Qt::Unchecked;
    const QRect frameRect(m_frame->mapToGlobal(QPoint(0, 0)), m_frame->size());
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w == this || w == m_frame || w->isWindow())
            continue;
        if (!QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).intersects(frameRect))
            continue;
        w->setEnabled(on);
        if (m_hideWhenOff)
            w->setVisible(shown);
    }
    if (m_hideWhenOff)
        m_frame->setVisible(shown);
}
