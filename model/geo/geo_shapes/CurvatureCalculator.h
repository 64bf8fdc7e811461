#pragma once

#include "model/geo/geo_shapes/CurvatureSurface.h"
#include "model/geo/geo_shapes/BaseGrid.h"
#include "model/inc/Point3.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::model::geo::geo_shapes {

class ConstructionGrid2D;

// Curvature measures of one triangle surface, kept in lists indexed by
// vertex key so that a caller can look up any vertex or average the three
// values of a face. An entry without a value holds null_val(), the largest
// finite double (the grids' missing value). The surface is shared with the
// caller and must not change between a computation and the reading of its
// lists. One thread at a time.
class CurvatureCalculator
{
public:
    enum CurvatureMode
    {
        SimpleCurvature = 0,
        TriangleGaussianCurvature = 1,
        GridCurvature = 2
    };

    enum GridGaussianCurvatureMode
    {
        GridGaussian = 0,
        GridMean = 1,
        GridMaximum = 2,
        GridMinimum = 3,
        GridGeological = 4
    };

    enum GeologicalClassification
    {
        SynformalSaddle = 0,
        Saddle = 1,
        AntiformalSaddle = 2,
        Dome = 3,
        Plane = 4,
        Synform = 5,
        Antiform = 6,
        Basin = 7
    };

    explicit CurvatureCalculator(std::shared_ptr<const CurvatureSurface> surface);
    // Measures a snapshot of the mesh taken now (see CurvatureSurface::fromMesh).
    explicit CurvatureCalculator(const std::shared_ptr<GeoTriangleMesh>& mesh);
    CurvatureCalculator(const CurvatureCalculator&) = default;
    CurvatureCalculator& operator=(const CurvatureCalculator&) = default;
    ~CurvatureCalculator() = default;

    static double null_val() { return 1.7976931348623157e308; }

    // Mode 0 the simple curvature, mode 1 the angle-deficit Gaussian, any
    // other the gridded curvature of the grid mode on the grid.
    void calculate_curvature(
        CurvatureMode mode, GridGaussianCurvatureMode gridMode, const BaseGrid& grid, double threshold);
    // Principal curvatures estimated on a regular grid: the surface is
    // sampled at the grid's nodes (in its local frame), differentiated by
    // finite differences and the fundamental forms evaluated at each vertex
    // (or face centroid with faceValues). curvatureVals gets the mode's
    // value; directions and all value lists on request. Returns the sampled
    // heights. A dome is positive.
    std::shared_ptr<ConstructionGrid2D> guassian_curvature(GridGaussianCurvatureMode mode, const BaseGrid& grid,
        double thresholdFactor, bool directions, bool allValues, bool faceValues);

    // Variation of the vertex normals along the edges: 0 on a plane, up to 2
    // where normals turn over. Dimensionless.
    void simple_curvature();
    // Angle deficit over a third of the incident area (1 / length²); the mode
    // has no effect. Boundary vertices get no value.
    void guassian_curvature(GridGaussianCurvatureMode mode);
    // Length of the cotangent mean-curvature normal (1 / length): positive
    // where the surface bulges upwards (dome, antiform), negative where it
    // sags. Boundary vertices get no value.
    void meanCurvature();

    const std::vector<double>& curvatureVals() const { return m_curvatureVals; }
    const std::vector<double>& gaussianVals() const { return m_curvatureVals; }
    const std::vector<double>& kmaxVals() const { return m_kmaxVals; }
    const std::vector<double>& kminVals() const { return m_kminVals; }
    const std::vector<double>& kmeanVals() const { return m_kmeanVals; }
    const std::vector<double>& geologicalVals() const { return m_geologicalVals; }
    const std::vector<Point3<double>>& minVectors() const { return m_minVectors; }
    const std::vector<Point3<double>>& maxVectors() const { return m_maxVectors; }

    // The class name of a class value; a value that is no class value names
    // the first class.
    static std::string geologicalClassification(double classValue);

private:
    friend class CurvatureCalculatorTestAccess;

    // Triangles incident to each key, emptied for the vertices of boundary edges.
    std::vector<std::vector<std::uint64_t>> incidentTriangles() const;
    static void initClassificationVals();
    double geologicalCurvature(double kmin, double kmax, double threshold) const;
    // Principal curvatures and their directions from the fundamental forms
    // of a height field over grid axes turned by orientation (radians);
    // false, writing nothing, when the first form is singular.
    bool curvatureValuesAndDirections(double E, double F, double G, double L, double M, double N, double fx,
        double fy, double orientation, double& kmax, double& kmin, Point3<double>& maxDirection,
        Point3<double>& minDirection) const;

    std::shared_ptr<const CurvatureSurface> m_surface;
    std::vector<Point3<double>> m_minVectors;
    std::vector<Point3<double>> m_maxVectors;
    std::vector<double> m_kmaxVals;
    std::vector<double> m_kminVals;
    std::vector<double> m_kmeanVals;
    std::vector<double> m_geologicalVals;
    std::vector<double> m_curvatureVals;

    static std::map<GeologicalClassification, double> m_geologicalClassificationToValue;
    static std::map<GeologicalClassification, std::string> m_geologicalClassificationToName;
};

} // namespace nquarex::model::geo::geo_shapes
