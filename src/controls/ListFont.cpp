#include "controls/ListFont.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace {
const QStringList& SongFamilies()
{
    static const QStringList families = {QStringLiteral("宋体"),           QStringLiteral("SimSun"),
                                         QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW"),
                                         QStringLiteral("AR PL UMing HK"), QStringLiteral("AR PL UMing")};
    return families;
}

// Latin text in a face whose l, 1 and I differ (the Song faces draw "bell" as "be11") and whose
// letters are as narrow as the Song face's at the same size, so the headings keep fitting their
// columns; Chinese text, which these faces lack, falls through to the Song faces.
const QStringList& LatinFirstFamilies()
{
    static const QStringList families =
        QStringList{QStringLiteral("Inconsolata"), QStringLiteral("DejaVu Sans Mono")} + SongFamilies();
    return families;
}
} // namespace

QFont SongFont(int cellHeight, int averageWidth)
{
    QFont font;
    font.setFamilies(SongFamilies());
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    const int wanted = std::max(1, cellHeight);
    // Qt sizes by em height; a cell height includes the face's internal leading, so shrink until
    // the metrics fit.
    const auto fit = [&](int start) {
        int pixelSize = start;
        font.setPixelSize(pixelSize);
        while (pixelSize > 1 && QFontMetrics(font).height() > wanted) {
            --pixelSize;
            font.setPixelSize(pixelSize);
        }
        return pixelSize;
    };
    const int pixelSize = fit(wanted);
    if (averageWidth > 0) {
        const int natural = QFontMetrics(font).averageCharWidth();
        if (natural > 0) {
            font.setStretch(std::clamp(averageWidth * 100 / natural, 1, 4000));
            // A stretched face may round its metrics differently.
            fit(pixelSize);
        }
    }
    // The size is the Song face's; the Latin face is drawn at that size.
    font.setFamilies(LatinFirstFamilies());
    return font;
}
