#pragma once

#include <QDialog>

class QTextBrowser;

// Tocsin's own help window, for a desktop that has no viewer for the help: the shipped HTML in a
// text browser that follows the help's own links. One window per parent, raised when shown again.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // Shows htmlPath (empty when no help was found beside the program, which the window then says).
    static HelpWindow* Show(QWidget* parent, const QString& htmlPath);
    QTextBrowser* Browser() const { return m_browser; }

private:
    explicit HelpWindow(QWidget* parent);

    QTextBrowser* m_browser = nullptr;
};
