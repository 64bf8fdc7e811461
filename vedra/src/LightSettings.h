#pragma once

#include <QColor>

namespace nquarex::vedra {

// The lighting of a 3D viewer: mode 0 lights by the view's head light alone,
// 1 by a directional light from a compass bearing and elevation, 2 by a
// positional light at a model point. Saved with views.
struct LightSettings
{
    // Degrees, from +Y towards +X.
    double azimuth = 180.0;
    // Degrees above the horizontal plane.
    double dip = 55.0;
    // Model coordinates, before the model offset and the exaggeration.
    float pos_x = 0.0f;
    float pos_y = 0.0f;
    float pos_z = 0.0f;
    int mode = 0;
    bool indicator_visible = false;
    QColor light_colour = QColor(192, 192, 192, 255);
    QColor ambient_colour = QColor(0, 0, 0, 255);
    // A position has been chosen; kept with the view only.
    bool pos_set = false;
};

} // namespace nquarex::vedra
