#pragma once

#include <QString>
#include <QStringList>

// One entry of the media open-file dialog's filter list, as the user sees it.
struct MediaFilterEntry {
    const char* description;
    const char* patterns; // ";"-separated
};

// The twenty entries of the media open-file dialog, in the order shown.
const QList<MediaFilterEntry>& MediaFilterEntries();

// "Description (*.a *.b)": the form Qt's file dialogs parse. The description is kept as it
// stands (tabs and blanks included); Qt reads the patterns from the last bracket pair and
// splits them at blanks, so ";" between patterns becomes a blank.
QString ToQtNameFilter(const QString& description, const QString& patterns);

// Every entry of MediaFilterEntries() through ToQtNameFilter(), in order.
QStringList MediaFileFilters();
