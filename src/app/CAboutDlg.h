#pragma once

#include <QDialog>

class CLinkStatic;
class MessageBoxes;
class Shell;

// The About box: icon, the maker's line, the website link (always underlined) and OK.
// A fresh box is made for each showing, so a visited link is blue again next time.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    CAboutDlg(Shell& shell, MessageBoxes& boxes, QWidget* parent = nullptr);

    CLinkStatic* Link() const { return m_link; }

private:
    void OnInitDialog();

    CLinkStatic* m_link = nullptr;
};
