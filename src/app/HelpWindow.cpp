#include "app/HelpWindow.h"

#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr QSize kHelpSize{640, 520};
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("How to use"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser = new QTextBrowser(this);
    m_browser->setOpenLinks(true);
    m_browser->setOpenExternalLinks(false); // an address outside the help is not ours to open here
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    resize(kHelpSize);
}

HelpWindow* HelpWindow::Show(QWidget* parent, const QString& htmlPath)
{
    auto* window = parent ? parent->findChild<HelpWindow*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!window)
        window = new HelpWindow(parent);
    if (htmlPath.isEmpty())
        window->m_browser->setPlainText(
            tr("The help pages were not found: help/index.html is missing beside the program."));
    else
        window->m_browser->setSource(QUrl::fromLocalFile(htmlPath));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
