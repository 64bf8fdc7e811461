#pragma once

namespace nquarex::model {

// The settings of interpolation from scattered points: the variogram model
// of ordinary kriging, the neighbour search, anisotropy and the power of
// inverse-distance weighting. Distances are in model length units, the
// azimuth in degrees clockwise from north. A plain value.
class KrigingInputParameters
{
public:
    // Variogram models: 0 exponential, 1 spherical, 2 Gaussian, 3 circular,
    // 4 linear, 5 pentaspherical, 6 hole effect.
    int variogramModel = 0;
    double range = 100.0;
    double nugget = 0.0;
    // The sill above the nugget: the variogram levels off at nugget + sill.
    double sill = 10.0;
    // Half-width of the square search window; exactly -1 means every point
    // is a neighbour.
    double searchRadius = -1.0;
    int pointsPerQuadrant = 5;
    bool anisotropic = false;
    double anisotropyRatio = 1.0;
    double anisotropyAzimuth = 90.0;
    bool estimateVariance = false;
    // The number of clusters the input points are reduced to; -1 for none.
    int clusterCount = -1;
    bool createMesh = true;
    double inverseDistancePower = 2.0;
    bool triangulate = false;
};

} // namespace nquarex::model
