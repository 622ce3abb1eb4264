#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

// Why a control's caption does not fit the rectangle it was given: empty when every character
// shows. A label must show each line whole and no line below its rectangle; a button or group box
// must be at least as wide as its own caption needs.
inline QString CutOffText(const QWidget* w)
{
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        const QFontMetrics fm = label->fontMetrics();
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const int flags = label->wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
        const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 1000), flags, label->text());
        const int lines = qRound(double(needed.height()) / fm.lineSpacing());
        if (needed.width() <= room.width() && lines * fm.height() <= room.height())
            return {};
        return QStringLiteral("\"%1\" needs %2 px and %3 lines in %4 x %5")
            .arg(label->text())
            .arg(needed.width())
            .arg(lines)
            .arg(room.width())
            .arg(room.height());
    }
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (const auto* box = qobject_cast<const QGroupBox*>(w))
        text = box->title();
    if (text.isEmpty() || w->minimumSizeHint().width() <= w->width())
        return {};
    return QStringLiteral("\"%1\" needs %2 px in %3")
        .arg(text)
        .arg(w->minimumSizeHint().width())
        .arg(w->width());
}

// Every caption of a window that does not fit, one line each.
inline QStringList CutOffTexts(const QWidget& window)
{
    QStringList cut;
    for (const QWidget* w : window.findChildren<QWidget*>())
        if (w->isVisibleTo(&window))
            if (const QString why = CutOffText(w); !why.isEmpty())
                cut << why;
    return cut;
}
