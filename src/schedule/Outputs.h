#pragma once

#include "platform/SoundOutputs.h"
#include "store/TaskStore.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// Each output (a sound server sink a task names in Output; empty is the default output) runs
// the scheduler's rules on its own: the decision functions are called once per output with
// the table as that output sees it.

// The outputs other than the default that the tasks name, each once, in table order.
QStringList OutputsInUse(const QList<TaskRecord>& tasks);

// Whether a task on this output can play: the default output always can, another only while the
// sound server lists its sink. Nothing else is guessed: a bell in the wrong building is worse
// than none.
bool OutputListed(const QString& output, const QList<SoundOutput>& listed);

// The table as one output sees it: the tasks of every other output are blank slots, which
// never match, so a slot keeps its number and the first matching slot wins as in the whole table.
QList<TaskRecord> TasksOn(const QList<TaskRecord>& tasks, const QString& output);

// The per-output tables of a task table, made again only when the table was replaced or
// changed (every second would otherwise copy it once per output). Without any output named,
// the default output's table is the task table itself.
class OutputTables {
public:
    explicit OutputTables(const QList<TaskRecord>& tasks) : m_tasks(tasks) {}

    const QStringList& Outputs();
    const QList<TaskRecord>& On(const QString& output);

private:
    void Refresh();

    const QList<TaskRecord>& m_tasks;
    // A copy sharing the table's data: any change to the table detaches it from this one.
    QList<TaskRecord> m_seen;
    bool m_built = false;
    QStringList m_outputs;
    QHash<QString, QList<TaskRecord>> m_tables;
};
