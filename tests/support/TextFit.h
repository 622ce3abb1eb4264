#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

// A check box or radio button, else null.
inline const QAbstractButton* MarkedButton(const QWidget* w)
{
    return qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)
               ? qobject_cast<const QAbstractButton*>(w)
               : nullptr;
}

// What a check box or radio shows from its left edge: its mark, the spacing and its caption.
inline int MarkAndCaptionWidth(const QAbstractButton* box)
{
    const bool radio = qobject_cast<const QRadioButton*>(box);
    const QStyle* style = box->style();
    const int mark = style->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, box);
    const int gap = style->pixelMetric(
        radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, box);
    return mark + gap + box->fontMetrics().horizontalAdvance(box->text().trimmed());
}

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
        // A label with a buddy shows its mnemonic as an underline, not as "&" ("&&" is one "&").
        QString shown = label->text();
        if (label->buddy() != nullptr)
            shown.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
        const QRect needed = fm.boundingRect(QRect(0, 0, room.width(), 1000), flags, shown);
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
    // A push button's caption shows whole when it fits inside the button's frame; the style's
    // roomier size hint is what it would like, not what it needs.
    if (const auto* push = qobject_cast<const QPushButton*>(w); push && push->icon().isNull()) {
        const int frame = push->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
        const int needed =
            push->fontMetrics().horizontalAdvance(push->text().remove(QLatin1Char('&'))) + 2 * frame;
        if (push->text().isEmpty() || needed <= push->width())
            return {};
        return QStringLiteral("\"%1\" needs %2 px in %3").arg(push->text()).arg(needed).arg(push->width());
    }
    if (const auto* box = MarkedButton(w)) {
        const int needed = MarkAndCaptionWidth(box);
        if (box->text().trimmed().isEmpty() || needed <= box->width())
            return {};
        return QStringLiteral("\"%1\" needs %2 px in %3").arg(box->text()).arg(needed).arg(box->width());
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
