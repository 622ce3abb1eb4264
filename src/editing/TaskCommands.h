#pragma once

#include "editing/EntryPreview.h"

#include <QStringList>

class Clock;
class FilePickers;
class MessageBoxes;
class QWidget;
class SoundOutputs;
class TaskTableView;

// The task commands of the main view. Each one takes the view's task table and the seams
// it needs; the view's buttons, menu items and the double-click call them directly:
//
//   Add, "Add a play task"            -> Editing::OnAddTask(this, *this, messages, pickers, clock)
//   Modify, "Modify..", double-click  -> Editing::OnModifyTask(this, *this, messages, pickers, clock)
//   Delete                            -> Editing::OnDeleteTask(this, *this, messages)
//   "Delete.." (32787)                -> Editing::OnDeleteRowOnly(*this)
//
// Every command acts on the record whose row was selected (TaskTableView::SelectedRecord()),
// whatever filter or sort the table shows, and does nothing when no row is selected.
// A failed write is shown to the user and leaves song.ini and the playlist files as they were.
// They live in a namespace because the view's own handlers carry the same names.
namespace Editing {

// Runs the modal "Add new task of timed playback" dialog; on OK the new task is stored last.
// outputs (may be null) lists the sinks its output drop-down offers and plays its "Preview" (which
// gives way to a bell wherever bellOn says one plays), schedules the day schedules its
// "Schedules:" offers besides "Normal".
void OnAddTask(QWidget* parent, TaskTableView& table, MessageBoxes& messages, FilePickers& pickers,
               const Clock& clock, SoundOutputs* outputs = nullptr, const QStringList& schedules = {},
               const EntryPreview::BellOn& bellOn = {});

// Runs the modal modify dialog on the cells of the row that shows the selected record (the
// clicked row, or where a refill has since put it; nothing when the table no longer shows it);
// on OK that record is rewritten in place and its playlist written under the (possibly new) name.
void OnModifyTask(QWidget* parent, TaskTableView& table, MessageBoxes& messages, FilePickers& pickers,
                  const Clock& clock, SoundOutputs* outputs = nullptr, const QStringList& schedules = {},
                  const EntryPreview::BellOn& bellOn = {});

// Asks "Are you sure you want to delete it?"; on Yes removes the selected task (found again in
// song.ini by its content; told and nothing deleted when it is no longer stored) from song.ini,
// renumbers the rest and deletes its playlist file unless another task still uses that name.
void OnDeleteTask(QWidget* parent, TaskTableView& table, MessageBoxes& messages);

// The chosen task is no longer stored as the table showed it (song.ini changed beside Tocsin):
// the user is told that the Delete (or, modifying, the Modify) changed nothing.
void TellTaskGone(QWidget* parent, MessageBoxes& messages, const QString& name, bool modifying);

// Removes the selected row from the table only; nothing stored changes, and the row comes back
// at the next refill.
void OnDeleteRowOnly(TaskTableView& table);

} // namespace Editing
