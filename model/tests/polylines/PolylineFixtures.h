#pragma once

#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include <cstdint>
#include <random>
#include <vector>

namespace polyline_fixtures {

using P = nquarex::model::Point3<double>;
using nquarex::model::geo::geo_shapes::GeoPolylineCollection;

// A collection of the given polylines of points, added in order.
inline GeoPolylineCollection lineOf(const std::vector<std::vector<P>>& polylines)
{
    GeoPolylineCollection line;
    for (std::size_t i = 0; i < polylines.size(); ++i) {
        if (polylines[i].empty())
            line.addPolyline(std::vector<std::uint64_t> {});
        for (const P& p : polylines[i])
            line.addVertexEnd(p, int(i));
    }
    return line;
}

// Random polylines (some empty, some of one point) for the invariant tests;
// the same seed gives the same collection.
inline std::vector<std::vector<P>> randomPolylines(unsigned seed, int count = 6, int maxPoints = 9)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> points(0, maxPoints);
    std::uniform_real_distribution<double> coordinate(-100.0, 100.0);
    std::vector<std::vector<P>> lines(static_cast<std::size_t>(count));
    for (auto& line : lines) {
        const int n = points(random);
        for (int k = 0; k < n; ++k)
            line.emplace_back(coordinate(random), coordinate(random), coordinate(random));
    }
    return lines;
}

// The points of the collection in vertex-index order.
inline std::vector<P> pointsOf(const GeoPolylineCollection& line)
{
    std::vector<P> points;
    for (std::uint64_t i = 0; i < line.numberVertices(); ++i)
        points.push_back(line.getVertexByIndex(i));
    return points;
}

// The points of each polyline.
inline std::vector<std::vector<P>> polylinePointsOf(const GeoPolylineCollection& line)
{
    std::vector<std::vector<P>> out;
    for (int i = 0; i < line.numberPolylines(); ++i) {
        out.emplace_back();
        for (const std::uint64_t key : line.polylineKeys(i))
            out.back().push_back(line.getVertexByKey(key));
    }
    return out;
}

} // namespace polyline_fixtures
