// The user options and OpenGL capabilities of the application manager.
#include "housekeeping/ApplicationManager.h"

#include "base/qt/units/UnitRegistry.h"

#include <QSettings>
#include <QThread>
#include <QThreadPool>

namespace nquarex::housekeeping {

namespace {

constexpr std::uint64_t VALID_COLOUR = std::uint64_t(1) << 32;

std::uint64_t pack(const QColor& colour)
{
    return colour.isValid() ? VALID_COLOUR | colour.rgba() : 0;
}

QColor unpack(std::uint64_t packed)
{
    return packed & VALID_COLOUR ? QColor::fromRgba(static_cast<QRgb>(packed & 0xffffffffu)) : QColor();
}

// Writes one option the way every setter does: a new default store, the
// group, the key.
void write_option(const char* group, const char* key, const QVariant& value)
{
    QSettings settings;
    settings.beginGroup(QString::fromLatin1(group));
    settings.setValue(QString::fromLatin1(key), value);
    settings.endGroup();
}

} // namespace

void ApplicationManager::loadSettings()
{
    QSettings settings;
    // Not read: every run starts with these three as they stand here.
    m_create_unique_object_names = true;
    m_use_toolbox_auto_select = false;
    m_use_optimized_flowpaths = false;

    settings.beginGroup(QStringLiteral("application"));
    m_use_eye_visibility_indicator
        = settings.value(QStringLiteral("useEyeVisibilityIndicator"), false).toBool();
    m_industry_sector = settings.value(QStringLiteral("industry_sector"), 0).toInt();
    m_mouse_mode = settings.value(QStringLiteral("mouse_mode")).toInt();
    m_use_system_proxy_settings = settings.value(QStringLiteral("useSystemProxySettings"), true).toBool();
    m_use_external_help_viewer = settings.value(QStringLiteral("useExternalHelpViewer"), false).toBool();
    m_show_entity_ids = settings.value(QStringLiteral("showEntityIds2"), true).toBool();
    rkBase::UnitRegistry::m_s_showHiddenAttributes
        = settings.value(QStringLiteral("showHiddenAttributes"), false).toBool();
    settings.endGroup();

    settings.beginGroup(QStringLiteral("performance_options"));
    if (QThread::idealThreadCount() > 2) {
        m_use_multithreading = settings.value(QStringLiteral("use_multithreading"), true).toBool();
        m_use_multithreaded_rendering
            = settings.value(QStringLiteral("use_multithreaded_rendering"), true).toBool();
    } else {
        m_use_multithreading = false;
        m_use_multithreaded_rendering = false;
    }
    m_seismic_render_quality = settings.value(QStringLiteral("seismicRenderQuality"), 2).toInt();
    settings.endGroup();

    settings.beginGroup(QStringLiteral("viewer_options"));
    m_animate_camera_jumps = settings.value(QStringLiteral("animate_jumps"), true).toBool();
    m_hq_downsample = settings.value(QStringLiteral("hq_image_downsample"), true).toBool();
    m_view_background_colour = pack(
        QColor(settings.value(QStringLiteral("background_color"), QStringLiteral("white")).toString()));
    m_view_highlight_colour = pack(
        QColor(settings.value(QStringLiteral("highlight_color"), QStringLiteral("yellow")).toString()));
    m_use_highlight_colour_for_selection
        = settings.value(QStringLiteral("use_highlight_color_for_selection"), true).toBool();
    m_transparency_affects_highlight
        = settings.value(QStringLiteral("apply_transparancy_to_highlight"), true).toBool();
    m_use_metric_symbol_size = settings.value(QStringLiteral("use_metric_symbol_size"), false).toBool();
    m_use_metric_label_size = settings.value(QStringLiteral("use_label_metric_size"), true).toBool();
    m_use_shader_rendering = settings.value(QStringLiteral("shader_rendering"), true).toBool();
    m_use_tri_panel_view_frame = settings.value(QStringLiteral("useTriPanelViewFrame"), true).toBool();
    m_use_3d_view_by_default = settings.value(QStringLiteral("use3DViewByDefault"), true).toBool();
    m_use_metric_symbol_size_3d
        = settings.value(QStringLiteral("use_metric_symbol_size_3dview"), true).toBool();
    settings.endGroup();

    settings.beginGroup(QStringLiteral("animation_tool"));
    const QString ffmpeg = settings.value(QStringLiteral("pathToFFmpegExecutable"), QString()).toString();
    settings.endGroup();
    std::lock_guard<std::mutex> lock(m_text_mutex);
    m_link_to_ffmpeg = ffmpeg;
}

void ApplicationManager::setCreateUniqueObjectNames(bool on)
{
    m_create_unique_object_names = on;
    write_option("application", "create_unique_object_names", on);
}

void ApplicationManager::setUseToolboxAutoSelect(bool on)
{
    m_use_toolbox_auto_select = on;
    write_option("application", "useToolboxAutoSelect", on);
}

void ApplicationManager::setUseOptimizedFlowpaths(bool on)
{
    m_use_optimized_flowpaths = on;
    write_option("application", "useOptimizedFlowpaths", on);
}

void ApplicationManager::setUseEyeVisibilityIndicator(bool on)
{
    m_use_eye_visibility_indicator = on;
    write_option("application", "useEyeVisibilityIndicator", on);
}

void ApplicationManager::setIndustrySector(int sector)
{
    m_industry_sector = sector;
    write_option("application", "industry_sector", sector);
}

void ApplicationManager::setMouseMode(MouseMode mode)
{
    m_mouse_mode = mode;
    write_option("application", "mouse_mode", static_cast<int>(mode));
    emit mouseButtonsPreferencesChanged(mode);
}

void ApplicationManager::setUseSystemProxySettings(bool on)
{
    m_use_system_proxy_settings = on;
    write_option("application", "useSystemProxySettings", on);
}

void ApplicationManager::setUseExternalHelpViewer(bool on)
{
    m_use_external_help_viewer = on;
    write_option("application", "useExternalHelpViewer", on);
}

void ApplicationManager::setShowEntityIds(bool on)
{
    m_show_entity_ids = on;
    write_option("application", "showEntityIds2", on);
}

void ApplicationManager::setShowHiddenAttributes(bool on)
{
    rkBase::UnitRegistry::m_s_showHiddenAttributes = on;
    write_option("application", "showHiddenAttributes", on);
}

bool ApplicationManager::useMultiThreading() const
{
    if (!m_use_multithreading)
        return false;
    const QThreadPool* pool = QThreadPool::globalInstance();
    return pool && pool->activeThreadCount() + 1 < pool->maxThreadCount();
}

void ApplicationManager::setUseMultiThreading(bool on)
{
    m_use_multithreading = on;
    write_option("performance_options", "use_multithreading", on);
}

void ApplicationManager::setUseMultiThreadedRendering(bool on)
{
    m_use_multithreaded_rendering = on;
    write_option("performance_options", "use_multithreaded_rendering", on);
}

SeismicRenderQuality ApplicationManager::seismicRenderQuality() const
{
    if (!m_use_shader_rendering)
        return SeismicRenderLow;
    const int stored = m_seismic_render_quality;
    if (stored == SeismicRenderHigh && likelyUsingSoftwareMesa())
        return SeismicRenderMedium;
    return static_cast<SeismicRenderQuality>(stored);
}

void ApplicationManager::setSeismicRenderQuality(SeismicRenderQuality quality)
{
    m_seismic_render_quality = quality;
    write_option("performance_options", "seismicRenderQuality", static_cast<int>(quality));
}

void ApplicationManager::setAnimateCameraJumps(bool on)
{
    m_animate_camera_jumps = on;
    write_option("viewer_options", "animate_jumps", on);
}

void ApplicationManager::setHQDownsample(bool on)
{
    m_hq_downsample = on;
    write_option("viewer_options", "hq_image_downsample", on);
}

QColor ApplicationManager::viewBackgroundColour() const
{
    return unpack(m_view_background_colour);
}

void ApplicationManager::setViewBackgroundColour(const QColor& colour)
{
    if (!colour.isValid())
        return;
    m_view_background_colour = pack(colour);
    write_option("viewer_options", "background_color", colour.name());
}

QColor ApplicationManager::viewHighlightColour() const
{
    return unpack(m_view_highlight_colour);
}

void ApplicationManager::setViewHighlightColour(const QColor& colour)
{
    if (!colour.isValid())
        return;
    m_view_highlight_colour = pack(colour);
    write_option("viewer_options", "highlight_color", colour.name());
}

void ApplicationManager::setUseHighlightColourForSelection(bool on)
{
    m_use_highlight_colour_for_selection = on;
    write_option("viewer_options", "use_highlight_color_for_selection", on);
}

void ApplicationManager::setTransparencyAffectsHighlight(bool on)
{
    m_transparency_affects_highlight = on;
    write_option("viewer_options", "apply_transparancy_to_highlight", on);
}

void ApplicationManager::setUseMetricSymbolSize(bool on)
{
    m_use_metric_symbol_size = on;
    write_option("viewer_options", "use_metric_symbol_size", on);
}

void ApplicationManager::setUseMetricLabelSize(bool on)
{
    m_use_metric_label_size = on;
    write_option("viewer_options", "use_label_metric_size", on);
}

void ApplicationManager::setUseShaderRendering(bool on)
{
    m_use_shader_rendering = on;
    write_option("viewer_options", "shader_rendering", on);
}

void ApplicationManager::setUseTriPanelViewFrame(bool on)
{
    m_use_tri_panel_view_frame = on;
    write_option("viewer_options", "useTriPanelViewFrame", on);
}

void ApplicationManager::setUse3DViewByDefault(bool on)
{
    m_use_3d_view_by_default = on;
    write_option("viewer_options", "use3DViewByDefault", on);
}

void ApplicationManager::setUseMetricSymbolSize3d(bool on)
{
    m_use_metric_symbol_size_3d = on;
    write_option("viewer_options", "use_metric_symbol_size_3dview", on);
}

QString ApplicationManager::linkToFFMPEG() const
{
    std::lock_guard<std::mutex> lock(m_text_mutex);
    return m_link_to_ffmpeg;
}

void ApplicationManager::setLinkToFFMPEG(QString path)
{
    {
        std::lock_guard<std::mutex> lock(m_text_mutex);
        m_link_to_ffmpeg = path;
    }
    write_option("animation_tool", "pathToFFmpegExecutable", path);
}

void ApplicationManager::checkColourAgaistBackground(QColor& colour) const
{
    const QColor background = viewBackgroundColour();
    const QRgb black = QColor(Qt::black).rgba(), white = QColor(Qt::white).rgba();
    if (colour.rgba() == black && background.rgba() == black) {
        colour = QColor(Qt::white);
    } else if (colour.rgba() == white && background.rgba() == white) {
        colour = QColor(Qt::black);
    } else if (colour.rgba() == background.rgba()) {
        colour = background.value() < 128 ? background.lighter(150) : background.darker(200);
    }
}

void ApplicationManager::setGlRenderer(const std::string& renderer)
{
    {
        std::lock_guard<std::mutex> lock(m_text_mutex);
        m_gl_renderer = renderer;
    }
    m_software_renderer = renderer.find("Gallium") != std::string::npos;
}

bool ApplicationManager::likelyUsingSoftwareMesa() const
{
    return m_software_renderer || (m_glsl_avail && !m_shader_instancing_avail && !m_fp_textures_avail);
}

bool ApplicationManager::instancedDipRenderingAvail() const
{
    return m_glsl_avail && m_shader_instancing_avail && m_fp_textures_avail && m_use_shader_rendering;
}

} // namespace nquarex::housekeeping
