#pragma once

#include <QString>
#include <memory>

class BusInterface;
class DataFollower;
class MainWindow;
class CompositionRoot;
class MainForm;
class ManagedMode;
class MetricsExporter;
class RemoteInstance;
class SingleInstance;
class StatusNotes;
class TodaySchedule;

// What reaches the running program from outside its window: the commands on the instance
// socket and on the session bus, the metrics file, the clock warning in the status bar, a
// schedule managed elsewhere, data files changed by another program.
class OutsideWiring {
public:
    // metricsDir: empty for no metrics file.
    OutsideWiring(CompositionRoot& root, MainWindow& frame, MainForm& view, const TodaySchedule& today,
                  SingleInstance& instance, const QString& metricsDir);
    ~OutsideWiring();
    // A confirmed Exit: the metrics say the bells are down.
    void AtExit();

private:
    std::unique_ptr<RemoteInstance> m_remote;
    std::unique_ptr<BusInterface> m_bus;
    std::unique_ptr<MetricsExporter> m_metrics;
    std::unique_ptr<StatusNotes> m_notes;
    std::unique_ptr<ManagedMode> m_managed;
    std::unique_ptr<DataFollower> m_dataFollower;
};
