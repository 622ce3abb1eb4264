#pragma once

#include <QMainWindow>

// The one top-level window around the main form.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    static QString Title();
};
