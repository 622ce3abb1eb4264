#pragma once

#include "store/TaskStore.h"

// Two different whole tables, so that a mix of them or a cut file cannot pass for either.
inline QList<TaskRecord> SongTable(int which, int rows)
{
    QList<TaskRecord> table;
    for (int i = 0; i < rows; ++i) {
        const QString tag = QStringLiteral("%1-%2").arg(which).arg(i);
        table.append({QStringLiteral("task ") + tag,
                      QStringLiteral("07:%1:00").arg(i % 60, 2, 10, QChar(u'0')),
                      QStringLiteral("08:00:00"),
                      QString::number(which * 1000 + i),
                      QStringLiteral("Every day"),
                      which ? QStringLiteral("Loop Playback") : QStringLiteral("Sequential play"),
                      {}});
    }
    return table;
}
