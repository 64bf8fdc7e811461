#pragma once

#include "model/maths/CGSolver.h"
#include "model/maths/KrigingInputParameters.h"
#include "model/utilities/kdtree/KDTree.h"
#include "model/utilities/kdtree/Point2D.h"

#include <QList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace nquarex::model {

namespace geo::geo_shapes {
class GeoVertexShape;
}

// Estimates the elevation (Z) of a vertex shape at a map position (x, y)
// from the shape's vertices, by ordinary kriging with its estimation
// variance or by inverse-distance weighting. One solver holds the state of
// one estimate at a time and is reused for many; concurrent estimates need
// separate solvers. The shape (and a search tree over its vertices) are only
// read.
class KrigingSolver : public CGSolver
{
public:
    using Shape = std::shared_ptr<const geo::geo_shapes::GeoVertexShape>;
    // A closed-box query over the shape's vertex XY: appends the keys of the
    // vertices with min <= p <= max in both coordinates.
    using BoxQuery = std::function<void(double minX, double minY, double maxX, double maxY,
        std::vector<std::uint64_t>& keys)>;
    // The 2D search tree over a shape's vertex XY with the vertex keys as
    // values, as the shapes build it.
    using KDTree2D = mdl_utilities::kdtree::KDTree<mdl_utilities::kdtree::Point2D<double>, std::uint64_t, 2>;
    // The closed-box query over a search tree.
    static BoxQuery treeQuery(const KDTree2D* tree);

    // p_capacity is the largest system (neighbours + 1); p_vertex_count the
    // number of vertices of the point set, which bounds every selection.
    KrigingSolver(int p_capacity, const KrigingInputParameters& p_parameters, int p_vertex_count);
    ~KrigingSolver() override;

    // Covariance of the variogram model at lag h (range a); the nugget is
    // not part of it. Unknown models give |h|.
    static double covariance(double h, double a, double nugget, double sill, int model);
    static double variogram(double h, double a, double nugget, double sill, int model);

    // Kriging with the listed vertices as neighbours, in list order.
    bool ordinaryKrigingValue(const Shape& shape, const QList<std::uint64_t>& keys, double x, double y,
        const KrigingInputParameters& parameters, double& estimate, double& variance);
    // Kriging with every vertex (search radius -1) or those strictly within
    // the search radius.
    bool ordinaryKrigingValue(const Shape& shape, double x, double y, const KrigingInputParameters& parameters,
        double& estimate, double& variance);
    // Kriging with at most pointsPerQuadrant nearest vertices of the square
    // window around (x, y), found by the box query.
    bool ordinaryKrigingValue(const Shape& shape, double x, double y, const KrigingInputParameters& parameters,
        const BoxQuery& query, double& estimate, double& variance);
    // Kriging with at most pointsPerQuadrant nearest vertices from each of
    // the four quadrants south-west, south-east, north-east and north-west.
    bool ordinaryKrigingValueWithQuadrantSearch(const Shape& shape, double& x, double& y,
        const KrigingInputParameters& parameters, const BoxQuery& query, double& estimate, double& variance);

    // Inverse-distance weighting over every vertex (or those within the
    // search radius, border included); a vertex at the position gives its Z.
    bool estimatedInverseDistanceValue(
        const Shape& shape, double x, double y, const KrigingInputParameters& parameters, double& value);
    // The same over the quadrant neighbours found by the box query.
    bool estimatedInverseDistanceValue(const Shape& shape, double x, double y, const BoxQuery& query,
        const KrigingInputParameters& parameters, double& value);

    // The searches above over a k-d tree of the shape's vertices.
    bool ordinaryKrigingValue(const Shape& shape, double x, double y, const KrigingInputParameters& parameters,
        const KDTree2D* tree, double& estimate, double& variance)
    {
        return ordinaryKrigingValue(shape, x, y, parameters, treeQuery(tree), estimate, variance);
    }
    bool ordinaryKrigingValueWithQuadrantSearch(const Shape& shape, double& x, double& y,
        const KrigingInputParameters& parameters, const KDTree2D* tree, double& estimate, double& variance)
    {
        return ordinaryKrigingValueWithQuadrantSearch(shape, x, y, parameters, treeQuery(tree), estimate, variance);
    }
    bool estimatedInverseDistanceValue(const Shape& shape, double x, double y, const KDTree2D* tree,
        const KrigingInputParameters& parameters, double& value)
    {
        return estimatedInverseDistanceValue(shape, x, y, treeQuery(tree), parameters, value);
    }

    // Rᵀ·diag(1, ratio²)·R with R the rotation by 360° minus the azimuth.
    void setAnisotropyMatrix(const KrigingInputParameters& parameters);
    // The four elements m00, m01, m10, m11; null until set.
    const double* anisotropyMatrix() const { return m_hasAnisotropy ? m_anisotropy : nullptr; }

    int neighbourCount() const { return m_neighbourCount; }
    const std::vector<std::uint64_t>& neighbourKeys() const { return m_neighbourKeys; }

private:
    bool solve(const Shape& shape, double x, double y, const KrigingInputParameters& parameters, double& estimate,
        double& variance);
    bool initDistanceMatrix(const Shape& shape, double x, double y, bool anisotropic);
    void initSystem(const KrigingInputParameters& parameters);
    // Appends the candidates (all, or the maximum nearest) to the neighbours;
    // false when the neighbour list is full.
    bool nearestNeighbourInOneQuadrant(const Shape& shape, int count, double x, double y, int maximum);
    // Quadrant 1 south-west, 2 south-east, 3 north-east, 4 north-west, 5 the
    // whole square.
    bool collectVertexKeysInsideQuadrant(int quadrant, const Shape& shape, const BoxQuery& query, double x,
        double y, const KrigingInputParameters& parameters);
    bool appendNeighbour(std::uint64_t key);
    bool selectAll(const Shape& shape, double x, double y, double radius);
    bool selectQuadrants(const Shape& shape, const BoxQuery& query, double x, double y,
        const KrigingInputParameters& parameters);

    std::vector<double> m_distances;
    double m_anisotropy[4] = {1.0, 0.0, 0.0, 1.0};
    bool m_hasAnisotropy = false;
    int m_neighbourCount = 0;
    std::vector<std::uint64_t> m_neighbourKeys;
    std::vector<std::uint64_t> m_candidateKeys;
};

} // namespace nquarex::model
