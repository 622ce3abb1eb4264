#pragma once

#include <QString>

// Outcome of a write to a data file: the caller shows the message when it failed.
struct WriteResult {
    bool ok = true;
    QString file;    // full path of the file that could not be written
    QString message; // a text for the user naming the file and the reason

    explicit operator bool() const { return ok; }
    static WriteResult success() { return {}; }
    static WriteResult failure(const QString& file, const QString& reason);
};
