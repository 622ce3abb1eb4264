#pragma once

#include <QDialog>

class LinkLabel;
class MessageBoxes;
class Shell;

// The About box: icon, the maker's line, the website link (always underlined) and OK.
// A fresh box is made for each showing, so a visited link is blue again next time.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    AboutDialog(Shell& shell, MessageBoxes& boxes, QWidget* parent = nullptr);

    LinkLabel* Link() const { return m_link; }

private:
    void OnInitDialog();

    LinkLabel* m_link = nullptr;
};
