#pragma once

#include "readers/tests/DxfTestSupport.h"
#include "readers/tests/OgrReading.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

// The DXF reader's result and GDAL's reading of the same drawing brought to
// one form, so that a test can ask whether both read the same things: per
// drawn thing its layer, its kind ("line", "point", "text", "face") and its
// points, rounded to 1e-4 (the writer's files carry five decimals).
namespace dxfogr {

using Point = std::array<long long, 3>;

struct Drawn
{
    std::string layer;
    std::string kind;
    std::vector<Point> points;

    bool operator<(const Drawn& other) const
    {
        return std::tie(layer, kind, points) < std::tie(other.layer, other.kind, other.points);
    }
    bool operator==(const Drawn& other) const
    {
        return layer == other.layer && kind == other.kind && points == other.points;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Drawn& drawn)
{
    out << drawn.layer << " " << drawn.kind << " [";
    for (const Point& p : drawn.points)
        out << " (" << double(p[0]) / 1e4 << " " << double(p[1]) / 1e4 << " " << double(p[2]) / 1e4 << ")";
    return out << " ]";
}

inline Point rounded(double x, double y, double z)
{
    return {std::llround(x * 1e4), std::llround(y * 1e4), std::llround(z * 1e4)};
}

// A face is compared by its distinct corners, whatever their order or
// repetition (a triangle is a face whose fourth corner repeats the third).
inline std::vector<Point> corners(std::vector<Point> points)
{
    std::sort(points.begin(), points.end());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    return points;
}

inline std::vector<Drawn> fromOgr(const std::vector<ogrtest::Feature>& features)
{
    std::vector<Drawn> result;
    for (const ogrtest::Feature& feature : features) {
        Drawn drawn;
        drawn.layer = feature.layer;
        for (const auto& p : feature.points)
            drawn.points.push_back(rounded(p[0], p[1], p[2]));
        if (feature.kind == "LINESTRING") {
            drawn.kind = "line";
        } else if (feature.kind == "POINT") {
            drawn.kind = feature.text.empty() ? "point" : "text";
        } else if (feature.kind == "POLYGON") {
            drawn.kind = "face";
            drawn.points = corners(drawn.points);
        } else {
            drawn.kind = feature.kind;
        }
        result.push_back(drawn);
    }
    std::sort(result.begin(), result.end());
    return result;
}

// The reader's objects; the layer of an object is the name of the group it
// was made in (the reader makes one group per layer when told to use them);
// point clouds and face surfaces are named after their layer.
inline std::vector<Drawn> fromReader(const dxftest::DxfTestBuilder& builder)
{
    std::vector<Drawn> result;
    for (const auto& object : builder.objects) {
        // The layer set when the reader gave one, else the layer a cloud or
        // a surface is named after, else the group the object was made in.
        std::string layer;
        for (const std::string& set : object.sets)
            if (set.rfind("layer:", 0) == 0)
                layer = set.substr(6);
        if (layer.empty() && (object.kind == "cloud" || object.kind == "surface")) {
            layer = object.name;
        } else if (layer.empty()) {
            const auto* parent = builder.byHandle(object.parent);
            layer = parent != nullptr ? parent->name : std::string();
        }
        std::vector<Point> points;
        for (const auto& v : object.vertices)
            points.push_back(rounded(v.x, v.y, v.z));
        if (object.kind == "line" || object.kind == "closed line" || object.kind == "well") {
            result.push_back({layer, "line", points});
        } else if (object.kind == "cloud") {
            for (const Point& p : points)
                result.push_back({layer, "point", {p}});
        } else if (object.kind == "text") {
            result.push_back({layer, "text", points});
        } else if (object.kind == "surface") {
            for (const auto& triangle : object.triangles) {
                std::vector<Point> face;
                for (int index : triangle)
                    if (index >= 0 && index < int(points.size()))
                        face.push_back(points[std::size_t(index)]);
                result.push_back({layer, "face", corners(face)});
            }
        } else if (object.kind != "group") {
            result.push_back({layer, object.kind, points});
        }
    }
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace dxfogr
