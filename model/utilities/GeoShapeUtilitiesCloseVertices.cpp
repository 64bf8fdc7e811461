// Snapping a shape onto the close vertices of another.
#include "model/utilities/GeoShapeUtilities.h"

#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/geo/geo_shapes/VertexSet.h"
#include "model/maths/Matrix3x3.h"
#include "model/utilities/kdtree/KDTree.h"

#include <cmath>
#include <map>

namespace nquarex::model {

using geo::geo_shapes::GeoVertexShape;
using Tree = mdl_utilities::kdtree::KDTree<mdl_utilities::kdtree::Point3D<double>, std::uint64_t, 3>;

namespace {

// The target's frame: origin at the centre of its box, z along the normal
// of its least-squares plane, x along its direction of largest spread. The
// tolerances apply in this frame.
struct LocalFrame {
    Point3<double> origin;
    Matrix3x3 toLocal {false}; // rows: the local axes

    explicit LocalFrame(const GeoVertexShape& shape)
        : origin(shape.getBoundingBox().center())
    {
        std::vector<Point3<double>> points;
        for (std::uint64_t i = 0; i < shape.numberVertices(); ++i)
            points.push_back(shape.getVertexByIndex(i));
        Point3<double> mean, a0, a1, a2;
        double l0, l1, l2;
        if (!geo::geo_shapes::VertexSet(points).gaussDistributionPointsFit(mean, l0, l1, l2, a0, a1, a2))
            return;
        const Point3<double> y = a0.crossProduct(a2);
        toLocal = Matrix3x3(a2.x(), a2.y(), a2.z(), y.x(), y.y(), y.z(), a0.x(), a0.y(), a0.z());
    }
    Point3<double> local(const Point3<double>& p) const { return toLocal * (p - origin); }
    Point3<double> model(const Point3<double>& p) const { return toLocal.Transpose() * p + origin; }
};

std::vector<std::uint64_t> keysInBox(const Tree& tree, const Point3<double>& p, double planar, double vertical)
{
    std::vector<std::uint64_t> keys;
    const mdl_utilities::kdtree::Point3D<double> low(p.x() - planar, p.y() - planar, p.z() - vertical);
    const mdl_utilities::kdtree::Point3D<double> high(p.x() + planar, p.y() + planar, p.z() + vertical);
    for (auto it = tree.findInRange(low, high); it != tree.end(); ++it)
        keys.push_back(it.value());
    return keys;
}

} // namespace

void GeoShapeUtilities::reshapeToCloseVerticies(const std::shared_ptr<GeoVertexShape>& target,
    const std::shared_ptr<GeoVertexShape>& adjusted, double planarTolerance, double verticalTolerance)
{
    if (!target || !adjusted || target->numberVertices() == 0 || !(planarTolerance > 0.0))
        return;
    const LocalFrame frame(*target);
    std::map<std::uint64_t, Point3<double>> targetLocal, adjustedLocal;
    Tree targetTree, adjustedTree;
    for (std::uint64_t i = 0; i < target->numberVertices(); ++i) {
        const std::uint64_t key = target->getVertexKeyFromIndex(i);
        const Point3<double> p = frame.local(target->getVertexByIndex(i));
        targetLocal[key] = p;
        targetTree.insert(mdl_utilities::kdtree::Point3D<double>(p.x(), p.y(), p.z()), key);
    }
    for (std::uint64_t i = 0; i < adjusted->numberVertices(); ++i) {
        const std::uint64_t key = adjusted->getVertexKeyFromIndex(i);
        const Point3<double> p = frame.local(adjusted->getVertexByIndex(i));
        adjustedLocal[key] = p;
        adjustedTree.insert(mdl_utilities::kdtree::Point3D<double>(p.x(), p.y(), p.z()), key);
    }
    // Pairs of a target vertex and the adjusted vertices that find it alone
    // in their box.
    std::multimap<std::uint64_t, std::uint64_t> pairs;
    for (const auto& [key, p] : adjustedLocal) {
        const auto found = keysInBox(targetTree, p, planarTolerance, verticalTolerance);
        if (found.size() == 1)
            pairs.emplace(found.front(), key);
    }
    // Displacements come from the positions before the operation; a vertex
    // reached from a later target vertex takes that one's position.
    std::map<std::uint64_t, Point3<double>> moved;
    for (auto it = pairs.begin(); it != pairs.end(); it = pairs.upper_bound(it->first)) {
        const Point3<double>& t = targetLocal[it->first];
        double best = 1e27;
        std::uint64_t nearest = it->second;
        for (auto p = it; p != pairs.end() && p->first == it->first; ++p) {
            const double d = (adjustedLocal[p->second] - t).length();
            if (d < best) {
                best = d;
                nearest = p->second;
            }
        }
        const Point3<double>& anchor = adjustedLocal[nearest];
        const Point3<double> shift = t - anchor;
        for (const std::uint64_t k : keysInBox(adjustedTree, anchor, planarTolerance, verticalTolerance)) {
            const Point3<double>& q = adjustedLocal[k];
            const double f = std::hypot(q.x() - anchor.x(), q.y() - anchor.y());
            if (f <= planarTolerance)
                moved[k] = q + shift * ((planarTolerance - f) / planarTolerance);
        }
    }
    for (const auto& [key, p] : moved)
        adjusted->addVertex(key, frame.model(p));
}

} // namespace nquarex::model
