#include "vedra/vedra3D/src/ViewerOptions.h"

#include "docview/BoxPreferences.h"
#include "docview/ViewerMousePreferences.h"

#include <QSettings>

namespace nquarex::vedra::vedra3d {

namespace {

QVariant stored(const char* key, const QVariant& fallback)
{
    QSettings settings;
    settings.beginGroup("viewer_options");
    return settings.value(key, fallback);
}

} // namespace

BoxOptions boxOptions(bool survey)
{
    BoxOptions options;
    if (auto* preferences = docview::BoxPreferences::instance()) {
        const auto& box = survey ? preferences->surveyBox() : preferences->boundingBox();
        options.shown = box.shown;
        options.grid = box.grid;
        options.labels = box.labels;
        options.direction = box.direction;
        options.colour = box.colour;
        options.lineStyle = box.lineStyle;
        options.lineWidth = box.lineWidth;
        return options;
    }
    const char* prefix = survey ? "survey_" : "utm_";
    auto key = [&](const char* name) { return QByteArray(prefix) + name; };
    options.shown = stored(key("show_box"), true).toBool();
    options.grid = stored(key("show_grid"), true).toBool();
    options.labels = stored(key("show_labels"), true).toBool();
    options.direction = stored(key("show_direction"), false).toBool();
    options.colour = QColor(stored(key("grid_color"), survey ? "#00ffff" : "#656565").toString());
    options.lineStyle = stored(survey ? "survey_grid_lineStyle" : "utm_grid_line_style", 3).toInt();
    options.lineWidth = stored(key("grid_line_width"), 1).toInt();
    return options;
}

bool useElevation()
{
    if (auto* preferences = docview::BoxPreferences::instance())
        return preferences->useElevation();
    return stored("use_elevation", true).toBool();
}

ViewerOptions viewerOptions()
{
    ViewerOptions options;
    if (auto* preferences = docview::ViewerMousePreferences::instance()) {
        options.stratColumn = preferences->stratColumn();
        options.verticalColourMap = preferences->verticalColourMap();
        options.horizontalColourMap = preferences->horizontalColourMap();
        options.verticalLegend = preferences->verticalLegend();
        options.msaaIndex = preferences->msaaIndex();
        options.useVSync = preferences->useVSync();
        options.stereoScreenWidth = preferences->stereoScreenWidth();
        options.stereoScreenHeight = preferences->stereoScreenHeight();
        options.stereoScreenDistance = preferences->stereoScreenDistance();
        options.stereoEyeSeparation = preferences->stereoEyeSeparation();
        options.showTempSectionPlane = preferences->showTempSectionPlane();
        return options;
    }
    options.stratColumn = stored("stratColumn", true).toBool();
    options.verticalColourMap = stored("vertical_cm", false).toBool();
    options.horizontalColourMap = stored("horiz_cm", true).toBool();
    options.verticalLegend = stored("vertical_legend", false).toBool();
    options.msaaIndex = stored("msaa_samples_setting", 0).toInt();
    options.useVSync = stored("use_vsync2", false).toBool();
    options.stereoScreenWidth = stored("stereo_screen_width", options.stereoScreenWidth).toFloat();
    options.stereoScreenHeight = stored("stereo_screen_height", options.stereoScreenHeight).toFloat();
    options.stereoScreenDistance = stored("stereo_screen_distance", options.stereoScreenDistance).toFloat();
    options.stereoEyeSeparation = stored("stereo_eye_separation", options.stereoEyeSeparation).toFloat();
    options.showTempSectionPlane = stored("show_temp_section_plane", true).toBool();
    return options;
}

} // namespace nquarex::vedra::vedra3d
