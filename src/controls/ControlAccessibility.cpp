#include "controls/ControlAccessibility.h"

#include "controls/DayTimelineWidget.h"
#include "controls/DigitClockWidget.h"
#include "controls/SegmentTextWidget.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QWindow>

namespace {

QString ClockText(int second)
{
    return QStringLiteral("%1:%2")
        .arg(second / 3600, 2, 10, QLatin1Char('0'))
        .arg(second / 60 % 60, 2, 10, QLatin1Char('0'));
}

// A line of text the control paints itself: its name is its accessible name when one was given
// (what the line is), its value the text it shows.
class PaintedTextAccessible : public QAccessibleWidget {
public:
    PaintedTextAccessible(QWidget* w, QAccessible::Role role, QString fallbackName)
        : QAccessibleWidget(w, role), m_fallbackName(std::move(fallbackName))
    {
    }
    QString text(QAccessible::Text t) const override
    {
        const QString shown = Shown();
        switch (t) {
        case QAccessible::Name:
            if (!widget()->accessibleName().isEmpty())
                return widget()->accessibleName();
            return m_fallbackName.isEmpty() ? shown : m_fallbackName;
        case QAccessible::Value:
            return shown;
        default:
            return QAccessibleWidget::text(t);
        }
    }

private:
    QString Shown() const
    {
        if (auto* clock = qobject_cast<const DigitClockWidget*>(object()))
            return clock->Text();
        if (auto* line = qobject_cast<const SegmentTextWidget*>(object()))
            return line->Text();
        return {};
    }
    QString m_fallbackName;
};

// One bar of the day's time line, read as "<label>, <start> to <end>" with its details.
class TimelineBarAccessible : public QAccessibleInterface {
public:
    TimelineBarAccessible(DayTimelineWidget* timeline, int index) : m_timeline(timeline), m_index(index) {}
    bool isValid() const override { return m_timeline && m_index < m_timeline->Bars().size(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_timeline ? m_timeline->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_timeline);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        const TimelineBar& bar = m_timeline->Bars().at(m_index);
        if (t == QAccessible::Name)
            return QCoreApplication::translate("DayTimelineWidget", "%1, %2 to %3")
                .arg(bar.label, ClockText(bar.start), ClockText(bar.end));
        if (t == QAccessible::Description)
            return bar.details;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        for (const PlacedBar& placed : m_timeline->Layout().bars)
            if (placed.index == m_index)
                return QRect(m_timeline->mapToGlobal(placed.bar.topLeft()), placed.bar.size());
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invisible = !isValid();
        return s;
    }

private:
    QPointer<DayTimelineWidget> m_timeline;
    int m_index;
};

// The time line: a list named by its heading, one item per bar.
class TimelineAccessible : public QAccessibleWidget {
public:
    explicit TimelineAccessible(DayTimelineWidget* w) : QAccessibleWidget(w, QAccessible::List) {}
    ~TimelineAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_children))
            QAccessible::deleteAccessibleInterface(id);
    }
    int childCount() const override { return int(Timeline()->Bars().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (const auto found = m_children.constFind(index); found != m_children.cend())
            return QAccessible::accessibleInterface(*found);
        auto* bar = new TimelineBarAccessible(Timeline(), index);
        m_children.insert(index, QAccessible::registerAccessibleInterface(bar));
        return bar;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (auto it = m_children.cbegin(); it != m_children.cend(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key() < childCount() ? it.key() : -1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int index = TimelineBarAt(Timeline()->Layout(), Timeline()->mapFromGlobal(QPoint(x, y)));
        return index >= 0 ? child(index) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Timeline()->Heading();
        return QAccessibleWidget::text(t);
    }

private:
    DayTimelineWidget* Timeline() const { return static_cast<DayTimelineWidget*>(widget()); }
    mutable QHash<int, QAccessible::Id> m_children;
};

QAccessibleInterface* ControlsFactory(const QString&, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto* timeline = qobject_cast<DayTimelineWidget*>(object))
        return new TimelineAccessible(timeline);
    if (auto* clock = qobject_cast<DigitClockWidget*>(object))
        return new PaintedTextAccessible(clock, QAccessible::Clock,
                                         QCoreApplication::translate("DigitClockWidget", "Date and time"));
    if (auto* line = qobject_cast<SegmentTextWidget*>(object))
        return new PaintedTextAccessible(line, QAccessible::StaticText, {});
    return nullptr;
}

} // namespace

void InstallControlAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(ControlsFactory);
        return true;
    }();
    Q_UNUSED(installed)
}

void AnnounceTextChange(QWidget* control)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent name(control, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&name);
}
