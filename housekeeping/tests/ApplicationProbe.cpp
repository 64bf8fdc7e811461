// A program that starts the application frame as the viewer does and then
// runs one scenario, so that the tests can check a real start in a process
// of its own: the application object, the lock file, the sweep of old work
// folders, the log hooks and the main loop. It writes "name=value" lines.
#include "base/core/rkDestructionManager.h"
#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/AbstractMainWindow.h"
#include "housekeeping/gui/HelpLauncherFactory.h"
#include "housekeeping/gui/HelpManager.h"
#include "housekeeping/gui/MainWindowMessage.h"
#include "housekeeping/gui/PresentationManager.h"
#include "housekeeping/gui/TConcreteUiFactory.h"

#include <CGAL/assertions.h>

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QSettings>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QWidget>

#include <cpl_conv.h>
#include <cpl_error.h>
#include <osg/Notify>

#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

using nquarex::housekeeping::ApplicationManager;
using nquarex::housekeeping::ErrorHandler;

namespace {

// Throws from its event handler, as a faulty widget might.
class Thrower : public QObject
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("handler failed");
        return QObject::event(event);
    }
};

// The smallest main window of a program.
class ProbeWindow : public nquarex::housekeeping::gui::AbstractMainWindow
{
public:
    bool allow_close() const override { return true; }
    rkBase::AbstractProgress* progress() override { return nullptr; }
    void clear_selection_point() override { }
    void set_selection_point(const double*) override { }
    bool get_selection_point(double&, double&, double&) override { return false; }
    void setUndoRedoActions(QAction* undoAction, QAction*) override { undo = undoAction; }
    void setImportActions(QAction*, QAction*, QAction*) override { }
    void setSaveActions(QAction*, QAction*, QAction*) override { }
    void setExportAction(QAction*) override { }
    void setFocusToActiveView(Qt::FocusReason) override { }

    QAction* undo = nullptr;
};

// The viewer registers a help launcher under its product name.
class ProbeLauncher : public nquarex::housekeeping::gui::HelpLauncher
{
public:
    bool show_page(const QString&, bool) override { return true; }
};

const nquarex::housekeeping::gui::TConcreteUiFactory<nquarex::housekeeping::gui::HelpLauncherFactory,
    ProbeLauncher>
    s_launcher("QuarexViewer");

void print(const char* name, const QString& value)
{
    std::cout << name << "=" << value.toStdString() << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string scenario = argc > 1 ? argv[1] : "start";
    rkBase::rkProductInfo::init("QuarexViewer");

    if (scenario == "options") {
        // What an earlier run stored.
        QSettings settings;
        settings.setValue("application/create_unique_object_names", false);
        settings.setValue("application/industry_sector", 1);
        settings.setValue("application/useSystemProxySettings", false);
        settings.setValue("performance_options/use_multithreading", true);
        settings.setValue("performance_options/seismicRenderQuality", 1);
        settings.setValue("viewer_options/background_color", "#102030");
        settings.setValue("viewer_options/shader_rendering", false);
        settings.setValue("animation_tool/pathToFFmpegExecutable", "/usr/bin/ffmpeg");
        settings.setValue("application/useOptimizedFlowpaths", true);
        settings.setValue("application/useToolboxAutoSelect", true);
    }

    ApplicationManager& manager = ApplicationManager::instance();
    manager.init(argc, argv, "probe", true);
    print("log",
        QString::fromStdString(nquarex::housekeeping::ErrorProtocol::const_instance().log_file_name()));
    print("pixel_ratio", qEnvironmentVariable("QT_DEVICE_PIXEL_RATIO"));
    print("ideal_threads", QString::number(QThread::idealThreadCount()));
    print("pool_threads", QString::number(QThreadPool::globalInstance()->maxThreadCount()));
    print("gdal_data", qEnvironmentVariable("GDAL_DATA"));
    print("proj_lib", qEnvironmentVariable("PROJ_LIB"));
    print("fix_esri_wkt", QString::fromLatin1(CPLGetConfigOption("GDAL_FIX_ESRI_WKT", "")));

    if (scenario == "options") {
        print("unique_names", manager.createUniqueObjectNames() ? "true" : "false");
        print("industry_sector", QString::number(manager.industrySector()));
        print("mouse_mode", QString::number(manager.mouseMode()));
        print("system_proxy", manager.useSystemProxySettings() ? "true" : "false");
        print("multithreading_option", manager.useMultiThreadedRendering() ? "true" : "false");
        print("seismic_quality", QString::number(manager.seismicRenderQuality()));
        print("background", manager.viewBackgroundColour().name());
        print("highlight", manager.viewHighlightColour().name());
        print("ffmpeg", manager.linkToFFMPEG());
        print("stored_unique_names", QSettings().value("application/create_unique_object_names").toString());
        print("optimized_flowpaths", manager.useOptimizedFlowpaths() ? "true" : "false");
        print("toolbox_auto_select", manager.useToolboxAutoSelect() ? "true" : "false");
    } else if (scenario == "defaults") {
        // Every option as an empty store leaves it.
        const auto text = [](bool on) { return QString::fromLatin1(on ? "true" : "false"); };
        print("animateCameraJumps", text(manager.animateCameraJumps()));
        print("createUniqueObjectNames", text(manager.createUniqueObjectNames()));
        print("hqDownsample", text(manager.hqDownsample()));
        print("industrySector", QString::number(manager.industrySector()));
        print("linkToFFMPEG", manager.linkToFFMPEG());
        print("mouseMode", QString::number(manager.mouseMode()));
        print("showEntityIds", text(manager.showEntityIds()));
        print("transparencyAffectsHighlight", text(manager.transparencyAffectsHighlight()));
        print("use3DViewByDefault", text(manager.use3DViewByDefault()));
        print("useExternalHelpViewer", text(manager.useExternalHelpViewer()));
        print("useEyeVisibilityIndicator", text(manager.useEyeVisibilityIndicator()));
        print("useHighlightColourForSelection", text(manager.useHighlightColourForSelection()));
        print("useMetricLabelSize", text(manager.useMetricLabelSize()));
        print("useMetricSymbolSize", text(manager.useMetricSymbolSize()));
        print("useMetricSymbolSize3d", text(manager.useMetricSymbolSize3d()));
        print("useMultiThreadedRendering", text(manager.useMultiThreadedRendering()));
        print("useOptimizedFlowpaths", text(manager.useOptimizedFlowpaths()));
        print("useToolboxAutoSelect", text(manager.useToolboxAutoSelect()));
        print("useTriPanelViewFrame", text(manager.useTriPanelViewFrame()));
        print("viewHighlightColour", manager.viewHighlightColour().name());
        print("useShaderRendering", text(manager.useShaderRendering()));
    } else if (scenario == "frame") {
        // The user-interface share as the viewer brings it up: controllers,
        // presentations, the help manager and a main window that sends its
        // messages; then the ordered teardown below.
        nquarex::housekeeping::ControllerManager::instance().init();
        nquarex::housekeeping::gui::HelpManager::instance();
        nquarex::housekeeping::gui::PresentationManager::instance().init();
        auto* window = new ProbeWindow;
        for (int kind : {6, 0, 5}) {
            auto* msg = nquarex::housekeeping::gui::MainWindowMessage::instance();
            msg->m_type = kind;
            msg->m_mainWindow = window;
            if (kind == 0)
                msg->m_widget = window->menuBar();
            nquarex::housekeeping::Message::dispatch(msg);
        }
        print("menus", QString::number(window->menuBar()->actions().size()));
        print("undo", window->undo ? window->undo->text() : QString());
        if (std::strcmp(argc > 2 ? argv[2] : "", "keep-window") != 0)
            delete window;
    } else if (scenario == "hooks") {
        qCritical("a critical Qt message");
        qWarning("a Qt warning");
        // A worker thread has no handler of its own: GDAL's default, the log.
        std::thread([] { CPLError(CE_Warning, CPLE_AppDefined, "a GDAL warning"); }).join();
        osg::notify(osg::FATAL) << "a fatal scene-graph notice" << std::endl;
        osg::notify(osg::WARN) << "a scene-graph warning" << std::endl;
        CGAL::warning_fail("x > 0", "probe.cpp", 7, "explanation");
    } else if (scenario == "loop") {
        QWidget window;
        manager.top_level_widget(&window);
        manager.show(nullptr);
        print("window_visible", window.isVisible() ? "true" : "false");
        QWidget other;
        manager.show(&other);
        print("other_visible", other.isVisible() ? "true" : "false");
        // Activation reaches the application through the window system's events.
        QCoreApplication::processEvents();
        print("main_window_active", QApplication::activeWindow() == &window ? "true" : "false");
        Thrower thrower;
        std::thread worker;
        QTimer::singleShot(
            0, [&thrower] { QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User)); });
        QTimer::singleShot(50, [&worker] {
            worker = std::thread(
                [] { ErrorHandler::instance().fatal_error(std::string("probe ends the loop")); });
        });
        manager.main_loop();
        worker.join();
        print("loop", "ended");
        print("in_loop", manager.in_main_loop() ? "true" : "false");
    }

    rkBase::rkDestructionManager::instance().destroy_objects();
    print("exit", "clean");
    return 0;
}
