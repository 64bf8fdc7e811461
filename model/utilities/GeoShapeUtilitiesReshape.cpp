// Levelling lines, making them run one way, and carrying vertex attributes
// and heights from one geo to another.
#include "model/utilities/GeoShapeUtilities.h"

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/Geo.h"
#include "model/inc/NullKey.h"

#include <algorithm>
#include <cmath>

namespace nquarex::model {

using geo::geo_shapes::GeoPolylineCollection;
using geo::geo_shapes::GeoVertexShape;

bool GeoShapeUtilities::forceToHorizontal(const std::shared_ptr<GeoPolylineCollection>& line)
{
    if (!line || line->numberVertices() < 2)
        return true;
    const double length = line->length();
    double low = line->getVertexByIndex(0).y();
    double high = low;
    for (std::uint64_t i = 1; i < line->numberVertices(); ++i) {
        low = std::min(low, line->getVertexByIndex(i).y());
        high = std::max(high, line->getVertexByIndex(i).y());
    }
    if (high == low)
        return true;
    if (high - low > 0.01 * length)
        return false;
    const auto& first = line->polylineKeys(0);
    const double y = first.empty() ? line->getVertexByIndex(0).y() : line->getVertexByKey(first.front()).y();
    for (std::uint64_t i = 0; i < line->numberVertices(); ++i)
        line->setVertexYByIndex(i, y);
    return true;
}

bool GeoShapeUtilities::forceToOneDirectionOnly(const std::shared_ptr<GeoPolylineCollection>& line)
{
    if (!line)
        return true;
    const std::uint64_t n = line->numberVertices();
    const auto y = [&line](std::uint64_t i) { return line->getVertexByIndex(i).y(); };
    const auto x = [&line](std::uint64_t i) { return line->getVertexByIndex(i).x(); };
    if (n >= 4) {
        bool go = true;
        if (y(0) != y(1)) {
            if (y(1) == y(2)) {
                if (std::fabs(y(0) - y(1)) < 1.0)
                    line->setVertexYByIndex(0, y(1));
            } else {
                go = false;
            }
        }
        if (go && y(n - 1) != y(n - 2)) {
            if (y(n - 2) == y(n - 3)) {
                if (std::fabs(y(n - 1) - y(n - 2)) < 1.0)
                    line->setVertexYByIndex(n - 1, y(n - 2));
            } else {
                go = false;
            }
        }
        if (go && n >= 5) {
            for (std::uint64_t i = 2; i + 2 < n; ++i) {
                if (!(y(i - 2) == y(i - 1) && y(i + 1) == y(i + 2)))
                    continue;
                const bool dent = (y(i) < y(i - 1) && y(i) < y(i + 1)) || (y(i) > y(i - 1) && y(i) > y(i + 1));
                if (!dent)
                    continue;
                if (0.001 * std::fabs(x(i + 1) - x(i - 1)) > y(i - 1) - y(i))
                    line->setVertexYByIndex(i, (y(i - 1) + y(i + 1)) / 2.0);
                else
                    break;
            }
        }
    }
    bool rises = false;
    bool falls = false;
    for (std::uint64_t i = 1; i < n; ++i) {
        if (y(i) > y(i - 1))
            rises = true;
        else if (y(i) < y(i - 1))
            falls = true;
    }
    return !(rises && falls);
}

bool GeoShapeUtilities::hasWigglyTraceLine(const std::shared_ptr<GeoPolylineCollection>& line)
{
    if (!line || line->numberVertices() <= 2)
        return false;
    GeoPolylineCollection copy(*line);
    const double length = copy.length();
    copy.simplify(0.01 * length);
    const double lost = std::fabs(length - copy.length());
    return lost > 0.03 * length || lost > 1000.0;
}

namespace {

std::shared_ptr<AttributeSet> vertexAttributes(const std::shared_ptr<Geo>& geo)
{
    const auto handler = geo ? geo->attributes() : nullptr;
    return handler ? handler->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT) : nullptr;
}

std::uint64_t destinationVertexCount(const std::shared_ptr<Geo>& destination)
{
    const auto shape = std::dynamic_pointer_cast<GeoVertexShape>(destination->shape());
    return shape ? shape->numberVertices() : 0;
}

} // namespace

void GeoShapeUtilities::copyVertexAttributes(const std::shared_ptr<Geo>& source, const std::shared_ptr<Geo>& destination,
    const std::vector<std::uint64_t>& sourceKeys, const std::vector<std::uint64_t>& destinationKeys)
{
    if (!source || !destination || sourceKeys.empty() || sourceKeys.size() != destinationVertexCount(destination))
        return;
    const auto from = vertexAttributes(source);
    const auto to = vertexAttributes(destination);
    if (!from || !to)
        return;
    for (std::size_t i = 0; i < sourceKeys.size() && i < destinationKeys.size(); ++i)
        to->paste(destinationKeys[i], from->copy(sourceKeys[i], false), true, false);
}

void GeoShapeUtilities::copyVertexAttributes(
    const std::shared_ptr<Geo>& source, const std::shared_ptr<Geo>& destination, const std::vector<std::uint64_t>& sourceKeys)
{
    if (!source || !destination || sourceKeys.empty() || sourceKeys.size() != destinationVertexCount(destination))
        return;
    const auto shape = std::dynamic_pointer_cast<GeoVertexShape>(destination->shape());
    const auto from = vertexAttributes(source);
    const auto to = vertexAttributes(destination);
    if (!shape || !from || !to)
        return;
    for (std::size_t i = 0; i < sourceKeys.size(); ++i) {
        if (sourceKeys[i] == NULL_KEY)
            continue;
        to->paste(shape->getVertexKeyFromIndex(i), from->copy(sourceKeys[i], false), true, false);
    }
}

namespace {

// Where a key stands in its polyline: the polyline and the position.
bool findKey(const GeoPolylineCollection& line, std::uint64_t key, int& polyline, std::size_t& position)
{
    for (int p = 0; p < line.numberPolylines(); ++p) {
        const auto& keys = line.polylineKeys(p);
        const auto it = std::find(keys.begin(), keys.end(), key);
        if (it != keys.end()) {
            polyline = p;
            position = std::size_t(it - keys.begin());
            return true;
        }
    }
    return false;
}

} // namespace

void GeoShapeUtilities::copyZComponent(const std::shared_ptr<Geo>& source,
    const std::shared_ptr<GeoPolylineCollection>& destination, const std::vector<std::uint64_t>& keys, bool flipY)
{
    const auto line = source ? std::dynamic_pointer_cast<GeoPolylineCollection>(source->shape()) : nullptr;
    if (!line || !destination)
        return;
    const std::uint64_t m = std::min<std::uint64_t>(destination->numberVertices(), keys.size());
    std::uint64_t previous = NULL_KEY;
    std::uint64_t next = NULL_KEY;
    for (std::uint64_t i = 0; i < m; ++i) {
        if (keys[i] != NULL_KEY) {
            destination->setVertexZByIndex(i, line->getVertexByKey(keys[i]).z());
            previous = keys[i];
            continue;
        }
        int polyline = 0;
        std::size_t position = 0;
        if (previous == NULL_KEY) {
            for (std::uint64_t j = i + 1; j < m; ++j) {
                if (keys[j] != NULL_KEY) {
                    next = keys[j];
                    break;
                }
            }
            if (next != NULL_KEY && findKey(*line, next, polyline, position) && position >= 2)
                previous = line->polylineKeys(polyline)[position - 1];
        } else if (findKey(*line, previous, polyline, position)) {
            const auto& polylineKeys = line->polylineKeys(polyline);
            // At the end of its polyline the previous vertex has no follower:
            // the height then stays that of the previous vertex.
            next = position + 1 < polylineKeys.size() ? polylineKeys[position + 1] : previous;
        }
        if (previous == NULL_KEY && next != NULL_KEY)
            previous = next;
        Point3<double> d = destination->getVertexByIndex(i);
        if (flipY)
            d.setY(-d.y());
        if (previous == NULL_KEY && next == NULL_KEY)
            continue; // no source vertex to measure from: the height stays
        if (previous == next) {
            destination->setVertexZByIndex(i, line->getVertexByKey(previous).z());
        } else {
            const Point3<double>& a = line->getVertexByKey(previous);
            const Point3<double>& b = line->getVertexByKey(next);
            const double r = a == b ? 0.0 : a.mapDistance(d) / a.mapDistance(b);
            destination->setVertexZByIndex(i, a.z() + r * (b.z() - a.z()));
        }
        previous = NULL_KEY;
        next = NULL_KEY;
    }
}

} // namespace nquarex::model
