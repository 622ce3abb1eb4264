#include "controls/ColorRule.h"

#include <algorithm>

QColor FromColorRef(quint32 colorRef)
{
    return QColor(int(colorRef & 0xFFu), int((colorRef >> 8) & 0xFFu), int((colorRef >> 16) & 0xFFu));
}

quint32 ToColorRef(const QColor& color)
{
    return quint32(color.red()) | (quint32(color.green()) << 8) | (quint32(color.blue()) << 16);
}

std::optional<quint32> FindColumnRule(const ColorRules& rules, int column)
{
    const auto it =
        std::find_if(rules.begin(), rules.end(), [&](const ColorRule& r) { return r.column == column; });
    if (it == rules.end())
        return std::nullopt;
    return it->color;
}

std::optional<quint32> FindCellRule(const ColorRules& rules, int row, int column)
{
    const auto it = std::find_if(rules.begin(), rules.end(),
                                 [&](const ColorRule& r) { return r.row == row && r.column == column; });
    if (it == rules.end())
        return std::nullopt;
    return it->color;
}

quint32 ResolveCellColor(const ColorRules& cellRules, const ColorRules& columnRules, int row, int column,
                         quint32 fallback)
{
    if (const auto cell = FindCellRule(cellRules, row, column))
        return *cell;
    if (const auto col = FindColumnRule(columnRules, column))
        return *col;
    return fallback;
}
