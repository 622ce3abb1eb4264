#pragma once

#include "app/FrameWiring.h"
#include "app/MainWindow.h"
#include "view/ViewFixture.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QScrollArea>
#include <QTimer>
#include <functional>

// A modal window opened by a command or key: note its title and close it again; empty when
// none opened.
inline QString TitleOfNextModal(const std::function<void()>& open)
{
    QString title;
    QTimer::singleShot(0, [&title] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            title = w->windowTitle();
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
        }
    });
    open();
    return title;
}

// The frame with the form inside and every command wired, over the form's data folder;
// song.ini (and any other file) is written before start().
struct FrameFixture {
    void start()
    {
        view.start();
        WireCommands(frame, *view.view, view.services(), *view.host, view.settings);
    }
    void trigger(int id) { frame.Action(id)->trigger(); }
    // The form inside the frame, in a scroll area, as the program shows it; taken back out
    // before the fixture ends, so that each owner deletes only its own.
    void placeForm()
    {
        m_scroll = new QScrollArea(&frame);
        m_scroll->setFrameShape(QFrame::NoFrame);
        m_scroll->setWidget(view.view.get());
        frame.setCentralWidget(m_scroll);
    }
    FrameFixture() = default;
    FrameFixture(const FrameFixture&) = delete;
    FrameFixture& operator=(const FrameFixture&) = delete;
    ~FrameFixture()
    {
        if (m_scroll)
            m_scroll->takeWidget();
    }

    ViewFixture view;
    FakeMessageBoxes frameBoxes;
    MainWindow frame{MainWindow::Services{frameBoxes, [] { return false; }, [](int) {}}};
    QScrollArea* m_scroll = nullptr;
};
