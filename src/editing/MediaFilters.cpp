#include "editing/MediaFilters.h"

#include <QCoreApplication>

const QList<MediaFilterEntry>& MediaFilterEntries()
{
    static const QList<MediaFilterEntry> entries = {
        {QT_TRANSLATE_NOOP("MediaFilters", "Media file(ALL TYPE)"), "*.*"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tMp3 File(*.mp3)"), "*.mp3"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tVOB File(*.VOB)"), "*.VOB"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tRM  File(*.rm) "), "*.rm"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tMp4 File(*.mp4)"), "*.mp4"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tSWF File(*.swf)"), "*.swf"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tMIDI File(*.midi)"), "*.midi"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tMOV File(*.mov)"), "*.mov"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tDVD File(*.dvd)"), "*.dvd"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tMPEG File(*.mpeg)"), "*.mpeg"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tAsf File(*.asf)"), "*.asf"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tWma File(*.wma)"), "*.wma"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tVideo File(*.dat)"), "*.dat"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tWave File(*.wav)"), "*.wav"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tAVI File(*.avi)"), "*.avi"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tMovie File(*.mov)"), "*.mov"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tMedia File(*.wmv)"), "*.wmv"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tMid File(*.mid;*,rmi)"), "*.mid;*.rmi"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tMPEG File(*.mpeg)"), "*.mpeg"},
        {QT_TRANSLATE_NOOP("MediaFilters", "\t\tAll File(*.*)"), "*.*"},
    };
    return entries;
}

QString ToQtNameFilter(const QString& description, const QString& patterns)
{
    const QStringList list = patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return description + QStringLiteral(" (") + list.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QStringList MediaFileFilters()
{
    QStringList filters;
    for (const MediaFilterEntry& e : MediaFilterEntries())
        filters.append(ToQtNameFilter(QCoreApplication::translate("MediaFilters", e.description),
                                      QString::fromLatin1(e.patterns)));
    return filters;
}
