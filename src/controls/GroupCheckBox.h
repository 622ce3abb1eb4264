#pragma once

#include <QCheckBox>
#include <QPointer>

// A check box that sits on the top border of a group frame in place of its caption and enables
// (optionally also shows) every sibling control inside the frame while it is checked.
class GroupCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit GroupCheckBox(QWidget* parent = nullptr);
    explicit GroupCheckBox(const QString& text, QWidget* parent = nullptr);

    // frame is a sibling of the box (a QGroupBox loses its title). The box moves to
    // (frame left + 10, frame top - 5), text width + 25 by text height + 2, stacked just above the
    // frame, and the group is updated at once.
    void AttachToFrame(QWidget* frame, bool hideWhenOff);
    // The same for a sibling found by its control id (property "controlId" or the object name).
    void AttachToFrame(int frameId, bool hideWhenOff);

    // Applies the check state to every sibling whose rectangle meets the frame's.
    void UpdateGroup();

    QWidget* Frame() const { return m_frame; }

private:
    QPointer<QWidget> m_frame;
    bool m_hideWhenOff = false;
};
