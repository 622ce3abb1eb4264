#include "schedule/Outputs.h"

#include <algorithm>

QStringList OutputsInUse(const QList<TaskRecord>& tasks)
{
    QStringList outputs;
    for (const TaskRecord& task : tasks)
        if (!task.Output.isEmpty() && !outputs.contains(task.Output))
            outputs.append(task.Output);
    return outputs;
}

bool OutputListed(const QString& output, const QList<SoundOutput>& listed)
{
    return output.isEmpty() ||
           std::any_of(listed.begin(), listed.end(), [&](const SoundOutput& o) { return o.name == output; });
}

QList<TaskRecord> TasksOn(const QList<TaskRecord>& tasks, const QString& output)
{
    QList<TaskRecord> mine;
    mine.reserve(tasks.size());
    for (const TaskRecord& task : tasks)
        mine.append(task.Output == output ? task : TaskRecord{});
    return mine;
}

void OutputTables::Refresh()
{
    if (m_built && m_seen.isSharedWith(m_tasks))
        return;
    m_seen = m_tasks;
    m_built = true;
    m_outputs = OutputsInUse(m_tasks);
    m_tables.clear();
    if (m_outputs.isEmpty())
        return;
    m_tables.insert(QString(), TasksOn(m_tasks, QString()));
    for (const QString& output : std::as_const(m_outputs))
        m_tables.insert(output, TasksOn(m_tasks, output));
}

const QStringList& OutputTables::Outputs()
{
    Refresh();
    return m_outputs;
}

const QList<TaskRecord>& OutputTables::On(const QString& output)
{
    Refresh();
    if (m_outputs.isEmpty() && output.isEmpty())
        return m_tasks;
    static const QList<TaskRecord> kNone;
    const auto found = m_tables.constFind(output);
    return found == m_tables.constEnd() ? kNone : *found;
}
