#pragma once

#include "base/core/TrkDestructor.h"

#include <QColor>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class QApplication;
class QNetworkProxy;
class QTranslator;
class QWidget;

namespace nquarex::housekeeping {

// How the mouse buttons drive the views; the preference pages give the
// numbers their meaning.
enum MouseMode : std::int32_t
{
    MouseModeStandard = 0,
    MouseModeAlternative = 1
};

// The levels of seismic rendering, 2 the most demanding.
enum SeismicRenderQuality : std::int32_t
{
    SeismicRenderLow = 0,
    SeismicRenderMedium = 1,
    SeismicRenderHigh = 2
};

// The application singleton: owns the Qt application object and carries the
// process from start to end. init() prepares the environment, the lock file
// of the logon session, the Qt library paths, the QML type, the application
// object, the log hooks of Qt, GDAL, CGAL and the scene graph, and the user
// options; show() puts the main window up; main_loop() runs the event loop
// and tidies the scene graph and GDAL up when it returns; exit_main_loop(),
// quit() and relaunch() end the loop.
//
// It also keeps the user options, loaded once at init and written back one
// key at a time by each setter, and the OpenGL capabilities that the viewer
// core measures. Getters may be called from any thread (the options are
// single atomic values); everything else runs on the GUI thread, except
// exit_main_loop(), which a fatal error may reach from any thread.
//
// A singleton torn down in destruction phase 5, which deletes the
// application object.
class ApplicationManager : public QObject
{
    Q_OBJECT

public:
    // The module identifier of the frame's QML types.
    static const char* const QML_NAMESPACE;

    static ApplicationManager& instance();
    static const ApplicationManager& const_instance();

    // Start-up; name is not used. Meant to run once per process.
    void init(int& argc, char**& argv, const char* name, bool gui);
    // Adds the installation's plug-in and QML folders to Qt's library paths.
    static void setupQtPaths(int& argc, char** argv);
    // Points GDAL, GeoTIFF and PROJ at the installation's data folders,
    // unless the system's own GDAL and PROJ data are there.
    void initialiseGDALPaths();

    // Shows the widget (the main window when null) and activates the main window.
    void show(QWidget* widget) const;
    // Registers the main window, once, before the main loop.
    void top_level_widget(QWidget* widget);
    QWidget* top_level_widget() const;
    QApplication* qapplication() const;
    // An empty translator, made by init and never installed.
    QTranslator* qtranslator() const;
    bool isGuiApp() const { return m_gui_application; }
    // For a process that made its application object itself (a host
    // program, a test program) instead of calling init: whether it runs with
    // a user interface.
    void setGuiApp(bool gui) { m_gui_application = gui; }
    // True while main_loop runs the event loop.
    bool in_main_loop() const { return m_in_main_loop.load(); }

    // Runs the event loop; then clears the scene graph's object cache, closes
    // its plug-ins and gives GDAL back its previous error handler.
    void main_loop() const;
    // Leaves the event loop with code 0 when it runs; any thread.
    void exit_main_loop() const;
    void quit();
    // Quits and starts a new copy of the program with the same arguments.
    void relaunch();
    // Applies the system-proxy option and reports the proxy in the log.
    void updateProxySettings();

    bool resetIdsOnOpen() const { return m_reset_ids_on_open.load(); }
    void setResetIdsOnOpen(bool reset) { m_reset_ids_on_open = reset; }
    bool isSuspended() const { return m_suspended.load(); }
    void setSuspended(bool suspended);

    // The name of the lock file of this logon session in the temporary folder.
    static QString session_lock_file_path();
    // The largest thread count of the global pool after init, for a machine
    // of the given ideal thread count and a pool of the given largest count.
    static int reduced_max_thread_count(int idealThreads, int maxThreads);
    // The log line of the proxy test for the answer of the proxy factory.
    static std::string describe_proxies(const QList<QNetworkProxy>& proxies);

    // User options; see the option table of the preference pages.
    bool createUniqueObjectNames() const { return m_create_unique_object_names; }
    void setCreateUniqueObjectNames(bool on);
    bool useToolboxAutoSelect() const { return m_use_toolbox_auto_select; }
    void setUseToolboxAutoSelect(bool on);
    bool useOptimizedFlowpaths() const { return m_use_optimized_flowpaths; }
    void setUseOptimizedFlowpaths(bool on);
    bool useEyeVisibilityIndicator() const { return m_use_eye_visibility_indicator; }
    void setUseEyeVisibilityIndicator(bool on);
    int industrySector() const { return m_industry_sector; }
    void setIndustrySector(int sector);
    MouseMode mouseMode() const { return static_cast<MouseMode>(m_mouse_mode.load()); }
    // Emits mouseButtonsPreferencesChanged after writing.
    void setMouseMode(MouseMode mode);
    bool useSystemProxySettings() const { return m_use_system_proxy_settings; }
    void setUseSystemProxySettings(bool on);
    bool useExternalHelpViewer() const { return m_use_external_help_viewer; }
    void setUseExternalHelpViewer(bool on);
    bool showEntityIds() const { return m_show_entity_ids; }
    void setShowEntityIds(bool on);
    // Kept in the unit registry's class-wide flag.
    void setShowHiddenAttributes(bool on);
    // The option, and at least two idle threads in the global pool.
    bool useMultiThreading() const;
    void setUseMultiThreading(bool on);
    bool useMultiThreadedRendering() const { return m_use_multithreaded_rendering; }
    void setUseMultiThreadedRendering(bool on);
    // 0 without shader rendering; 2 is answered with 1 on a software renderer.
    SeismicRenderQuality seismicRenderQuality() const;
    void setSeismicRenderQuality(SeismicRenderQuality quality);
    bool animateCameraJumps() const { return m_animate_camera_jumps; }
    void setAnimateCameraJumps(bool on);
    bool hqDownsample() const { return m_hq_downsample; }
    void setHQDownsample(bool on);
    QColor viewBackgroundColour() const;
    // An invalid colour changes nothing.
    void setViewBackgroundColour(const QColor& colour);
    QColor viewHighlightColour() const;
    void setViewHighlightColour(const QColor& colour);
    bool useHighlightColourForSelection() const { return m_use_highlight_colour_for_selection; }
    void setUseHighlightColourForSelection(bool on);
    bool transparencyAffectsHighlight() const { return m_transparency_affects_highlight; }
    void setTransparencyAffectsHighlight(bool on);
    bool useMetricSymbolSize() const { return m_use_metric_symbol_size; }
    void setUseMetricSymbolSize(bool on);
    bool useMetricLabelSize() const { return m_use_metric_label_size; }
    void setUseMetricLabelSize(bool on);
    bool useShaderRendering() const { return m_use_shader_rendering; }
    void setUseShaderRendering(bool on);
    bool useTriPanelViewFrame() const { return m_use_tri_panel_view_frame; }
    void setUseTriPanelViewFrame(bool on);
    bool use3DViewByDefault() const { return m_use_3d_view_by_default; }
    void setUse3DViewByDefault(bool on);
    bool useMetricSymbolSize3d() const { return m_use_metric_symbol_size_3d; }
    void setUseMetricSymbolSize3d(bool on);
    QString linkToFFMPEG() const;
    void setLinkToFFMPEG(QString path);

    // Adjusts a colour that would vanish against the view background.
    void checkColourAgaistBackground(QColor& colour) const;
    // The modifier key of the tools: Alt.
    Qt::KeyboardModifiers keyboardModifier() const { return Qt::AltModifier; }
    QString modifierKeyName() const { return QStringLiteral("Alt"); }

    // OpenGL capabilities, filled by the viewer core once it has a context.
    bool glTest() const { return m_gl_test; }
    void setGlTest(bool passed) { m_gl_test = passed; }
    float glVersion() const { return m_gl_version; }
    void setGLVersion(float version) { m_gl_version = version; }
    float glslVersion() const { return m_glsl_version; }
    void setGlslVersion(float version) { m_glsl_version = version; }
    bool glslAvail() const { return m_glsl_avail; }
    void setGlslAvail(bool available) { m_glsl_avail = available; }
    bool geomShaderAvail() const { return m_geom_shader_avail; }
    void setGeomShaderAvail(bool available) { m_geom_shader_avail = available; }
    bool vertShaderAvail() const { return m_vert_shader_avail; }
    void setVertShaderAvail(bool available) { m_vert_shader_avail = available; }
    bool fragShaderAvail() const { return m_frag_shader_avail; }
    void setFragShaderAvail(bool available) { m_frag_shader_avail = available; }
    bool shaderInstancingAvail() const { return m_shader_instancing_avail; }
    void setShaderInstancingAvail(bool available) { m_shader_instancing_avail = available; }
    bool fpTexturesAvail() const { return m_fp_textures_avail; }
    void setFpTexturesAvail(bool available) { m_fp_textures_avail = available; }
    // Set once by the viewer core; a name with "Gallium" marks a software renderer.
    const std::string& glRenderer() const { return m_gl_renderer; }
    void setGlRenderer(const std::string& renderer);
    int totalGraphicsMemory() const { return m_total_graphics_memory; }
    void setTotalGraphicsMemory(int megabytes) { m_total_graphics_memory = megabytes; }
    bool likelyUsingSoftwareMesa() const;
    bool instancedDipRenderingAvail() const;

signals:
    void suspendApplication();
    void resumeApplication();
    void mouseButtonsPreferencesChanged(housekeeping::MouseMode mode);

private:
    friend class rkBase::TrkDestructor<ApplicationManager>;
    friend struct std::default_delete<ApplicationManager>;

    struct SessionLock;

    ApplicationManager();
    ~ApplicationManager() override;
    ApplicationManager(const ApplicationManager&) = delete;
    ApplicationManager& operator=(const ApplicationManager&) = delete;

    static std::unique_ptr<ApplicationManager>& get_instance();
    static void destroy_instance();
    static std::unique_ptr<ApplicationManager> s_holder;

    void registerQmlTypes();
    void loadSettings();
    static void testProxySettings();

    QApplication* m_p_qapplication = nullptr;
    bool m_gui_application = false;
    mutable std::atomic<bool> m_in_main_loop {false};
    QWidget* m_p_top_widget = nullptr;
    QTranslator* m_p_qtranslator = nullptr;
    std::atomic<bool> m_reset_ids_on_open {false};
    std::unique_ptr<SessionLock> m_lock_file;
    std::atomic<bool> m_suspended {false};

    // User options.
    std::atomic<bool> m_create_unique_object_names {true};
    std::atomic<bool> m_use_toolbox_auto_select {false};
    std::atomic<bool> m_use_optimized_flowpaths {false};
    std::atomic<bool> m_use_eye_visibility_indicator {false};
    std::atomic<int> m_industry_sector {0};
    std::atomic<int> m_mouse_mode {0};
    std::atomic<bool> m_use_system_proxy_settings {true};
    std::atomic<bool> m_use_external_help_viewer {false};
    std::atomic<bool> m_show_entity_ids {true};
    std::atomic<bool> m_use_multithreading {true};
    std::atomic<bool> m_use_multithreaded_rendering {true};
    std::atomic<int> m_seismic_render_quality {SeismicRenderHigh};
    std::atomic<bool> m_animate_camera_jumps {true};
    std::atomic<bool> m_hq_downsample {true};
    // A colour as its validity (bit 32) and its RGBA value.
    std::atomic<std::uint64_t> m_view_background_colour;
    std::atomic<std::uint64_t> m_view_highlight_colour;
    std::atomic<bool> m_use_highlight_colour_for_selection {true};
    std::atomic<bool> m_transparency_affects_highlight {true};
    std::atomic<bool> m_use_metric_symbol_size {false};
    std::atomic<bool> m_use_metric_label_size {true};
    std::atomic<bool> m_use_shader_rendering {true};
    std::atomic<bool> m_use_tri_panel_view_frame {true};
    std::atomic<bool> m_use_3d_view_by_default {true};
    std::atomic<bool> m_use_metric_symbol_size_3d {true};
    mutable std::mutex m_text_mutex;
    QString m_link_to_ffmpeg;

    // OpenGL capabilities.
    std::atomic<bool> m_gl_test {false};
    std::atomic<float> m_gl_version {0.0f};
    std::atomic<float> m_glsl_version {0.0f};
    std::atomic<bool> m_glsl_avail {false};
    std::atomic<bool> m_geom_shader_avail {false};
    std::atomic<bool> m_vert_shader_avail {false};
    std::atomic<bool> m_frag_shader_avail {false};
    std::atomic<bool> m_shader_instancing_avail {false};
    std::atomic<bool> m_fp_textures_avail {false};
    std::string m_gl_renderer = "???";
    std::atomic<int> m_total_graphics_memory {0};
    std::atomic<bool> m_software_renderer {false};
};

} // namespace nquarex::housekeeping

Q_DECLARE_METATYPE(nquarex::housekeeping::MouseMode)
