#pragma once

#include "DialogDriver.h"
#include "EditingFixture.h"
#include "FakeTaskTable.h"
#include "editing/AddTaskDialog.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"

#include <QObject>
#include <QTest>
#include <memory>

// A fresh Add dialog over a private folder, a fake table, message boxes, file pickers and clock.
// Test classes derive from it and call Start() and Stop() from init() and cleanup().
class AddTaskFixture : public QObject {
protected:
    void Start()
    {
        m_folder = std::make_unique<EditingFolder>();
        m_table = FakeTaskTable{};
        m_messages = FakeMessageBoxes{};
        m_pickers = FakeFilePickers{};
        m_dialog = std::make_unique<AddTaskDialog>(m_table, m_messages, m_pickers, m_clock);
    }

    void Stop()
    {
        m_dialog.reset();
        m_folder.reset();
    }

    std::unique_ptr<EditingFolder> m_folder;
    FakeTaskTable m_table;
    FakeMessageBoxes m_messages;
    FakeFilePickers m_pickers;
    FakeClock m_clock{OpeningMoment()};
    std::unique_ptr<AddTaskDialog> m_dialog;
};
