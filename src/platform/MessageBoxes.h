#pragma once

#include <QString>
#include <QStringList>

class QPrinter;
class QWidget;

// Seam for every modal message box, so tests can answer them and read their exact texts.
class MessageBoxes {
public:
    enum class Icon { None, Information, Question, Warning, Critical };
    enum class Answer { Ok, Yes, No };

    virtual ~MessageBoxes() = default;
    // A Yes/No question; defaultAnswer is the button that Enter presses.
    virtual Answer ask(QWidget* parent, const QString& caption, const QString& text, Icon icon,
                       Answer defaultAnswer) = 0;
    // A message with an OK button only. An empty caption means the product name.
    virtual void tell(QWidget* parent, const QString& caption, const QString& text, Icon icon) = 0;
    // The system's alert sound (played before some messages).
    virtual void beep() {}
};

// Seam for the open-file and folder dialogs.
class FilePickers {
public:
    virtual ~FilePickers() = default;
    // Multiple selection; filters are Qt name filters ("Description (*.a *.b)") in order.
    // An empty list means the user cancelled.
    virtual QStringList openFiles(QWidget* parent, const QString& caption, const QStringList& filters) = 0;
    // The folder chooser. An empty text means the user cancelled.
    struct FolderChoice {
        QString title;
        QString startFolder;           // where the chooser opens until a folder has been chosen
        bool newFolderAllowed = false; // a typed name of a folder that is not there yet is made
    };
    virtual QString existingDirectory(QWidget* parent, const FolderChoice& choice) = 0;
    // The save-file dialog, opening on suggested (a file name, or a path); it asks before an
    // existing file is replaced. An empty text means the user cancelled.
    virtual QString saveFile(QWidget* parent, const QString& caption, const QString& suggested,
                             const QStringList& filters) = 0;
    // The print dialog (a printer, or a PDF file); false means the user cancelled.
    virtual bool choosePrinter(QWidget* parent, QPrinter& printer) = 0;
};
