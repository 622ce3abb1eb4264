#include "view/TodayExport.h"

#include "schedule/LocalSeconds.h"
#include "view/TodayScheduleDialog.h"

#include <QImage>
#include <QPrinter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>

namespace {

constexpr int kDaySeconds = 24 * 60 * 60;
const QUrl kTimelineImage(QStringLiteral("tocsin-timeline.png"));

QString EndText(int end)
{
    return end >= kDaySeconds ? QStringLiteral("24:00:00") : ClockText(end);
}

bool NeedsQuotes(const QString& text)
{
    return text.contains(u',') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r') ||
           (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
}

bool AllAscii(const QByteArray& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

QString TodayExport::OutputCaption(const QString& output, const QList<SoundOutput>& listed)
{
    if (output.isEmpty())
        return tr("Default output");
    for (const SoundOutput& sink : listed)
        if (sink.name == output)
            return sink.description.isEmpty() ? sink.name : sink.description;
    return output;
}

QList<DayRow> TodayExport::RowsOf(const DayPlan& plan, const QList<SoundOutput>& listed)
{
    QList<DayRow> rows;
    rows.reserve(plan.bars.size());
    for (const DayBar& bar : plan.bars)
        rows.append({ClockText(bar.start), EndText(bar.end), bar.name, OutputCaption(bar.lane, listed),
                     BarStateWords(bar.state), bar.reason});
    return rows;
}

QString TodayExport::CsvField(const QString& text)
{
    if (!NeedsQuotes(text))
        return text;
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

QByteArray TodayExport::Csv(const QList<DayRow>& rows)
{
    const auto line = [](const QStringList& fields) {
        QStringList out;
        for (const QString& f : fields)
            out << CsvField(f);
        return out.join(u',') + QStringLiteral("\r\n");
    };
    QString text = line({tr("Time"), tr("End"), tr("Name"), tr("Output"), tr("State"), tr("Reason")});
    for (const DayRow& r : rows)
        text += line({r.time, r.end, r.name, r.output, r.state, r.reason});
    QByteArray bytes = text.toUtf8();
    if (!AllAscii(bytes))
        bytes.prepend("\xEF\xBB\xBF");
    return bytes;
}

WriteResult TodayExport::SaveCsv(const QString& path, const QList<DayRow>& rows)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return WriteResult::failure(path, file.errorString());
    const QByteArray bytes = Csv(rows);
    if (file.write(bytes) != bytes.size() || !file.commit())
        return WriteResult::failure(path, file.errorString());
    return WriteResult::success();
}

QString TodayExport::CsvFileName(const DayPlan& plan)
{
    return QStringLiteral("tocsin-%1.csv").arg(plan.dateText);
}

void TodayExport::Print(QPrinter& printer, const QString& heading, const QString& summary,
                        const QImage& timeline, const QList<DayRow>& rows)
{
    QTextDocument doc;
    // The document is laid out on the printer's pixels: the picture takes the page's width.
    const int pageWidth = printer.pageLayout().paintRectPixels(printer.resolution()).width();
    const int pictureWidth = pageWidth * 9 / 10;
    doc.addResource(QTextDocument::ImageResource, kTimelineImage, timeline);
    QString html =
        QStringLiteral("<h3>%1</h3><p>%2</p>").arg(heading.toHtmlEscaped(), summary.toHtmlEscaped());
    if (!timeline.isNull())
        html += QStringLiteral("<p><img src=\"%1\" width=\"%2\" height=\"%3\"></p>")
                    .arg(kTimelineImage.toString())
                    .arg(pictureWidth)
                    .arg(timeline.height() * pictureWidth / std::max(1, timeline.width()));
    html += QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr>");
    for (const QString& title : {tr("Time"), tr("End"), tr("Name"), tr("Output"), tr("State"), tr("Reason")})
        html += QStringLiteral("<th align=\"left\">%1</th>").arg(title.toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (const DayRow& r : rows) {
        html += QStringLiteral("<tr>");
        for (const QString& field : {r.time, r.end, r.name, r.output, r.state, r.reason})
            html += QStringLiteral("<td>%1</td>").arg(field.toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    doc.setHtml(html);
    doc.print(&printer);
}
