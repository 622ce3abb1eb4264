#pragma once

#include <QColor>
#include <QtGlobal>
#include <optional>
#include <vector>

// Colours travel through the control API as 0x00BBGGRR values (red in the low byte).
QColor FromColorRef(quint32 colorRef);
quint32 ToColorRef(const QColor& color);

// One colour rule of the list. Column rules ignore row.
struct ColorRule {
    int row = 0;
    int column = 0;
    quint32 color = 0;
};

using ColorRules = std::vector<ColorRule>;

// Rules are only appended, and the oldest match wins: a later rule for the same
// column or cell never overrides the first one.
std::optional<quint32> FindColumnRule(const ColorRules& rules, int column);
std::optional<quint32> FindCellRule(const ColorRules& rules, int row, int column);

// Cell rule over column rule over the fallback.
quint32 ResolveCellColor(const ColorRules& cellRules, const ColorRules& columnRules, int row, int column,
                         quint32 fallback);
