#pragma once

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// What a read gives back when it finds nothing, and what stands for "no file".
inline const QString kDefault = QStringLiteral("<default>");
inline const QByteArray kMissing = "<missing>";

inline QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : kMissing;
}

inline void WriteRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline qint64 SetOldTime(const QString& path)
{
    const QDateTime old = QDateTime::fromSecsSinceEpoch(1700000000);
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(old, QFileDevice::FileModificationTime))
        qFatal("cannot set the file time");
    return old.toSecsSinceEpoch();
}

// The file under test, in a folder of its own; reset() before each test function removes it.
class IniTestFile {
public:
    QString path() const { return m_dir.filePath(QStringLiteral("t.ini")); }
    QString folder() const { return m_dir.path(); }
    // What the folder holds: a write must leave no temporary file behind.
    QStringList folderFiles() const { return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden); }
    void reset() const
    {
        QVERIFY(m_dir.isValid());
        QFile::remove(path());
    }

private:
    QTemporaryDir m_dir;
};
