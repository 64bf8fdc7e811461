#include "model/geo/geo_shapes/GeoPolylineCollection.h"

#include "base/core/Interval.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/ConstGeoPolylineCollectionVisitor.h"
#include "model/geo/geo_shapes/GeoPolylineCollectionVisitor.h"
#include "model/geo/geo_shapes/GeoVertexShapeStorage.h"
#include "model/geo/geo_shapes/Intersection.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/geo/geo_shapes/PolyStraightLine.h"
#include "model/geo/geo_shapes/StraightLine.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"
#include "model/inc/NullKey.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace nquarex::model::geo::geo_shapes {

const float GeoPolylineCollection::DEFAULT_METRIC_SECTION_NAME_SIZE = 130.0f;
const int GeoPolylineCollection::DEFAULT_PIXEL_SECTION_NAME_SIZE = 12;

// --- Construction ------------------------------------------------------------

GeoPolylineCollection::GeoPolylineCollection() = default;

GeoPolylineCollection::GeoPolylineCollection(const VertexStorageType& type)
    : GeoVertexCurve(type)
{
    boundingBoxInvalid();
}

GeoPolylineCollection::GeoPolylineCollection(
    std::shared_ptr<GeoVertexShapeStorage> storage, const std::vector<KeyPolyStraightLine>& polylines)
    : GeoVertexCurve(std::move(storage))
    , mPolylines(polylines)
    , mNumberPolylines(int(polylines.size()))
{
    boundingBoxInvalid();
}

GeoPolylineCollection::GeoPolylineCollection(
    std::shared_ptr<GeoVertexShapeStorage> storage, const KeyPolyStraightLine& polyline)
    : GeoVertexCurve(std::move(storage))
    , mPolylines {polyline}
    , mNumberPolylines(1)
{
    boundingBoxInvalid();
}

GeoPolylineCollection::GeoPolylineCollection(const GeoPolylineCollection& other)
    : GeoVertexCurve(other)
    , mPolylines(other.mPolylines)
    , mClosed(other.mClosed)
    , mContour(other.mContour)
    , mGuideLine(other.mGuideLine)
    , mNumberPolylines(other.mNumberPolylines)
    , mDogLeg(other.mDogLeg)
    , mSceneExtention(other.mSceneExtention)
{
    QMutexLocker lock(&other.mMutex);
    mPolylineBoundingBoxes = other.mPolylineBoundingBoxes;
}

GeoPolylineCollection& GeoPolylineCollection::operator=(const GeoPolylineCollection& other)
{
    if (this == &other)
        return *this;
    GeoVertexCurve::operator=(other);
    mPolylines = other.mPolylines;
    mNumberPolylines = other.mNumberPolylines;
    mClosed = other.mClosed;
    mContour = other.mContour;
    mGuideLine = other.mGuideLine;
    mDogLeg = other.mDogLeg;
    mSceneExtention = other.mSceneExtention;
    std::vector<BoundingBox<double>> boxes;
    {
        QMutexLocker lock(&other.mMutex);
        boxes = other.mPolylineBoundingBoxes;
    }
    QMutexLocker lock(&mMutex);
    mPolylineBoundingBoxes.swap(boxes);
    return *this;
}

GeoPolylineCollection::~GeoPolylineCollection() = default;

AbstractGeoShape* GeoPolylineCollection::clone() const
{
    return new GeoPolylineCollection(*this);
}

bool GeoPolylineCollection::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* typed = dynamic_cast<ConstGeoPolylineCollectionVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<const GeoPolylineCollection>(this, NullDeleter()), std::move(geo));
    return GeoVertexCurve::accept(visitor, std::move(geo));
}

bool GeoPolylineCollection::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* typed = dynamic_cast<GeoPolylineCollectionVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<GeoPolylineCollection>(this, NullDeleter()), std::move(geo));
    return GeoVertexCurve::accept(visitor, std::move(geo));
}

GeoShapeType GeoPolylineCollection::shapeType() const
{
    return GeoShapeType(mGuideLine ? GeoShapeType::GEOSHAPE_GUIDELINE : GeoShapeType::GEOSHAPE_POLYLINE_COLLECTION);
}

// --- Vertices in index order -------------------------------------------------------

void GeoPolylineCollection::visitVertices(const VertexVisitor& visitor)
{
    static_cast<const GeoPolylineCollection*>(this)->visitVertices(visitor);
}

void GeoPolylineCollection::visitVertices(const VertexVisitor& visitor) const
{
    std::uint64_t index = 0;
    for (int i = 0; i < mNumberPolylines; ++i)
        for (const std::uint64_t key : mPolylines[std::size_t(i)].getVertexKeys())
            if (visitor(index++, key, getVertexByKey(key)))
                return;
}

std::uint64_t GeoPolylineCollection::numberVertices() const
{
    std::uint64_t n = 0;
    for (int i = 0; i < mNumberPolylines; ++i)
        n += mPolylines[std::size_t(i)].numberVertices();
    return n;
}

bool GeoPolylineCollection::isEmpty() const
{
    for (int i = 0; i < mNumberPolylines; ++i)
        if (!mPolylines[std::size_t(i)].isEmpty())
            return false;
    return true;
}

bool GeoPolylineCollection::isVertexKey(std::uint64_t key) const
{
    for (int i = 0; i < mNumberPolylines; ++i)
        if (mPolylines[std::size_t(i)].isVertexKey(key))
            return true;
    return false;
}

std::uint64_t GeoPolylineCollection::getVertexKeyFromIndex(std::uint64_t index) const
{
    NQUAREX_CHECK_TEXT(index != NULL_KEY, "globalVertexIndex != NULL_KEY");
    for (int i = 0; i < mNumberPolylines; ++i) {
        const auto& line = mPolylines[std::size_t(i)];
        if (index < line.numberVertices())
            return line.vertexKey(index);
        index -= line.numberVertices();
    }
    return NULL_KEY;
}

const Point3<double>& GeoPolylineCollection::getVertexByKey(std::uint64_t key) const
{
    const auto storage = getVertices();
    if (!storage || key == NULL_KEY || !storage->isVertexKey(key))
        return Point3<double>::null();
    return storage->getVertexByKey(key);
}

const Point3<double>& GeoPolylineCollection::getVertexByIndex(std::uint64_t index) const
{
    return getVertexByKey(getVertexKeyFromIndex(index));
}

bool GeoPolylineCollection::isValid() const
{
    return mNumberPolylines > 0 && numberEdges() > 0 && numberVertices() > 1;
}

// --- Adding vertices ----------------------------------------------------------

std::uint64_t GeoPolylineCollection::storePoint(const Point3<double>& point)
{
    boundingBoxInvalid();
    return getVertices()->addVertex(point);
}

std::uint64_t GeoPolylineCollection::storePoint(std::uint64_t key, const Point3<double>& point)
{
    boundingBoxInvalid();
    return getVertices()->addVertex(key, point);
}

void GeoPolylineCollection::growTo(int& i)
{
    // A negative polyline number means the first polyline, as it always has.
    if (i < 0)
        i = 0;
    while (mNumberPolylines <= i) {
        mPolylines.emplace_back();
        ++mNumberPolylines;
    }
}

std::uint64_t GeoPolylineCollection::addVertex(const Point3<double>& point)
{
    return addVertexEnd(point);
}

std::uint64_t GeoPolylineCollection::addVertex(std::uint64_t key, const Point3<double>& point)
{
    return addVertexEnd(key, point);
}

std::uint64_t GeoPolylineCollection::addVertexEnd(const Point3<double>& point)
{
    return addVertexEnd(point, std::max(mNumberPolylines - 1, 0));
}

std::uint64_t GeoPolylineCollection::addVertexEnd(const Point3<double>& point, int polyline)
{
    const std::uint64_t key = storePoint(point);
    growTo(polyline);
    mPolylines[std::size_t(polyline)].addVertexKeyEnd(key);
    return key;
}

std::uint64_t GeoPolylineCollection::addVertexEnd(std::uint64_t key, const Point3<double>& point)
{
    return addVertexEnd(key, point, std::max(mNumberPolylines - 1, 0));
}

std::uint64_t GeoPolylineCollection::addVertexEnd(std::uint64_t key, const Point3<double>& point, int polyline)
{
    const std::uint64_t stored = storePoint(key, point);
    growTo(polyline);
    mPolylines[std::size_t(polyline)].addVertexKeyEnd(stored);
    return stored;
}

std::uint64_t GeoPolylineCollection::addVertexFront(const Point3<double>& point)
{
    return addVertexFront(point, 0);
}

std::uint64_t GeoPolylineCollection::addVertexFront(const Point3<double>& point, int polyline)
{
    const std::uint64_t key = storePoint(point);
    growTo(polyline);
    mPolylines[std::size_t(polyline)].addVertexKeyFront(key);
    return key;
}

std::uint64_t GeoPolylineCollection::addVertexFront(std::uint64_t key, const Point3<double>& point)
{
    return addVertexFront(key, point, 0);
}

std::uint64_t GeoPolylineCollection::addVertexFront(std::uint64_t key, const Point3<double>& point, int polyline)
{
    const std::uint64_t stored = storePoint(key, point);
    growTo(polyline);
    mPolylines[std::size_t(polyline)].addVertexKeyFront(stored);
    return stored;
}

std::uint64_t GeoPolylineCollection::addVertexAfter(const Point3<double>& point, const int& position, const int& polyline)
{
    if (polyline < 0 || polyline >= mNumberPolylines)
        return 0;
    const std::uint64_t key = storePoint(point);
    mPolylines[std::size_t(polyline)].addVertexKeyAfter(key, position);
    return key;
}

std::uint64_t GeoPolylineCollection::addUniqueVertexEnd(const Point3<double>& point, double tolerance)
{
    std::uint64_t found = NULL_KEY;
    visitVertices([&](quint64, quint64 key, const Point3<double>& p) {
        if (std::fabs(p.x() - point.x()) <= tolerance && std::fabs(p.y() - point.y()) <= tolerance
            && std::fabs(p.z() - point.z()) <= tolerance) {
            found = key;
            return true;
        }
        return false;
    });
    return found != NULL_KEY ? found : addVertexEnd(point);
}

std::uint64_t GeoPolylineCollection::insertVertex(
    const std::shared_ptr<GeoPolylineCollection>& line, int index, const Point3<double>& point, bool& inserted)
{
    inserted = false;
    if (!line || index < 0)
        return NULL_KEY;
    const std::uint64_t n = line->numberVertices();
    if (n < 2 || std::uint64_t(index) >= n)
        return NULL_KEY;
    const std::uint64_t neighbour = std::uint64_t(index) == n - 1 ? std::uint64_t(index) - 1 : std::uint64_t(index) + 1;
    Point3<double> a = line->getVertexByIndex(std::uint64_t(index)) - point;
    Point3<double> b = line->getVertexByIndex(neighbour) - point;
    a.normalise();
    b.normalise();
    const Point3<double> m = a ^ b;
    const Point3<double> w = m ^ b;
    const Plane3D plane(w, point);
    for (int i = 0; i < mNumberPolylines; ++i) {
        auto& keys = mPolylines[std::size_t(i)];
        for (std::uint64_t j = 0; j + 1 < keys.numberVertices(); ++j) {
            Point3<double> crossing;
            const StraightLine segment(getVertexByKey(keys.vertexKey(j)), getVertexByKey(keys.vertexKey(j + 1)));
            if (!Intersection::intersectionFiniteLinePlane(segment, plane, 0.005, crossing))
                continue;
            inserted = true;
            const std::uint64_t key = storePoint(crossing);
            keys.addVertexKeyAfter(key, (long long)j);
            return key;
        }
    }
    return NULL_KEY;
}

// --- Editing keys and polylines ------------------------------------------------

void GeoPolylineCollection::addVertexKeyEnd(std::uint64_t key)
{
    NQUAREX_CHECK(mNumberPolylines > 0);
    if (mNumberPolylines == 0)
        return;
    mPolylines[std::size_t(mNumberPolylines - 1)].addVertexKeyEnd(key);
    boundingBoxInvalid();
}

void GeoPolylineCollection::addVertexKeyFront(std::uint64_t key)
{
    NQUAREX_CHECK(mNumberPolylines > 0);
    if (mNumberPolylines == 0)
        return;
    mPolylines.front().addVertexKeyFront(key);
    boundingBoxInvalid();
}

bool GeoPolylineCollection::addVertexKeyAfter(std::uint64_t key, int position, int polyline)
{
    boundingBoxInvalid();
    return mPolylines[std::size_t(polyline)].addVertexKeyAfter(key, position);
}

bool GeoPolylineCollection::addVertexKeyBefore(std::uint64_t key, int position, int polyline)
{
    boundingBoxInvalid();
    return mPolylines[std::size_t(polyline)].addVertexKeyBefore(key, position);
}

bool GeoPolylineCollection::setVertexKey(std::uint64_t key, int position, int polyline)
{
    if (polyline < 0 || polyline >= mNumberPolylines)
        return false;
    boundingBoxInvalid();
    return mPolylines[std::size_t(polyline)].setVertexKey(key, position);
}

void GeoPolylineCollection::addPolyline(const KeyPolyStraightLine& polyline)
{
    mPolylines.push_back(polyline);
    ++mNumberPolylines;
    boundingBoxInvalid();
}

void GeoPolylineCollection::setPolylines(const std::vector<KeyPolyStraightLine>& polylines)
{
    mPolylines = polylines;
    mNumberPolylines = int(mPolylines.size());
    boundingBoxInvalid();
}

void GeoPolylineCollection::clearPolylines()
{
    mPolylines.clear();
    mNumberPolylines = 0;
    boundingBoxInvalid();
}

void GeoPolylineCollection::clearVertices()
{
    if (getVertices()) {
        getVertices()->clearVertices();
        boundingBoxInvalid();
    }
    GeoVertexCurve::clearVertices();
    clearPolylines();
}

void GeoPolylineCollection::removePolyline(int i)
{
    if (mNumberPolylines == 0 || i >= mNumberPolylines)
        return;
    mPolylines.erase(mPolylines.begin() + std::max(i, 0));
    --mNumberPolylines;
    boundingBoxInvalid();
}

bool GeoPolylineCollection::removeVertexByKey(std::uint64_t key)
{
    const auto storage = getVertices();
    const bool removed = storage && storage->isVertexKey(key) && storage->removeVertex(key);
    for (int i = 0; i < mNumberPolylines; ++i)
        mPolylines[std::size_t(i)].removeVertexKey(key);
    boundingBoxInvalid();
    return removed;
}

bool GeoPolylineCollection::removeVerticesByKey(const QSet<quint64>& keys)
{
    // As removeVertexByKey for each key, in one pass over the key lists:
    // each polyline loses the first occurrence of every key of the set.
    const auto storage = getVertices();
    bool all = true;
    for (const quint64 key : keys)
        all = storage && storage->isVertexKey(key) && storage->removeVertex(key) && all;
    for (int i = 0; i < mNumberPolylines; ++i) {
        KeyPolyStraightLine& line = mPolylines[std::size_t(i)];
        std::vector<std::uint64_t> kept;
        kept.reserve(line.numberVertices());
        QSet<quint64> removed;
        for (const std::uint64_t key : line.getVertexKeys()) {
            if (keys.contains(key) && !removed.contains(key)) {
                removed.insert(key);
                continue;
            }
            kept.push_back(key);
        }
        if (!removed.isEmpty())
            line.setVertexKeys(kept);
    }
    boundingBoxInvalid();
    return all;
}

void GeoPolylineCollection::removeVerticesByIndex(std::uint64_t first, std::uint64_t last)
{
    if (last < first)
        return;
    QSet<quint64> keys;
    std::uint64_t index = 0;
    for (int i = 0; i < mNumberPolylines && index <= last; ++i)
        for (const std::uint64_t key : mPolylines[std::size_t(i)].getVertexKeys()) {
            if (index >= first && index <= last)
                keys.insert(key);
            ++index;
        }
    removeVerticesByKey(keys);
}

void GeoPolylineCollection::popbackVertex(int polyline)
{
    if (polyline < 0 || polyline >= mNumberPolylines || mPolylines[std::size_t(polyline)].isEmpty())
        return;
    removeVertexByKey(mPolylines[std::size_t(polyline)].getBackVertexKey());
}

// --- Reordering ---------------------------------------------------------------

void GeoPolylineCollection::flip()
{
    for (auto& line : mPolylines)
        line.flip();
    std::reverse(mPolylines.begin(), mPolylines.end());
}

void GeoPolylineCollection::reversePolyline(int i)
{
    if (i < 0 || i >= mNumberPolylines)
        return;
    mPolylines[std::size_t(i)].flip();
}

void GeoPolylineCollection::reverse()
{
    const std::uint64_t n = numberVertices();
    for (std::uint64_t i = 0; n > 0 && i < n - 1 - i; ++i) {
        const Point3<double> p = getVertexByIndex(i);
        const Point3<double> q = getVertexByIndex(n - 1 - i);
        setVertexByIndex(i, q);
        setVertexByIndex(n - 1 - i, p);
    }
}

void GeoPolylineCollection::changeDirection()
{
    const GeoPolylineCollection copy(*this);
    clearVertices();
    for (std::uint64_t i = copy.numberVertices(); i > 0; --i)
        addVertex(copy.getVertexByIndex(i - 1));
}

void GeoPolylineCollection::rotate(const Point3<double>& centre, double angle)
{
    if (getVertices())
        getVertices()->rotate(centre, angle);
    boundingBoxInvalid();
}

void GeoPolylineCollection::rotate(int index, double angle)
{
    rotate(Point3<double>(getVertexByIndex(std::uint64_t(index))), angle);
}

void GeoPolylineCollection::rotateXYConstZ(const double& angle)
{
    if (getVertices())
        getVertices()->rotateXYConstZ(angle);
    boundingBoxInvalid();
}

// --- Polylines ----------------------------------------------------------------

const Point3<double>& GeoPolylineCollection::firstVertex() const
{
    return getVertexByKey(mPolylines.front().getFrontVertexKey());
}

const Point3<double>& GeoPolylineCollection::lastVertex() const
{
    return getVertexByKey(mPolylines.back().getBackVertexKey());
}

const Point3<double>& GeoPolylineCollection::firstVertex(int i) const
{
    return getVertexByKey(mPolylines[std::size_t(i)].getFrontVertexKey());
}

const Point3<double>& GeoPolylineCollection::lastVertex(int i) const
{
    return getVertexByKey(mPolylines[std::size_t(i)].getBackVertexKey());
}

std::uint64_t GeoPolylineCollection::size(int i) const
{
    return i >= 0 && i < mNumberPolylines ? mPolylines[std::size_t(i)].numberVertices() : 0;
}

const std::vector<std::uint64_t>& GeoPolylineCollection::polylineKeys(int i) const
{
    static const std::vector<std::uint64_t> none;
    return i >= 0 && i < mNumberPolylines ? mPolylines[std::size_t(i)].getVertexKeys() : none;
}

// --- Queries ------------------------------------------------------------------

std::uint64_t GeoPolylineCollection::numberEdges() const
{
    std::uint64_t n = 0;
    for (int i = 0; i < mNumberPolylines; ++i)
        n += mPolylines[std::size_t(i)].numberSegments();
    return n;
}

bool GeoPolylineCollection::isVertexKey(std::uint64_t key, std::vector<int>& polylines) const
{
    polylines.clear();
    for (int i = 0; i < mNumberPolylines; ++i)
        if (mPolylines[std::size_t(i)].isVertexKey(key))
            polylines.push_back(i);
    return !polylines.empty();
}

bool GeoPolylineCollection::isSegment(const KeyStraightLine& edge, int& polyline) const
{
    polyline = -1;
    for (int i = 0; i < mNumberPolylines; ++i)
        if (mPolylines[std::size_t(i)].isSegment(edge)) {
            polyline = i;
            return true;
        }
    return false;
}

bool GeoPolylineCollection::getVertexIndexOnPolyline(std::uint64_t index, int& polyline, std::uint64_t& position) const
{
    NQUAREX_CHECK_TEXT(index != NULL_KEY, "globalVertexIndex != NULL_KEY");
    position = index;
    for (polyline = 0; polyline < mNumberPolylines; ++polyline) {
        const std::uint64_t n = mPolylines[std::size_t(polyline)].numberVertices();
        if (position < n)
            return true;
        position -= n;
    }
    return false;
}

bool GeoPolylineCollection::isGeometricallyClosed() const
{
    if (mClosed)
        return true;
    if (numberVertices() <= 1)
        return false;
    // An empty polyline at either end stands for key 0, as it always has.
    const std::uint64_t first = mPolylines.front().getFrontVertexKey();
    const std::uint64_t last = mPolylines[std::size_t(mNumberPolylines - 1)].getBackVertexKey();
    return getVertexByKey(first) == getVertexByKey(last);
}

std::vector<rkx::rkUtils::rkMath::Interval<int>> GeoPolylineCollection::polylineIndexIntervals() const
{
    std::vector<rkx::rkUtils::rkMath::Interval<int>> intervals;
    int upper = 0;
    for (int i = 0; i < mNumberPolylines; ++i) {
        const int k = int(mPolylines[std::size_t(i)].numberVertices());
        const int lower = i == 0 ? 0 : upper;
        upper = lower + k - 1;
        intervals.emplace_back(lower, upper);
    }
    return intervals;
}

// --- Appending and closing ------------------------------------------------------

void GeoPolylineCollection::add(const std::shared_ptr<GeoPolylineCollection>& other,
    std::vector<std::uint64_t>& oldKeys, std::vector<std::uint64_t>& newKeys)
{
    if (!other)
        return;
    // Read from a copy of the key lists: other may be this collection.
    const std::vector<KeyPolyStraightLine> lines(other->mPolylines.begin(),
        other->mPolylines.begin() + other->mNumberPolylines);
    for (const auto& line : lines) {
        if (line.isEmpty())
            continue;
        const int target = mNumberPolylines;
        for (const std::uint64_t key : line.getVertexKeys()) {
            const Point3<double> point = other->getVertexByKey(key);
            newKeys.push_back(addVertexEnd(point, target));
            oldKeys.push_back(key);
        }
    }
}

void GeoPolylineCollection::add(const std::shared_ptr<GeoPolylineCollection>& other)
{
    std::vector<std::uint64_t> oldKeys, newKeys;
    add(other, oldKeys, newKeys);
}

void GeoPolylineCollection::close()
{
    NQUAREX_CHECK_TEXT(mNumberPolylines == 1, "mNumberPolylines == 1");
    const std::uint64_t n = numberVertices();
    if (mNumberPolylines == 0 || n == 0)
        return;
    const Point3<double> first = getVertexByIndex(0);
    const Point3<double>& last = getVertexByIndex(n - 1);
    if (std::fabs(first.x() - last.x()) <= 1e-6 && std::fabs(first.y() - last.y()) <= 1e-6
        && std::fabs(first.z() - last.z()) <= 1e-6)
        return;
    mClosed = true;
    addVertex(first);
}

// --- Bounding boxes -----------------------------------------------------------

BoundingBox<double> GeoPolylineCollection::updatedBoundingBox() const
{
    QMutexLocker lock(&mMutex);
    BoundingBox<double> box;
    const auto storage = getVertices();
    if (!storage || storage->numberVertices() == 0)
        return box;
    std::vector<BoundingBox<double>> boxes;
    boxes.reserve(std::size_t(mNumberPolylines));
    for (int i = 0; i < mNumberPolylines; ++i) {
        BoundingBox<double> line;
        for (const std::uint64_t key : mPolylines[std::size_t(i)].getVertexKeys()) {
            const Point3<double>& p = getVertexByKey(key);
            line.expandBy(p);
            box.expandBy(p);
        }
        boxes.push_back(line);
    }
    mPolylineBoundingBoxes.swap(boxes);
    return box;
}

BoundingBox<double> GeoPolylineCollection::boundingBox(int i) const
{
    getBoundingBox();
    QMutexLocker lock(&mMutex);
    // A box computed while the box cache was locked may be older than the
    // polylines; an index it does not cover gets an empty box.
    if (i < 0 || std::size_t(i) >= mPolylineBoundingBoxes.size())
        return BoundingBox<double>();
    return mPolylineBoundingBoxes[std::size_t(i)];
}

// --- Extraction ---------------------------------------------------------------

void GeoPolylineCollection::polyline(PolyStraightLine& out, int i) const
{
    out = PolyStraightLine(*this, mPolylines[std::size_t(i)].getVertexKeys());
}

void GeoPolylineCollection::polylines(std::vector<PolyStraightLine>& out) const
{
    for (int i = 0; i < mNumberPolylines; ++i)
        out.emplace_back(*this, mPolylines[std::size_t(i)].getVertexKeys());
}

void GeoPolylineCollection::polylineVertices(int i, std::vector<Point3<double>>& points) const
{
    points.clear();
    for (const std::uint64_t key : mPolylines[std::size_t(i)].getVertexKeys())
        points.push_back(getVertexByKey(key));
}

void GeoPolylineCollection::polylineVertices(
    int i, std::vector<Point3<double>>& points, std::vector<std::uint64_t>& keys) const
{
    points.clear();
    for (const std::uint64_t key : mPolylines[std::size_t(i)].getVertexKeys()) {
        points.push_back(getVertexByKey(key));
        keys.push_back(key);
    }
}

// --- Kept for the line-cutting callers ---------------------------------------------

std::uint64_t GeoPolylineCollection::insertVertexAfter(std::int64_t pos, const Point3<double>& point)
{
    const std::uint64_t key = storePoint(point);
    int first = 0;
    growTo(first);
    auto& keys = mPolylines.front();
    if (pos < 0)
        keys.addVertexKeyFront(key);
    else if (!keys.addVertexKeyAfter(key, std::min<long long>(pos, (long long)keys.numberVertices() - 1)))
        keys.addVertexKeyEnd(key);
    return key;
}

std::vector<std::vector<std::pair<std::uint64_t, Point3<double>>>> GeoPolylineCollection::snapshot() const
{
    std::vector<std::vector<std::pair<std::uint64_t, Point3<double>>>> lines;
    for (int i = 0; i < mNumberPolylines; ++i) {
        lines.emplace_back();
        for (const std::uint64_t key : mPolylines[std::size_t(i)].getVertexKeys())
            lines.back().emplace_back(key, getVertexByKey(key));
    }
    return lines;
}

void GeoPolylineCollection::restore(const std::vector<std::vector<std::pair<std::uint64_t, Point3<double>>>>& lines)
{
    const bool closed = mClosed;
    clearVertices();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int polyline = int(i);
        growTo(polyline);
        for (const auto& entry : lines[i])
            addVertexEnd(entry.first, entry.second, int(i));
    }
    mClosed = closed;
}

} // namespace nquarex::model::geo::geo_shapes
