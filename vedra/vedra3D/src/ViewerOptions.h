#pragma once

#include <QColor>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace nquarex::vedra::vedra3d {

// A value of the settings group "viewer_options", where the viewer and box
// preferences live; fallback when it was never set.
inline QVariant viewerOption(const QString& key, const QVariant& fallback)
{
    QSettings settings;
    settings.beginGroup("viewer_options");
    return settings.value(key, fallback);
}

// The grid colour of the model box or of the survey box.
inline QColor boxGridColour(bool survey)
{
    return survey ? QColor(viewerOption("survey_grid_color", "#00ffff").toString())
                  : QColor(viewerOption("utm_grid_color", "#656565").toString());
}

} // namespace nquarex::vedra::vedra3d
