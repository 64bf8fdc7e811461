#include "model/tests/grids/CurvatureTestShapes.h"

#include <cmath>
#include <map>
#include <utility>

namespace nquarex::model::geo::geo_shapes::testing {

namespace {

using Tri = std::array<std::uint64_t, 3>;

} // namespace

std::shared_ptr<CurvatureSurface> icosphere(double radius, int levels)
{
    const double t = (1.0 + std::sqrt(5.0)) / 2.0;
    // Turned so that vertex 0, (0, 1, t), becomes the top.
    std::vector<Point3<double>> p = {{0, 1, t}, {0, -1, t}, {0, 1, -t}, {0, -1, -t}, {1, t, 0}, {-1, t, 0},
        {1, -t, 0}, {-1, -t, 0}, {t, 0, 1}, {-t, 0, 1}, {t, 0, -1}, {-t, 0, -1}};
    // The faces are the triples of vertices two units apart from each other,
    // wound so that their normals point outwards.
    std::vector<Tri> tris;
    auto edge = [&](std::size_t a, std::size_t b) { return std::fabs((p[a] - p[b]).length() - 2.0) < 1e-9; };
    for (std::size_t a = 0; a < 12; ++a) {
        for (std::size_t b = a + 1; b < 12; ++b) {
            for (std::size_t c = b + 1; c < 12; ++c) {
                if (!edge(a, b) || !edge(b, c) || !edge(a, c))
                    continue;
                const Point3<double> n = (p[b] - p[a]).crossProduct(p[c] - p[a]);
                if (n.dotProduct(p[a] + p[b] + p[c]) > 0.0)
                    tris.push_back({a, b, c});
                else
                    tris.push_back({a, c, b});
            }
        }
    }
    for (int l = 0; l < levels; ++l) {
        std::map<std::pair<std::uint64_t, std::uint64_t>, std::uint64_t> mid;
        auto middle = [&](std::uint64_t a, std::uint64_t b) {
            const auto key = std::minmax(a, b);
            const auto it = mid.find(key);
            if (it != mid.end())
                return it->second;
            p.push_back((p[a] + p[b]) * 0.5);
            return mid[key] = p.size() - 1;
        };
        std::vector<Tri> next;
        for (const Tri& tr : tris) {
            const std::uint64_t ab = middle(tr[0], tr[1]);
            const std::uint64_t bc = middle(tr[1], tr[2]);
            const std::uint64_t ca = middle(tr[2], tr[0]);
            next.push_back({tr[0], ab, ca});
            next.push_back({tr[1], bc, ab});
            next.push_back({tr[2], ca, bc});
            next.push_back({ab, bc, ca});
        }
        tris = std::move(next);
    }
    // Turn about x so that (0, 1, t) points up, then scale onto the sphere.
    const double angle = std::atan2(1.0, t);
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    for (auto& v : p) {
        Point3<double> r(v.x(), v.y() * c - v.z() * s, v.y() * s + v.z() * c);
        v = r * (radius / r.length());
    }
    return std::make_shared<CurvatureSurface>(CurvatureSurface::fromArrays(p, tris));
}

std::shared_ptr<CurvatureSurface> tube(double radius, int around, int along, double step)
{
    const double twoPi = 2.0 * std::acos(-1.0);
    std::vector<Point3<double>> p;
    for (int ring = 0; ring < along; ++ring) {
        for (int k = 0; k < around; ++k) {
            const double a = twoPi * k / around;
            p.emplace_back(ring * step, radius * std::sin(a), radius * std::cos(a));
        }
    }
    std::vector<Tri> tris;
    for (int ring = 0; ring + 1 < along; ++ring) {
        for (int k = 0; k < around; ++k) {
            const std::uint64_t a = std::uint64_t(ring * around + k);
            const std::uint64_t b = std::uint64_t(ring * around + (k + 1) % around);
            const std::uint64_t c = a + around;
            const std::uint64_t d = b + around;
            tris.push_back({a, c, b});
            tris.push_back({b, c, d});
        }
    }
    return std::make_shared<CurvatureSurface>(CurvatureSurface::fromArrays(p, tris));
}

std::shared_ptr<CurvatureSurface> heightField(const std::function<double(double, double)>& f, int n, double h)
{
    const int m = 2 * n + 1;
    std::vector<Point3<double>> p;
    for (int j = 0; j < m; ++j) {
        for (int i = 0; i < m; ++i) {
            const double x = (i - n) * h;
            const double y = (j - n) * h;
            p.emplace_back(x, y, f(x, y));
        }
    }
    std::vector<Tri> tris;
    for (int j = 0; j + 1 < m; ++j) {
        for (int i = 0; i + 1 < m; ++i) {
            const std::uint64_t a = std::uint64_t(j * m + i);
            tris.push_back({a, a + 1, a + m + 1});
            tris.push_back({a, a + m + 1, a + m});
        }
    }
    return std::make_shared<CurvatureSurface>(CurvatureSurface::fromArrays(p, tris));
}

std::uint64_t heightFieldCentre(int n)
{
    return std::uint64_t((2 * n + 1) * n + n);
}

} // namespace nquarex::model::geo::geo_shapes::testing
