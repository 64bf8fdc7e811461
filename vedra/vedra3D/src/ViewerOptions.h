#pragma once

#include <QColor>

namespace nquarex::vedra::vedra3d {

// The box and viewer preferences that the 3D views read: from the
// preference pages once they exist, else from the settings group
// "viewer_options" that the pages keep, with the pages' defaults.
struct BoxOptions
{
    bool shown = true;
    bool grid = true;
    bool labels = true;
    bool direction = false;
    QColor colour;
    int lineStyle = 3;
    int lineWidth = 1;
};

struct ViewerOptions
{
    bool stratColumn = true;
    bool verticalColourMap = false;
    bool horizontalColourMap = true;
    bool verticalLegend = false;
    int msaaIndex = 0;
    bool useVSync = false;
    float stereoScreenWidth = 0.325f;
    float stereoScreenHeight = 0.26f;
    float stereoScreenDistance = 0.5f;
    float stereoEyeSeparation = 0.06f;
    bool showTempSectionPlane = true;
};

// The model box (survey false) or the survey box.
BoxOptions boxOptions(bool survey);
bool useElevation();
ViewerOptions viewerOptions();

inline QColor boxGridColour(bool survey)
{
    return boxOptions(survey).colour;
}

} // namespace nquarex::vedra::vedra3d
