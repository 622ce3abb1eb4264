#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>

class MainForm;
class MainWindow;
class StatusNotes;

// A file named "managed" in the data folder says this computer's schedule is kept elsewhere and
// copied in (a sync engine): the window's editing of the schedule is off, so a change made here
// cannot be lost at the next copy, while ringing, stopping, the volume and Today's schedule still
// work. Followed as the file comes and goes.
class ManagedMode : public QObject {
    Q_OBJECT
public:
    static constexpr const char* kFileName = "managed";

    ManagedMode(QString folder, MainWindow& frame, MainForm& view, StatusNotes& notes,
                QObject* parent = nullptr);
    bool IsManaged() const { return m_managed; }
    // Looks at the folder again.
    void Check();

private:
    void Apply(bool managed);

    QString m_folder;
    MainWindow& m_frame;
    MainForm& m_view;
    StatusNotes& m_notes;
    QFileSystemWatcher m_watcher;
    bool m_managed = false;
    bool m_applied = false;
};
