#pragma once

#include <QApplication>
#include <memory>

class MainWindow;
class CompositionRoot;
class OutsideWiring;
class SingleInstance;

// The application object: settings root, style, single-instance check, the platform
// adapters, the frame and its form, then the event loop.
class Application {
public:
    // metricsDir: where tocsin.prom is kept current, empty for none.
    Application(int& argc, char** argv, QString metricsDir = {});
    ~Application();

    // The organisation and application names, which the data folder's place depends on.
    static void SetNames();

    // False ends the program (start-up failed).
    bool InitInstance();
    // The exit code: non-zero when another Tocsin holds the data folder and this start could
    // not bring it to the front.
    int Run();

private:
    int& m_argc;
    char** m_argv;
    QString m_metricsDir;
    std::unique_ptr<QApplication> m_app;
    QString m_sessionBus;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<CompositionRoot> m_root;
    std::unique_ptr<MainWindow> m_frame; // after m_root: it uses the root's services
    std::unique_ptr<OutsideWiring> m_outside;
};
