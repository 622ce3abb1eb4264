#include "store/LeftOut.h"

#include "platform/IniFile.h"
#include "store/AppFolder.h"

#include <QCoreApplication>
#include <QMap>

namespace {

// By path: the last read's account of what it left out.
QMap<QString, QStringList>& Notes()
{
    static QMap<QString, QStringList> notes;
    return notes;
}

} // namespace

IniDocument LoadDataFile(const QString& path)
{
    QString leftOut;
    IniDocument doc = IniLoad(path, &leftOut);
    if (leftOut.isEmpty())
        Notes().remove(path);
    else
        Notes()[path] = QStringList{leftOut};
    return doc;
}

void NoteCap(const QString& path, qsizetype held, qsizetype read, const QString& rows)
{
    if (held > read)
        NoteLeftOut(path, QCoreApplication::translate("LeftOut", "only the first %1 of its %2 %3 were read")
                              .arg(read)
                              .arg(held)
                              .arg(rows));
}

void NoteLeftOut(const QString& path, const QString& what)
{
    Notes()[path].append(what);
}

QString CapRefusal(qsizetype held, qsizetype read, const QString& rows)
{
    return QCoreApplication::translate(
               "LeftOut", "it holds %1 %3 and only the first %2 were read: saving would lose the others")
        .arg(held)
        .arg(read)
        .arg(rows);
}

QStringList LeftOutOf(const QString& path)
{
    return Notes().value(path);
}

QStringList LeftOutNotices()
{
    QStringList notices;
    const QString folder = AppFolder() + u'/';
    for (auto it = Notes().cbegin(); it != Notes().cend(); ++it)
        if (it.key().startsWith(folder))
            notices.append(QCoreApplication::translate("LeftOut",
                                                       "Tocsin did not read all of %1: %2. Until the "
                                                       "file is mended, changes to it are not saved.")
                               .arg(it.key(), it.value().join(QStringLiteral("; "))));
    return notices;
}
