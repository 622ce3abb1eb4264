#pragma once

#include "controls/HeaderPaint.h"

#include <QFont>
#include <QHeaderView>
#include <QString>
#include <QStringList>

// Column header of TaskListWidget: a vertical colour gradient with its own font and text colour.
// It paints from m_headings and m_alignments, which only the list's InsertColumn writes.
class TaskListHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TaskListHeader(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The height the style would give the header before the factor.
    int NaturalHeight() const;

    QStringList m_headings;
    QString m_alignments;
    int m_baseRed = 171;
    int m_baseGreen = 199;
    int m_baseBlue = 235;
    int m_gradientStep = 8;
    float m_heightScale = 1.0f;
    int m_fontSize = 15;
    int m_fontWidth = 0;
    quint32 m_textColor = 0x00000000;

    HeaderBase Base() const { return {m_baseRed, m_baseGreen, m_baseBlue, m_gradientStep}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QFont& HeadingFont();

    // Fitting a face to a cell height takes several metric queries; keep the result per size.
    QFont m_font;
    int m_cachedSize = -1;
    int m_cachedWidth = -1;
};
