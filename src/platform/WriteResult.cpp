#include "platform/WriteResult.h"

#include <QCoreApplication>

WriteResult WriteResult::failure(const QString& file, const QString& reason)
{
    WriteResult r;
    r.ok = false;
    r.file = file;
    r.message = QCoreApplication::translate(
                    "WriteResult", "Could not save \"%1\": %2\nThe previous contents of the file were kept.")
                    .arg(file, reason);
    return r;
}
