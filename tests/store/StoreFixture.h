#pragma once

#include "store/AppFolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test function gets an empty AppFolder of its own.
class StoreFolder {
public:
    StoreFolder() { SetAppFolderOverride(m_dir.path()); }
    ~StoreFolder() { SetAppFolderOverride({}); }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    QByteArray read(const QString& name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

private:
    QTemporaryDir m_dir;
};
