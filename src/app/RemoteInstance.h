#pragma once

#include "app/RemoteControl.h"

#include <QString>
#include <functional>

class ClockSyncWatch;
class MainForm;
class TaskStore;
class TodaySchedule;
class Clock;

// The running instance as `tocsin status`, `ring` and `stop` and the session bus see it. Ring and
// stop go through the form's own start and stop paths, so a ring is a start like any other
// (logged "by request") and works while the schedule is managed centrally.
class RemoteInstance : public RemoteControl {
public:
    struct Sources {
        MainForm& view;
        const TaskStore& tasks;
        const TodaySchedule& today;
        const ClockSyncWatch& clockSync;
        const Clock& clock;
        QString dataFolder;
        // Today's day schedule and where it came from.
        std::function<std::pair<QString, QString>()> daySchedule;
    };
    explicit RemoteInstance(Sources sources);

    // Every as-run event, for the last step of the clock.
    void Follow(const QString& event);

    QJsonObject Status() const override;
    QString Ring(const QString& task, const QString& output, bool allOutputs) override;
    QString Stop(const QString& output) override;

    // The default output, every output a task names and every output that has played.
    QStringList AllOutputs() const;

private:
    QString NowText() const;

    Sources m_sources;
    QString m_runningSince;
    QString m_lastClockStep;
};
