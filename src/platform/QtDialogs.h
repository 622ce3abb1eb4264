#pragma once

#include "platform/MessageBoxes.h"

#include <memory>

class QFileDialog;
class QMessageBox;

// The real message boxes: Qt's QMessageBox with exactly the buttons, default and icon asked for.
class QtMessageBoxes final : public MessageBoxes {
public:
    Answer ask(QWidget* parent, const QString& caption, const QString& text, Icon icon,
               Answer defaultAnswer) override;
    void tell(QWidget* parent, const QString& caption, const QString& text, Icon icon) override;
    void beep() override;

    // The boxes that ask and tell show, built but not shown.
    static std::unique_ptr<QMessageBox> question(QWidget* parent, const QString& caption, const QString& text,
                                                 Icon icon, Answer defaultAnswer);
    static std::unique_ptr<QMessageBox> message(QWidget* parent, const QString& caption, const QString& text,
                                                Icon icon);
    // An empty caption shows the product name, as the desktop's own boxes do.
    static QString captionOrProduct(const QString& caption);
};

// The real file and folder pickers over QFileDialog, and the print dialog.
class QtFilePickers final : public FilePickers {
public:
    QStringList openFiles(QWidget* parent, const QString& caption, const QStringList& filters) override;
    // Opens in the last folder chosen in this run, else in the choice's start folder.
    QString existingDirectory(QWidget* parent, const FolderChoice& choice) override;
    QString saveFile(QWidget* parent, const QString& caption, const QString& suggested,
                     const QStringList& filters) override;
    bool choosePrinter(QWidget* parent, QPrinter& printer) override;

    // The dialog that openFiles shows, built but not shown.
    static std::unique_ptr<QFileDialog> openFilesDialog(QWidget* parent, const QString& caption,
                                                        const QStringList& filters);

private:
    QString m_lastFolder;
};
