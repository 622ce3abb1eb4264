#pragma once

#include "platform/SoundOutputs.h"
#include "platform/WriteResult.h"
#include "schedule/DayPlan.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class QImage;
class QPrinter;

// One bar of a day's plan in words, as the Today window shows it: for the printout and the CSV file.
struct DayRow {
    QString time; // "HH:MM:SS"
    QString end;  // "HH:MM:SS"; "24:00:00" for a bar that runs to midnight
    QString name;
    QString output; // as the lanes name it
    QString state;  // "Done", "Missed", ...
    QString reason;
};

class TodayExport {
    Q_DECLARE_TR_FUNCTIONS(TodayExport)
public:
    static QList<DayRow> RowsOf(const DayPlan& plan, const QList<SoundOutput>& listed);
    // "Default output", the sink's description as the dialogs list it, or its name when the server
    // does not list it.
    static QString OutputCaption(const QString& output, const QList<SoundOutput>& listed);

    // A field as a CSV reader takes it back: quoted when it holds a comma, a quote, a line break
    // or blanks at either end, with every quote doubled.
    static QString CsvField(const QString& text);
    // A header line, then one line per row, each ending in CRLF; UTF-8, with a byte-order mark
    // when any text is not ASCII, so that spreadsheets read it as UTF-8.
    static QByteArray Csv(const QList<DayRow>& rows);
    // Replaces the file in one step: a failed write leaves what was there.
    static WriteResult SaveCsv(const QString& path, const QList<DayRow>& rows);
    // "tocsin-2026-12-23.csv"
    static QString CsvFileName(const DayPlan& plan);

    // The heading and summary, the time line as drawn, and the rows as a table, over as many
    // pages as they need.
    static void Print(QPrinter& printer, const QString& heading, const QString& summary,
                      const QImage& timeline, const QList<DayRow>& rows);
};
