#pragma once

#include "app/FrameWiring.h"
#include "app/MainWindow.h"
#include "view/ViewFixture.h"

#include <QAction>

// The frame with the form inside and every command wired, over the form's data folder;
// song.ini (and any other file) is written before start().
struct FrameFixture {
    void start()
    {
        view.start();
        WireCommands(frame, *view.view, view.services(), *view.host, view.settings);
    }
    void trigger(int id) { frame.Action(id)->trigger(); }

    ViewFixture view;
    FakeMessageBoxes frameBoxes;
    MainWindow frame{MainWindow::Services{frameBoxes, [] { return false; }, [](int) {}}};
};
