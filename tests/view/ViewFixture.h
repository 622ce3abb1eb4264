#pragma once

#include "app/SchedulingHost.h"
#include "platform/AsRunLog.h"
#include "platform/Clock.h"
#include "platform/Shell.h"
#include "platform/SoundOutputs.h"
#include "playback/TaskPlayback.h"
#include "schedule/Calendar.h"
#include "store/AppFolder.h"
#include "store/Holidays.h"
#include "store/Settings.h"
#include "store/TaskStore.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeMediaEngine.h"
#include "support/FakeMixer.h"
#include "support/FakePower.h"
#include "support/FakeSoundOutputs.h"
#include "view/MainForm.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <vector>

// Doubles for the outside world the form reaches; each records what it was asked.
class FakeShell final : public Shell {
public:
    void open(const QString& target, Done done) override
    {
        opened.append(target);
        done(42);
    }
    QStringList opened;
};

// Local time as the clock reads it, from "YYYY-MM-DD HH:MM:SS" (TZ of the test applies).
inline Clock::TimePoint At(const char* localText)
{
    return std::chrono::system_clock::from_time_t(ParseDateTime(QString::fromLatin1(localText)));
}

// A form over a data folder of its own; files are written before the form starts up.
struct ViewFixture {
    ViewFixture() : log(clock, folder.filePath(QStringLiteral("tocsin.log")))
    {
        SetAppFolderOverride(folder.path());
        mixer.value = 20000;
        power.offWhy = QStringLiteral("not allowed");
    }

    void write(const QString& name, const QByteArray& text) const
    {
        QFile f(folder.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray read(const QString& name) const
    {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A folder standing where a data file belongs makes every write of that file fail.
    void blockWrites(const QString& name) const { QVERIFY(QDir(folder.path()).mkdir(name)); }

    ViewServices services()
    {
        return {clock, messages, pickers, mixer, power, screenSaver, shell, media, log, &outputs};
    }
    // The form with the stored settings and the scheduling host beside it, wired as the
    // composition root wires them.
    MainForm& make() { return make(services()); }
    MainForm& make(const ViewServices& with)
    {
        view.reset();
        host = std::make_unique<SchedulingHost>(with, tasks.Rows(), holidays.Dates(), settings);
        view = std::make_unique<MainForm>(with, host->Playback(), settings, tasks, holidays);
        host->SetWindow(view.get());
        QObject::connect(view.get(), &MainForm::Loaded, host.get(), &SchedulingHost::StartTimers);
        QObject::connect(view.get(), &MainForm::RingRequested, host.get(), &SchedulingHost::Ring);
        QObject::connect(view.get(), &MainForm::DaySchedulesReplaced, host.get(),
                         &SchedulingHost::SetDaySchedules);
        return *view;
    }
    TimerHost& timers() { return host->Timers(); }
    // The default output's playback, as the form shows it.
    const TaskPlayback& playback() { return *host->Playback().PlaybackOn(QString()); }
    MainForm& start()
    {
        make().OnInitialUpdate();
        return *view;
    }

    template <class W> W* control(FormId id) const { return qobject_cast<W*>(view->Control(id)); }

    QTemporaryDir folder;
    FakeClock clock{At("2026-12-23 10:00:00")}; // a Wednesday
    FakeMessageBoxes messages;
    FakeFilePickers pickers;
    FakeMixer mixer;
    FakePower power;
    FakeScreenSaver screenSaver;
    FakeShell shell;
    FakeMediaEngine media;
    FakeSoundOutputs outputs;
    AsRunLog log;
    Settings settings;
    TaskStore tasks;
    HolidayStore holidays;
    std::unique_ptr<SchedulingHost> host;
    std::unique_ptr<MainForm> view;
};

// song.ini text holding these tasks in order (Name, Time, Duration, Type, Device, Recurrence,
// an Output when a seventh field is given and a Schedule when an eighth is).
inline QByteArray SongIni(const QList<QStringList>& tasks)
{
    static const char* keys[] = {"Name", "Time", "Duration", "Type", "Device", "Recurrence"};
    QByteArray text;
    for (int i = 0; i < tasks.size(); ++i) {
        text += "[FileInfo" + QByteArray::number(i) + "]\r\n";
        for (int k = 0; k < 6; ++k)
            text += QByteArray(keys[k]) + "=" + tasks[i].value(k).toUtf8() + "\r\n";
        text += "Notes=\r\n";
        if (!tasks[i].value(6).isEmpty())
            text += "Output=" + tasks[i].value(6).toUtf8() + "\r\n";
        if (!tasks[i].value(7).isEmpty())
            text += "Schedule=" + tasks[i].value(7).toUtf8() + "\r\n";
    }
    return text;
}
