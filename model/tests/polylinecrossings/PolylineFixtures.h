// Small builders and an independent brute-force crossing search for the
// polyline crossing, splitting, trimming and joining tests.
#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/BoundingBox.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <random>
#include <vector>

namespace polyline_fixtures {

using nquarex::model::BoundingBox;
using nquarex::model::Point3;
using nquarex::model::geo::geo_shapes::GeoPolylineCollection;
using P = Point3<double>;

inline std::shared_ptr<GeoPolylineCollection> line(std::initializer_list<P> points)
{
    auto c = std::make_shared<GeoPolylineCollection>();
    for (const P& p : points)
        c->addVertexEnd(p, 0);
    return c;
}

inline void addPolyline(GeoPolylineCollection& c, const std::vector<P>& points)
{
    const int into = c.numberPolylines();
    for (const P& p : points)
        c.addVertexEnd(p, into);
}

inline std::vector<std::vector<P>> pointsOf(const GeoPolylineCollection& c)
{
    std::vector<std::vector<P>> lines;
    for (int i = 0; i < c.numberPolylines(); ++i) {
        lines.emplace_back();
        for (const auto key : c.polylineKeys(i))
            lines.back().push_back(c.getVertexByKey(key));
    }
    return lines;
}

// Random polylines in the plane z = 0 inside [0, 100]^2: generic positions,
// so crossings fall inside segments, never at vertices.
inline std::vector<std::vector<P>> randomLines(std::mt19937& rng, int lines, int vertices)
{
    std::uniform_real_distribution<double> coordinate(0.0, 100.0);
    std::vector<std::vector<P>> out(static_cast<std::size_t>(lines));
    for (auto& l : out)
        for (int v = 0; v < vertices; ++v)
            l.emplace_back(coordinate(rng), coordinate(rng), 0.0);
    return out;
}

inline std::shared_ptr<GeoPolylineCollection> collectionOf(const std::vector<std::vector<P>>& lines)
{
    auto c = std::make_shared<GeoPolylineCollection>();
    for (const auto& l : lines)
        addPolyline(*c, l);
    return c;
}

// One crossing of the brute-force search: line a's polyline and segment,
// line b's, the point, and whether it lies so near a segment end or another
// crossing that a tolerant search may report it differently.
struct RefCrossing
{
    int aLine;
    int aSegment;
    int bLine;
    int bSegment;
    P point;
    bool borderline;
};

// Every proper planar crossing of a segment of a with a segment of b, by
// plain parametric solving over all pairs.
inline std::vector<RefCrossing> referenceCrossings(
    const std::vector<std::vector<P>>& a, const std::vector<std::vector<P>>& b)
{
    std::vector<RefCrossing> out;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t k = 0; k + 1 < a[i].size(); ++k)
            for (std::size_t j = 0; j < b.size(); ++j)
                for (std::size_t l = 0; l + 1 < b[j].size(); ++l) {
                    const P& p = a[i][k];
                    const P r = a[i][k + 1] - p;
                    const P& q = b[j][l];
                    const P s = b[j][l + 1] - q;
                    const double det = r.x() * s.y() - r.y() * s.x();
                    if (std::fabs(det) < 1e-12)
                        continue;
                    const double t = ((q.x() - p.x()) * s.y() - (q.y() - p.y()) * s.x()) / det;
                    const double u = ((q.x() - p.x()) * r.y() - (q.y() - p.y()) * r.x()) / det;
                    const double slack = 1e-3;
                    if (t < -slack || t > 1 + slack || u < -slack || u > 1 + slack)
                        continue;
                    const bool borderline = t < slack || t > 1 - slack || u < slack || u > 1 - slack;
                    out.push_back({int(i), int(k), int(j), int(l), p + r * t, borderline});
                }
    // Crossings closer together than a search's merging tolerance are
    // ambiguous as well.
    for (std::size_t m = 0; m < out.size(); ++m)
        for (std::size_t n = m + 1; n < out.size(); ++n)
            if (std::fabs(out[m].point.x() - out[n].point.x()) < 0.05
                && std::fabs(out[m].point.y() - out[n].point.y()) < 0.05)
                out[m].borderline = out[n].borderline = true;
    return out;
}

inline bool anyBorderline(const std::vector<RefCrossing>& crossings)
{
    for (const auto& c : crossings)
        if (c.borderline)
            return true;
    return false;
}

inline double polylineLength(const std::vector<P>& l)
{
    double total = 0.0;
    for (std::size_t i = 1; i < l.size(); ++i)
        total += (l[i] - l[i - 1]).length();
    return total;
}

} // namespace polyline_fixtures
