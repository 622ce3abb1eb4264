#pragma once

#include <QApplication>
#include <memory>

class MainWindow;
class CompositionRoot;
class SingleInstance;

// The application object: settings root, style, single-instance check, the platform
// adapters, the frame and its form, then the event loop.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();

    // False ends the program (another instance runs, or start-up failed).
    bool InitInstance();
    int Run();

private:
    QApplication m_app;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<CompositionRoot> m_root;
    std::unique_ptr<MainWindow> m_frame; // after m_root: it uses the root's services
};
