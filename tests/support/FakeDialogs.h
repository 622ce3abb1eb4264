#pragma once

#include "platform/MessageBoxes.h"

#include <QList>
#include <QPrinter>
#include <functional>
#include <utility>

// Test doubles: they record what was shown and answer from queues.
class FakeMessageBoxes final : public MessageBoxes {
public:
    struct Shown {
        QString caption;
        QString text;
        Icon icon = Icon::None;
        bool question = false;
        Answer defaultAnswer = Answer::Ok;
    };

    Answer ask(QWidget*, const QString& caption, const QString& text, Icon icon,
               Answer defaultAnswer) override
    {
        shown.append({caption, text, icon, true, defaultAnswer});
        return answers.isEmpty() ? Answer::No : answers.takeFirst();
    }
    void tell(QWidget*, const QString& caption, const QString& text, Icon icon) override
    {
        shown.append({caption, text, icon, false, Answer::Ok});
        // A box nobody answers: what goes on while it is open (the real box's event loop) runs here.
        if (whileOpen)
            std::exchange(whileOpen, nullptr)();
    }
    void beep() override { ++beeps; }

    QList<Answer> answers; // next answers to questions; No when empty
    QList<Shown> shown;
    int beeps = 0;
    std::function<void()> whileOpen; // run once, inside the next tell
};

class FakeFilePickers final : public FilePickers {
public:
    QStringList openFiles(QWidget*, const QString& caption, const QStringList& filters) override
    {
        lastCaption = caption;
        lastFilters = filters;
        return nextFiles.isEmpty() ? QStringList{} : nextFiles.takeFirst();
    }
    QString existingDirectory(QWidget*, const FolderChoice& choice) override
    {
        lastCaption = choice.title;
        lastFolderChoice = choice;
        return nextDirectories.isEmpty() ? QString{} : nextDirectories.takeFirst();
    }

    QString saveFile(QWidget*, const QString& caption, const QString& suggested,
                     const QStringList& filters) override
    {
        lastCaption = caption;
        lastSuggested = suggested;
        lastFilters = filters;
        return nextSaveFiles.isEmpty() ? QString{} : nextSaveFiles.takeFirst();
    }
    // The next answer of the print dialog: a PDF file's path, or empty to cancel.
    bool choosePrinter(QWidget*, QPrinter& printer) override
    {
        ++printDialogs;
        if (nextPrintFiles.isEmpty())
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(nextPrintFiles.takeFirst());
        return true;
    }

    QList<QStringList> nextFiles;
    QStringList nextSaveFiles;
    QStringList nextPrintFiles;
    QString lastSuggested;
    int printDialogs = 0;
    QStringList nextDirectories;
    QString lastCaption;
    QStringList lastFilters;
    FolderChoice lastFolderChoice;
};
