#include "view/FailureNotice.h"

#include "platform/AsRunReadBack.h"

#include <QEvent>
#include <QLabel>

namespace {
constexpr qsizetype kDateLength = 10;  // "YYYY-MM-DD"
constexpr qsizetype kStampLength = 19; // "YYYY-MM-DD HH:MM:SS"
} // namespace

FailureNotice::FailureNotice(QLabel& pane, std::function<void(const QString&)> tray, QObject* parent)
    : QObject(parent), m_pane(pane), m_tray(std::move(tray))
{
    m_pane.installEventFilter(this);
}

void FailureNotice::OnLogLine(const QString& line)
{
    const QString date = line.left(kDateLength);
    for (const AsRunEvent& e : ParseAsRunText(line + QLatin1Char('\n'), date)) {
        using Kind = AsRunEvent::Kind;
        if (e.kind == Kind::Started) {
            m_taskOn.insert(e.output, e.task);
            continue;
        }
        QString what;
        if (e.kind == Kind::EntryFailed)
            what = e.reason.isEmpty() ? e.entry : tr("%1 could not be played (%2)").arg(e.entry, e.reason);
        else if (e.kind == Kind::PlaylistMissing)
            what = tr("its playlist %1 is missing").arg(e.entry);
        else if (e.kind == Kind::PlaylistEmpty)
            what = tr("its playlist %1 is empty").arg(e.entry);
        else if (e.kind == Kind::VolumeNotSet)
            what = tr("the volume was not set: %1").arg(e.reason);
        else
            continue;
        const QString time = e.stamp.mid(kDateLength + 1, kStampLength - kDateLength - 1);
        const QString task = m_taskOn.value(e.output);
        Show(task.isEmpty() ? tr("Failed at %1: %2").arg(time, what)
                            : tr("Failed at %1: \"%2\": %3").arg(time, task, what),
             date);
    }
}

void FailureNotice::OnDay(const QString& dateText)
{
    if (!m_text.isEmpty() && dateText != m_day)
        Clear();
}

void FailureNotice::Show(const QString& text, const QString& dateText)
{
    if (m_text.isEmpty())
        m_paneBefore = m_pane.text();
    m_text = text;
    m_day = dateText;
    m_pane.setText(text);
    m_pane.setToolTip(text);
    m_pane.setStyleSheet(QStringLiteral("color: #c00000; font-weight: bold;"));
    if (m_tray)
        m_tray(text);
}

void FailureNotice::Clear()
{
    m_text.clear();
    m_pane.setText(m_paneBefore);
    m_pane.setToolTip(QString());
    m_pane.setStyleSheet(QString());
    if (m_tray)
        m_tray(QString());
}

bool FailureNotice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_pane && event->type() == QEvent::MouseButtonRelease && !m_text.isEmpty())
        Clear();
    return QObject::eventFilter(watched, event);
}
