#pragma once

class QWidget;

// Ties the form's labels to the fields they name (a label's buddy is what a screen reader calls
// the field) and names the fields that have no label of their own, so that every control of the
// form is read by name. The form's controls must exist, found by their object names.
void NameFormControls(QWidget& form);
