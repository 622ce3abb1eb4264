#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QWidget>

// Controls of a window that lie on top of one another, as a user would see them.
namespace overlaps {

struct Shown {
    const QWidget* widget;
    QRect rect; // in window coordinates, cut to what its scroll areas show
};

inline QString RectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

inline QString NameOf(const QWidget* w)
{
    QString text;
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (const auto* l = qobject_cast<const QLabel*>(w))
        text = l->text().left(30);
    else if (const auto* g = qobject_cast<const QGroupBox*>(w))
        text = g->title().left(30);
    return QStringLiteral("%1 \"%2\" [%3]")
        .arg(QString::fromLatin1(w->metaObject()->className()), text, w->objectName());
}

// Widgets that only hold other controls; everything else is one control, whose own children
// (a combo's line edit, a spin box's arrows) belong to it.
inline bool HoldsControls(const QWidget* w)
{
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    return cls == u"QWidget" || cls == u"QFrame" || qobject_cast<const QGroupBox*>(w) ||
           qobject_cast<const QStatusBar*>(w) || qobject_cast<const QToolBar*>(w) ||
           qobject_cast<const QDialog*>(w) || qobject_cast<const QMainWindow*>(w) || w->inherits("MainForm");
}

// Where a control shows something: a label's text only, wherever its alignment puts it in its
// rectangle (the rest of the rectangle is empty to the eye); the whole rectangle otherwise.
inline QRect InkOf(const QWidget& window, const QWidget* w)
{
    const QRect whole(w->mapTo(&window, QPoint(0, 0)), w->size());
    const auto* label = qobject_cast<const QLabel*>(w);
    if (!label || label->text().isEmpty() || !label->pixmap().isNull())
        return whole;
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
    return text.translated(whole.topLeft()) & whole;
}

inline void Collect(const QWidget& window, const QWidget* w, QRect clip, QList<Shown>& controls,
                    QList<Shown>& frames)
{
    for (const QObject* o : w->children()) {
        const auto* child = qobject_cast<const QWidget*>(o);
        if (!child || !child->isVisibleTo(&window) || child->isWindow())
            continue;
        const QRect rect(child->mapTo(&window, QPoint(0, 0)), child->size());
        const QRect seen = rect & clip;
        if (seen.isEmpty())
            continue;
        if (const auto* area = qobject_cast<const QScrollArea*>(child); area && area->widget()) {
            const QRect port(area->viewport()->mapTo(&window, QPoint(0, 0)), area->viewport()->size());
            Collect(window, area->widget(), clip & port, controls, frames);
            continue;
        }
        if (HoldsControls(child)) {
            if (qobject_cast<const QGroupBox*>(child))
                frames.append({child, seen});
            Collect(window, child, clip, controls, frames);
            continue;
        }
        controls.append({child, InkOf(window, child) & clip});
    }
}

inline bool IsAncestor(const QWidget* maybe, const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p == maybe)
            return true;
    return false;
}

// One line per pair of visible controls that share pixels, and per control that crosses a
// group box's border instead of sitting inside it.
inline QStringList Of(const QWidget& window)
{
    QList<Shown> controls, frames;
    Collect(window, &window, window.rect(), controls, frames);
    QStringList found;
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            if (controls[i].rect.intersects(controls[j].rect))
                found << QStringLiteral("%1 at %2 overlaps %3 at %4")
                             .arg(NameOf(controls[i].widget), RectText(controls[i].rect),
                                  NameOf(controls[j].widget), RectText(controls[j].rect));
    for (const Shown& frame : frames)
        for (const Shown& c : controls)
            if (!IsAncestor(frame.widget, c.widget) && frame.rect.intersects(c.rect) &&
                !frame.rect.contains(c.rect))
                found << QStringLiteral("%1 at %2 crosses %3 at %4")
                             .arg(NameOf(c.widget), RectText(c.rect), NameOf(frame.widget),
                                  RectText(frame.rect));
    return found;
}

} // namespace overlaps
