#include "model/geo/geo_shapes/ContourGenerator.h"

#include "base/qt/matrixdata/ContourSettings.h"
#include "base/qt/matrixdata/MatrixData.h"
#include "base/qt/progress/AbstractProgress.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace nquarex::model::geo::geo_shapes {

namespace {

bool closed(const QList<int>& chain)
{
    return chain.size() > 1 && chain.first() == chain.last();
}

} // namespace

std::vector<std::shared_ptr<GeoPolylineCollection>> ContourGenerator::contourMesh(const GeoTriangleMesh* mesh,
    const std::vector<double>& levels, std::shared_ptr<const AttributeContainer> container,
    rkBase::AbstractProgress* progress) const
{
    std::vector<std::shared_ptr<GeoPolylineCollection>> result;
    const std::size_t n = levels.size();
    int lastReported = 0;
    for (std::size_t k = 0; k < n; ++k) {
        result.push_back(contourMesh(mesh, levels[k], container));
        if (progress) {
            const int value = int(100 * k / n);
            if (value != lastReported) {
                progress->set_progress(value);
                lastReported = value;
            }
            if (progress->is_cancelled())
                return {};
        }
    }
    return result;
}

std::vector<std::shared_ptr<GeoPolylineCollection>> ContourGenerator::contourMesh(
    const std::shared_ptr<GeoTriangleMesh>& mesh, const std::vector<double>& levels,
    std::shared_ptr<const AttributeContainer> container, rkBase::AbstractProgress* progress) const
{
    return contourMesh(mesh.get(), levels, std::move(container), progress);
}

std::shared_ptr<GeoPolylineCollection> ContourGenerator::contourMesh(
    const std::shared_ptr<GeoTriangleMesh>& mesh, double level,
    std::shared_ptr<const AttributeContainer> container) const
{
    return contourMesh(mesh.get(), level, std::move(container));
}

std::shared_ptr<GeoPolylineCollection> ContourGenerator::contourMesh(
    const GeoTriangleMesh* mesh, double level, std::shared_ptr<const AttributeContainer> container) const
{
    QVector<Point3<double>> vertices;
    std::map<Point3<double>, int> numbers;
    QSet<ContourEdge> edges;
    const auto number = [&](const Point3<double>& p) {
        const auto found = numbers.find(p);
        if (found != numbers.end())
            return found->second;
        const int n = int(numbers.size());
        numbers.emplace(p, n);
        vertices.push_back(p);
        return n;
    };
    if (mesh) {
        for (auto it = mesh->beginTriangleKeys(); it != mesh->endTriangleKeys(); ++it) {
            double xs[4] = {0, 0, 0, 0};
            double ys[4] = {0, 0, 0, 0};
            double zs[4] = {0, 0, 0, 0};
            int count = 0;
            calculateIsoLine(mesh, it->second, level, xs, ys, zs, count, container);
            if (count != 2)
                continue;
            const double z0 = container ? zs[0] : level;
            const double z1 = container ? zs[1] : level;
            const int a = number(Point3<double>(xs[0], ys[0], z0));
            const int b = number(Point3<double>(xs[1], ys[1], z1));
            edges.insert(ContourEdge {std::min(a, b), std::max(a, b)});
        }
    }
    return create_contour_polyline(edges, vertices);
}

void ContourGenerator::calculateIsoLine(const GeoTriangleMesh* mesh,
    const GeoTriangleMesh::Triangle& triangle, double level, double* xs, double* ys, double* zs, int& count,
    const std::shared_ptr<const AttributeContainer>& container) const
{
    count = 0;
    const std::uint64_t keys[3] = {triangle.mV0, triangle.mV1, triangle.mV2};
    double x[3];
    double y[3];
    double z[3];
    for (int c = 0; c < 3; ++c) {
        const Point3<double>& p = mesh->getVertexByKey(keys[c]);
        x[c] = p.x();
        y[c] = p.y();
        z[c] = p.z();
    }
    if (!container) {
        rkBase::MatrixData::calculateIsoline(x, y, z, level, xs, ys, count);
        return;
    }
    double values[3];
    for (int c = 0; c < 3; ++c) {
        if (!container->attribute_defined(keys[c]))
            return;
        bool ok = false;
        values[c] = container->value(keys[c]).toDouble(&ok);
        if (!ok || values[c] != values[c])
            return;
    }
    rkBase::MatrixData::calculateIsoline(x, y, z, values, level, xs, ys, zs, count);
}

std::shared_ptr<GeoPolylineCollection> ContourGenerator::create_contour_polyline(
    QSet<ContourEdge>& edges, const QVector<Point3<double>>& vertices) const
{
    auto collection = std::make_shared<GeoPolylineCollection>();
    if (edges.isEmpty())
        return collection;

    // Connected groups, numbered in the order of their smallest vertex.
    int largest = 0;
    for (const ContourEdge& e : edges)
        largest = std::max({largest, e.first, e.second});
    std::vector<std::vector<int>> adjacent(std::size_t(largest) + 1);
    for (const ContourEdge& e : edges) {
        adjacent[std::size_t(e.first)].push_back(e.second);
        adjacent[std::size_t(e.second)].push_back(e.first);
    }
    std::vector<int> component(std::size_t(largest) + 1, -1);
    int components = 0;
    for (int start = 0; start <= largest; ++start) {
        if (component[std::size_t(start)] >= 0)
            continue;
        std::vector<int> stack {start};
        component[std::size_t(start)] = components;
        while (!stack.empty()) {
            const int v = stack.back();
            stack.pop_back();
            for (int w : adjacent[std::size_t(v)])
                if (component[std::size_t(w)] < 0) {
                    component[std::size_t(w)] = components;
                    stack.push_back(w);
                }
        }
        ++components;
    }

    int polyline = 0;
    for (int c = 0; c < components; ++c) {
        QList<QList<int>> chains;
        for (const ContourEdge& e : edges) {
            if (component[std::size_t(e.first)] != c)
                continue;
            const int a = e.first;
            const int b = e.second;
            bool placed = false;
            for (QList<int>& chain : chains) {
                if (chain.first() == a)
                    chain.prepend(b);
                else if (chain.last() == a)
                    chain.append(b);
                else if (chain.first() == b)
                    chain.prepend(a);
                else if (chain.last() == b)
                    chain.append(a);
                else
                    continue;
                placed = true;
                break;
            }
            if (!placed)
                chains.append(QList<int> {a, b});
        }
        for (const QList<int>& chain : joinContourSegments(chains)) {
            for (int n : chain)
                collection->addVertexEnd(vertices[n], polyline);
            ++polyline;
        }
    }
    return collection;
}

QList<QList<int>> ContourGenerator::joinContourSegments(QList<QList<int>>& chains) const
{
    QList<QList<int>> result;
    if (chains.isEmpty())
        return result;
    QList<int> current = chains.takeFirst();
    bool currentStored = false;
    while (!chains.isEmpty()) {
        int i = 0;
        while (i < chains.size()) {
            QList<int> s = chains[i];
            bool joined = true;
            if (current.first() == s.first()) {
                s.removeFirst();
                for (int n : s)
                    current.prepend(n);
            } else if (current.last() == s.first()) {
                s.removeFirst();
                current.append(s);
            } else if (current.first() == s.last()) {
                s.removeLast();
                current = s + current;
            } else if (current.last() == s.last()) {
                s.removeLast();
                for (auto it = s.crbegin(); it != s.crend(); ++it)
                    current.append(*it);
            } else {
                joined = false;
            }
            if (joined) {
                chains.removeAt(i);
                i = 0;
                continue;
            }
            // A closed chain takes no more. The next chain becomes the current
            // one and is compared with every chain left, from the first:
            // going on where the scan stood would pass over the chains before
            // it and leave pieces of one iso-line unjoined.
            if (closed(current)) {
                result.append(current);
                current = chains.takeFirst();
                i = 0;
                continue;
            }
            ++i;
        }
        // A whole scan found nothing to join to the current chain.
        result.append(current);
        if (chains.isEmpty()) {
            currentStored = true;
            break;
        }
        current = chains.takeFirst();
    }
    if (!currentStored)
        result.append(current);
    return result;
}

bool ContourGenerator::defaultContourSettings(
    double zlow, double zhigh, rkBase::ContourSettings& settings, const Model& model)
{
    if (zlow > zhigh)
        return false;
    // A single height gets a range above it; for a negative height the
    // range reaches up to 0 (doubling would put the top below the bottom).
    if (zlow == zhigh)
        zhigh = zlow != 0.0 ? zlow + std::fabs(zlow) : zlow + 1.0;

    const std::shared_ptr<rkBase::UnitManager> units = model.attribute_registry().getElevationUnitManager();
    const auto toDisplay
        = [&units](double value) { return units ? units->convertModelToDisplay(value) : value; };
    const auto toModel
        = [&units](double value) { return units ? units->convertDisplayToModel(value) : value; };
    const double low = toDisplay(zlow);
    const double range = toDisplay(zhigh) - low;

    double step = std::pow(10.0, std::floor(std::log10(range) + 0.5) - 1.0);
    long long count = 0;
    if (range > 0.0) {
        count = (long long)(range / step) + 1;
        while (count < 10) {
            step /= 2.0;
            count = (long long)(range / step) + 1;
        }
    }
    double first = step;
    if (low > 0.0)
        first = std::ceil(low / step) * step;
    else if (low < 0.0)
        first = std::floor(low / step) * step;

    settings.base(toModel(first));
    settings.increment(toModel(step));
    settings.top(toModel(first + double(count) * step));
    return true;
}

bool ContourGenerator::defaultContourSettings(
    const BoundingBox<double>& box, rkBase::ContourSettings& settings, const Model& model)
{
    if (!box.valid())
        return false;
    return defaultContourSettings(box.min.z(), box.max.z(), settings, model);
}

bool ContourGenerator::defaultContourSettings(
    const AbstractGeoShape* shape, rkBase::ContourSettings& settings, const Model& model)
{
    return shape && defaultContourSettings(shape->getBoundingBox(), settings, model);
}

} // namespace nquarex::model::geo::geo_shapes
