#include "platform/QtDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStandardPaths>

namespace {

const QString kProduct = QStringLiteral("Tocsin");

QMessageBox::Icon toQt(MessageBoxes::Icon icon)
{
    switch (icon) {
    case MessageBoxes::Icon::Information:
        return QMessageBox::Information;
    case MessageBoxes::Icon::Question:
        return QMessageBox::Question;
    case MessageBoxes::Icon::Warning:
        return QMessageBox::Warning;
    case MessageBoxes::Icon::Critical:
        return QMessageBox::Critical;
    case MessageBoxes::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

std::unique_ptr<QMessageBox> makeBox(QWidget* parent, const QString& caption, const QString& text,
                                     MessageBoxes::Icon icon)
{
    auto box = std::make_unique<QMessageBox>(parent);
    box->setWindowTitle(QtMessageBoxes::captionOrProduct(caption));
    box->setText(text);
    box->setTextFormat(Qt::PlainText); // names of tasks and files are shown as typed, never as markup
    box->setIcon(toQt(icon));
    return box;
}

} // namespace

QString QtMessageBoxes::captionOrProduct(const QString& caption)
{
    return caption.isEmpty() ? kProduct : caption;
}

std::unique_ptr<QMessageBox> QtMessageBoxes::question(QWidget* parent, const QString& caption,
                                                      const QString& text, Icon icon, Answer defaultAnswer)
{
    auto box = makeBox(parent, caption, text, icon);
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setDefaultButton(defaultAnswer == Answer::No ? QMessageBox::No : QMessageBox::Yes);
    box->setEscapeButton(QMessageBox::No);
    return box;
}

std::unique_ptr<QMessageBox> QtMessageBoxes::message(QWidget* parent, const QString& caption,
                                                     const QString& text, Icon icon)
{
    auto box = makeBox(parent, caption, text, icon);
    box->setStandardButtons(QMessageBox::Ok);
    box->setDefaultButton(QMessageBox::Ok);
    box->setEscapeButton(QMessageBox::Ok);
    return box;
}

MessageBoxes::Answer QtMessageBoxes::ask(QWidget* parent, const QString& caption, const QString& text,
                                         Icon icon, Answer defaultAnswer)
{
    const auto box = question(parent, caption, text, icon, defaultAnswer);
    // Anything but a press of Yes (the box closed some other way) counts as No.
    return box->exec() == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void QtMessageBoxes::tell(QWidget* parent, const QString& caption, const QString& text, Icon icon)
{
    message(parent, caption, text, icon)->exec();
}

void QtMessageBoxes::beep()
{
    QApplication::beep();
}

std::unique_ptr<QFileDialog> QtFilePickers::openFilesDialog(QWidget* parent, const QString& caption,
                                                            const QStringList& filters)
{
    auto dialog = std::make_unique<QFileDialog>(parent, caption);
    dialog->setFileMode(QFileDialog::ExistingFiles);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilters(filters);
    return dialog;
}

QStringList QtFilePickers::openFiles(QWidget* parent, const QString& caption, const QStringList& filters)
{
    const auto dialog = openFilesDialog(parent, caption, filters);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    return dialog->selectedFiles();
}

namespace {
// Qt's folder chooser refuses a name that is not there yet; this one makes it (one level, in a
// folder that exists) when the choice allows it.
class FolderDialog final : public QFileDialog {
public:
    FolderDialog(QWidget* parent, const FilePickers::FolderChoice& choice)
        : QFileDialog(parent, choice.title), m_newAllowed(choice.newFolderAllowed)
    {
        setFileMode(QFileDialog::Directory);
        setOption(QFileDialog::ShowDirsOnly);
        setOption(QFileDialog::DontUseNativeDialog); // the native one cannot be told to make it
    }

    void accept() override
    {
        const QStringList chosen = selectedFiles();
        if (m_newAllowed && chosen.size() == 1) {
            const QFileInfo folder(chosen.first());
            if (!folder.exists() && folder.dir().exists())
                QDir().mkdir(folder.absoluteFilePath());
        }
        QFileDialog::accept();
    }

private:
    bool m_newAllowed;
};
} // namespace

QString QtFilePickers::existingDirectory(QWidget* parent, const FolderChoice& choice)
{
    FolderDialog dialog(parent, choice);
    dialog.setDirectory(m_lastFolder.isEmpty() ? choice.startFolder : m_lastFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    m_lastFolder = dialog.selectedFiles().first();
    return m_lastFolder;
}

QString QtFilePickers::saveFile(QWidget* parent, const QString& caption, const QString& suggested,
                                const QStringList& filters)
{
    const QString start =
        QFileInfo(suggested).isAbsolute()
            ? suggested
            : QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(suggested);
    return QFileDialog::getSaveFileName(parent, caption, start, filters.join(QStringLiteral(";;")));
}

bool QtFilePickers::choosePrinter(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}
