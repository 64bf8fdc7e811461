#pragma once

#include <string>

// The Geosec section line being read: the map trace along which its
// sections stand. Origin and length are in model units once read; the
// azimuth is read in radians and then held in degrees plus 180, within
// [0, 360).
struct GeosecSectionLine
{
    std::string name;
    double originX = 0.0;
    double originY = 0.0;
    double azimuth = 0.0;
    double unused = 0.0;
    double length = 0.0;
    int wells = 0;
    int sections = 0;
};
