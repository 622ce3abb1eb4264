#include "editing/MediaFilters.h"

const QList<MediaFilterEntry>& MediaFilterEntries()
{
    static const QList<MediaFilterEntry> entries = {
        {"Media file(ALL TYPE)", "*.*"},     {"\t\tMp3 File(*.mp3)", "*.mp3"},
        {"\t\tVOB File(*.VOB)", "*.VOB"},    {"\t\tRM  File(*.rm) ", "*.rm"},
        {"\t\tMp4 File(*.mp4)", "*.mp4"},    {"\t\tSWF File(*.swf)", "*.swf"},
        {"\t\tMIDI File(*.midi)", "*.midi"}, {"\t\tMOV File(*.mov)", "*.mov"},
        {"\t\tDVD File(*.dvd)", "*.dvd"},    {"\t\tMPEG File(*.mpeg)", "*.mpeg"},
        {"\t\tAsf File(*.asf)", "*.asf"},    {"\t\tWma File(*.wma)", "*.wma"},
        {"\t\tVideo File(*.dat)", "*.dat"},  {"\t\tWave File(*.wav)", "*.wav"},
        {"\t\tAVI File(*.avi)", "*.avi"},    {"\t\tMovie File(*.mov)", "*.mov"},
        {"\t\tMedia File(*.wmv)", "*.wmv"},  {"\t\tMid File(*.mid;*,rmi)", "*.mid;*.rmi"},
        {"\t\tMPEG File(*.mpeg)", "*.mpeg"}, {"\t\tAll File(*.*)", "*.*"},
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
        filters.append(ToQtNameFilter(QString::fromLatin1(e.description), QString::fromLatin1(e.patterns)));
    return filters;
}
