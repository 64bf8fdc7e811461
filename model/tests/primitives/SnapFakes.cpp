#include "model/tests/primitives/SnapFakes.h"

#include "model/inc/NullKey.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace snaptest {

namespace {
std::uint64_t s_nextGeoId = 1000;

std::vector<Point3<double>> allPositions(const SnapPolylines& lines)
{
    std::vector<Point3<double>> out;
    for (std::size_t p = 0; p < lines.numberPolylines(); ++p)
        for (auto k : lines.polyline(p))
            out.push_back(lines.getVertexByKey(k));
    return out;
}

std::shared_ptr<FakeMesh> fanMesh(const std::vector<Point3<double>>& points)
{
    std::vector<std::array<int, 3>> triangles;
    for (int i = 1; i + 1 < int(points.size()); ++i)
        triangles.push_back({0, i, i + 1});
    return std::make_shared<FakeMesh>(points, triangles);
}
} // namespace

// ---------------------------------------------------------------- FakeLines

FakeLines::FakeLines(const std::vector<Point3<double>>& points)
{
    for (const auto& p : points)
        addVertex(p);
}

SnapPolylines::Key FakeLines::newKey(const Point3<double>& p)
{
    const Key k = m_next++;
    m_points[k] = p;
    m_order.push_back(k);
    return k;
}

Point3<double> FakeLines::getVertexByKey(Key key) const
{
    const auto it = m_points.find(key);
    return it == m_points.end() ? Point3<double>::null() : it->second;
}

Point3<double> FakeLines::getVertexByIndex(std::uint64_t index) const
{
    return index < m_order.size() ? m_points.at(m_order[index]) : Point3<double>::null();
}

SnapPolylines::Key FakeLines::addVertex(const Point3<double>& p)
{
    if (m_lines.empty())
        m_lines.emplace_back();
    const Key k = newKey(p);
    m_lines.back().push_back(k);
    return k;
}

SnapPolylines::Key FakeLines::addVertexAfter(
    const Point3<double>& p, std::size_t position, std::size_t polyline)
{
    const Key k = newKey(p);
    auto& line = m_lines.at(polyline);
    line.insert(line.begin() + long(std::min(position + 1, line.size())), k);
    return k;
}

void FakeLines::clearVertices()
{
    m_points.clear();
    m_order.clear();
    m_lines.clear();
}

void FakeLines::removeVerticesByKey(const std::set<Key>& keys)
{
    for (Key k : keys)
        m_points.erase(k);
    m_order.erase(std::remove_if(m_order.begin(), m_order.end(), [&](Key k) { return keys.count(k) > 0; }),
        m_order.end());
    for (auto& line : m_lines)
        line.erase(
            std::remove_if(line.begin(), line.end(), [&](Key k) { return keys.count(k) > 0; }), line.end());
}

void FakeLines::removeEmptyPolylines()
{
    m_lines.erase(std::remove_if(m_lines.begin(), m_lines.end(), [](const auto& l) { return l.empty(); }),
        m_lines.end());
}

void FakeLines::reverse()
{
    for (auto& line : m_lines)
        std::reverse(line.begin(), line.end());
}

void FakeLines::joinPolyLines(double distance)
{
    bool joined = true;
    while (joined) {
        joined = false;
        for (std::size_t i = 0; i < m_lines.size() && !joined; ++i) {
            for (std::size_t j = 0; j < m_lines.size() && !joined; ++j) {
                if (i == j || m_lines[i].empty() || m_lines[j].empty())
                    continue;
                auto near
                    = [&](Key a, Key b) { return (m_points.at(a) - m_points.at(b)).length() <= distance; };
                auto& a = m_lines[i];
                auto b = m_lines[j];
                if (near(a.back(), b.back()))
                    std::reverse(b.begin(), b.end());
                if (near(a.back(), b.front())) {
                    a.insert(a.end(), b.begin(), b.end());
                    m_lines.erase(m_lines.begin() + long(j));
                    joined = true;
                }
            }
        }
    }
}

void FakeLines::transform(const Matrix4x4<double>& matrix)
{
    for (auto& [k, p] : m_points)
        p = matrix.transform(p);
}

std::vector<Point3<double>> FakeLines::positions(std::size_t index) const
{
    std::vector<Point3<double>> out;
    if (index < m_lines.size())
        for (Key k : m_lines[index])
            out.push_back(m_points.at(k));
    return out;
}

// ----------------------------------------------------------------- FakeMesh

FakeMesh::FakeMesh(
    const std::vector<Point3<double>>& vertices, const std::vector<std::array<int, 3>>& triangles)
{
    for (std::size_t i = 0; i < vertices.size(); ++i)
        m_points[i + 1] = vertices[i];
    std::uint64_t key = 1;
    for (const auto& t : triangles) {
        SnapTriangle tri {};
        for (int c = 0; c < 3; ++c) {
            tri.vertex[c] = std::uint64_t(t[std::size_t(c)]) + 1;
            tri.neighbour[c] = nquarex::model::NULL_KEY;
        }
        m_triangles[key++] = tri;
    }
    linkNeighbours();
}

std::shared_ptr<FakeMesh> FakeMesh::grid(double x0, double y0, double step, int nx, int ny,
    const std::function<double(double, double)>& z, const std::vector<std::pair<int, int>>& holes)
{
    std::vector<Point3<double>> vertices;
    for (int j = 0; j <= ny; ++j)
        for (int i = 0; i <= nx; ++i) {
            const double x = x0 + i * step;
            const double y = y0 + j * step;
            vertices.emplace_back(x, y, z(x, y));
        }
    std::vector<std::array<int, 3>> triangles;
    auto at = [nx](int i, int j) { return j * (nx + 1) + i; };
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            if (std::find(holes.begin(), holes.end(), std::make_pair(i, j)) != holes.end())
                continue;
            triangles.push_back({at(i, j), at(i + 1, j), at(i + 1, j + 1)});
            triangles.push_back({at(i, j), at(i + 1, j + 1), at(i, j + 1)});
        }
    return std::make_shared<FakeMesh>(vertices, triangles);
}

void FakeMesh::linkNeighbours()
{
    std::map<std::pair<std::uint64_t, std::uint64_t>, std::vector<std::pair<std::uint64_t, int>>> edges;
    for (const auto& [key, t] : m_triangles)
        for (int i = 0; i < 3; ++i) {
            const auto a = t.vertex[(i + 1) % 3];
            const auto b = t.vertex[(i + 2) % 3];
            edges[{std::min(a, b), std::max(a, b)}].push_back({key, i});
        }
    for (const auto& [edge, users] : edges)
        if (users.size() == 2) {
            m_triangles[users[0].first].neighbour[users[0].second] = users[1].first;
            m_triangles[users[1].first].neighbour[users[1].second] = users[0].first;
        }
}

void FakeMesh::transform(const Matrix4x4<double>& matrix)
{
    for (auto& [k, p] : m_points)
        p = matrix.transform(p);
}

std::vector<std::uint64_t> FakeMesh::triangleKeys() const
{
    std::vector<std::uint64_t> keys;
    for (const auto& [k, t] : m_triangles)
        keys.push_back(k);
    return keys;
}

Point3<double> FakeMesh::averageNormal() const
{
    Point3<double> sum(0, 0, 0);
    for (const auto& [k, t] : m_triangles) {
        Point3<double> n = triangleNormal(k);
        n.normalise(1e-12);
        sum += n;
    }
    sum.normalise(1e-12);
    return sum;
}

Point3<double> FakeMesh::centroid() const
{
    Point3<double> sum(0, 0, 0);
    for (const auto& [k, p] : m_points)
        sum += p;
    return m_points.empty() ? sum : sum * (1.0 / double(m_points.size()));
}

BoundingBox<double> FakeMesh::getBoundingBox() const
{
    BoundingBox<double> box;
    for (const auto& [k, p] : m_points)
        box.expandBy(p);
    return box;
}

std::vector<std::vector<std::uint64_t>> FakeMesh::boundaryRings() const
{
    std::map<std::uint64_t, std::uint64_t> next;
    for (const auto& [key, t] : m_triangles)
        for (int i = 0; i < 3; ++i)
            if (t.neighbour[i] == nquarex::model::NULL_KEY)
                next[t.vertex[(i + 1) % 3]] = t.vertex[(i + 2) % 3];
    std::vector<std::vector<std::uint64_t>> rings;
    std::set<std::uint64_t> used;
    for (const auto& [startKey, unused] : next) {
        if (used.count(startKey))
            continue;
        std::vector<std::uint64_t> ring;
        std::uint64_t k = startKey;
        while (!used.count(k) && next.count(k)) {
            used.insert(k);
            ring.push_back(k);
            k = next.at(k);
        }
        if (repeatFirstKey)
            ring.push_back(ring.front());
        rings.push_back(ring);
    }
    auto area = [this](const std::vector<std::uint64_t>& ring) {
        BoundingBox<double> box;
        for (auto k : ring)
            box.expandBy(m_points.at(k));
        return (box.max.x() - box.min.x()) * (box.max.y() - box.min.y());
    };
    std::stable_sort(
        rings.begin(), rings.end(), [&](const auto& a, const auto& b) { return area(a) > area(b); });
    return rings;
}

std::vector<SnapBoundary> FakeMesh::boundaryTree() const
{
    const auto rings = boundaryRings();
    std::vector<SnapBoundary> tree;
    if (rings.empty())
        return tree;
    SnapBoundary outer;
    outer.loop = rings.front();
    for (std::size_t i = 1; i < rings.size(); ++i) {
        SnapBoundary hole;
        hole.loop = rings[i];
        hole.depth = 1;
        outer.children.push_back(hole);
    }
    tree.push_back(outer);
    return tree;
}

bool FakeMesh::heightAt(double x, double y, double& z) const
{
    for (const auto& [key, t] : m_triangles) {
        const auto& a = m_points.at(t.vertex[0]);
        const auto& b = m_points.at(t.vertex[1]);
        const auto& c = m_points.at(t.vertex[2]);
        const double det = (b.x() - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (b.y() - a.y());
        if (std::fabs(det) < 1e-15)
            continue;
        const double l1 = ((x - a.x()) * (c.y() - a.y()) - (c.x() - a.x()) * (y - a.y())) / det;
        const double l2 = ((b.x() - a.x()) * (y - a.y()) - (x - a.x()) * (b.y() - a.y())) / det;
        const double l0 = 1.0 - l1 - l2;
        const double eps = 1e-9;
        if (l0 >= -eps && l1 >= -eps && l2 >= -eps) {
            z = l0 * a.z() + l1 * b.z() + l2 * c.z();
            return true;
        }
    }
    return false;
}

// ------------------------------------------------------------ geo, builders

BoundingBox<double> FakeGeo::bounding_box() const
{
    if (fixedBox.valid())
        return fixedBox;
    if (m_mesh)
        return m_mesh->getBoundingBox();
    BoundingBox<double> box;
    if (m_lines)
        for (const auto& p : allPositions(*m_lines))
            box.expandBy(p);
    return box;
}

void FakePolylineBuilder::start(GeoId)
{
    m_started = true;
    m_shape = std::make_shared<FakeLines>();
}

std::shared_ptr<SnapGeo> FakePolylineBuilder::finish_unattached()
{
    m_started = false;
    return std::make_shared<FakeGeo>(s_nextGeoId++, nullptr, m_shape);
}

void FakePolylineBuilder::clear()
{
    m_started = false;
    m_shape.reset();
}

void FakePolylineBuilder::newLine()
{
    if (m_shape)
        m_shape->addPolyline();
}

std::uint64_t FakePolylineBuilder::insert_vertex(double x, double y, double z)
{
    if (!m_shape)
        m_shape = std::make_shared<FakeLines>();
    return m_shape->addVertexEnd(Point3<double>(x, y, z));
}

std::shared_ptr<SnapGeo> FakeMeshBuilder::finish_unattached()
{
    m_started = false;
    return std::make_shared<FakeGeo>(s_nextGeoId++, m_mesh);
}

std::shared_ptr<SnapGeo> FakePolygonBuilder::finish_unattached()
{
    m_started = false;
    return std::make_shared<FakeGeo>(s_nextGeoId++, nullptr, m_shape);
}

std::uint64_t FakePolygonBuilder::insert_vertex(double x, double y, double z)
{
    if (!m_shape)
        m_shape = std::make_shared<FakeLines>();
    return m_shape->addVertexEnd(Point3<double>(x, y, z));
}

std::shared_ptr<FakePolylineBuilder> lineBuilder(const std::vector<Point3<double>>& points)
{
    auto b = std::make_shared<FakePolylineBuilder>();
    b->start(GeoId::null());
    b->setShape(std::make_shared<FakeLines>(points));
    return b;
}

std::shared_ptr<FakeMeshBuilder> stripBuilder(int triangles)
{
    std::vector<Point3<double>> points;
    std::vector<std::array<int, 3>> tris;
    for (int i = 0; i < triangles + 2; ++i)
        points.emplace_back(i / 2, i % 2, 0);
    for (int i = 0; i < triangles; ++i)
        tris.push_back({i, i + 1, i + 2});
    return std::make_shared<FakeMeshBuilder>(std::make_shared<FakeMesh>(points, tris));
}

// ----------------------------------------------------------------- services

std::pair<std::shared_ptr<SnapPolylineBuilder>, std::vector<std::shared_ptr<SnapMeshBuilder>>>
FakeServices::cut_surface_with_surface(const std::shared_ptr<SnapGeo>&, const SnapMesh&, double)
{
    ++calls;
    if (cuts.empty())
        return {};
    auto cut = cuts.front();
    cuts.erase(cuts.begin());
    return cut;
}

std::shared_ptr<SnapPolylineBuilder> FakeServices::intersect_surface_with_surface(
    const SnapMesh& first, const SnapMesh& second, double)
{
    ++calls;
    return intersection ? intersection(first, second) : nullptr;
}

std::shared_ptr<SnapPolylineBuilder> FakeServices::project_line_to_surface(
    const std::shared_ptr<SnapGeo>& line, const SnapMesh& mesh, double)
{
    ++calls;
    const auto* target = dynamic_cast<const FakeMesh*>(&mesh);
    if (!line || !line->lines() || !target)
        return nullptr;
    const auto input = allPositions(*line->lines());
    drapedInputs.push_back(input);
    std::vector<Point3<double>> draped;
    for (const auto& p : input) {
        double z = 0;
        if (target->heightAt(p.x(), p.y(), z))
            draped.emplace_back(p.x(), p.y(), z);
    }
    if (draped.empty())
        return nullptr;
    return lineBuilder(draped);
}

std::shared_ptr<SnapMeshBuilder> FakeServices::build_mesh_surface_from_lines(
    const std::vector<std::shared_ptr<const SnapPolylines>>& lines, double, bool, bool unique, double)
{
    ++calls;
    uniqueFlags.push_back(unique);
    std::vector<Point3<double>> points;
    for (const auto& l : lines)
        if (l)
            for (const auto& p : allPositions(*l))
                points.push_back(p);
    auto builder = std::make_shared<FakeMeshBuilder>(fanMesh(points));
    builder->madeFrom = lines;
    return builder;
}

std::shared_ptr<SnapMeshBuilder> FakeServices::mergeMeshes(
    const std::vector<std::shared_ptr<SnapGeo>>& meshes, bool)
{
    ++merges;
    std::vector<Point3<double>> points;
    for (const auto& g : meshes) {
        if (!g || !g->mesh())
            continue;
        const auto box = g->mesh()->getBoundingBox();
        for (std::uint64_t i = 0; i < g->mesh()->numberVertices(); ++i)
            points.push_back(box.min);
    }
    auto builder = std::make_shared<FakeMeshBuilder>(fanMesh(points));
    builder->mergedFrom = meshes;
    return builder;
}

std::shared_ptr<SnapMeshBuilder> FakeServices::project_polygon_to_surfaces(
    const std::shared_ptr<SnapGeo>& polygon, const std::vector<std::shared_ptr<SnapGeo>>& surfaces, bool)
{
    ++calls;
    if (!polygon || !polygon->lines() || surfaces.empty() || !surfaces[0])
        return nullptr;
    const auto* target = dynamic_cast<const FakeMesh*>(surfaces[0]->mesh().get());
    if (!target)
        return nullptr;
    std::vector<Point3<double>> draped;
    for (const auto& p : allPositions(*polygon->lines())) {
        double z = 0;
        if (target->heightAt(p.x(), p.y(), z))
            draped.emplace_back(p.x(), p.y(), z);
    }
    if (draped.empty())
        return nullptr;
    return std::make_shared<FakeMeshBuilder>(fanMesh(draped));
}

std::shared_ptr<SnapMeshBuilder> FakeServices::extendSurfaceToBBox(
    const std::shared_ptr<SnapGeo>&, const BoundingBox<double>& box)
{
    ++calls;
    extensionBoxes.push_back(box);
    return extension ? extension(box) : nullptr;
}

} // namespace snaptest
