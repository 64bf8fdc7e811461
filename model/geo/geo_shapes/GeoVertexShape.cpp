#include "model/geo/geo_shapes/GeoVertexShape.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/ConstGeoVertexShapeVisitor.h"
#include "model/geo/geo_shapes/GeoShapeBackgroundGrid3D.h"
#include "model/geo/geo_shapes/GeoVertexShapeHashMapStorage.h"
#include "model/geo/geo_shapes/GeoVertexShapeVectorStorage.h"
#include "model/geo/geo_shapes/GeoVertexShapeVisitor.h"
#include "model/geo/geo_shapes/Plane3D.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/NullDeleter.h"
#include "model/inc/NullKey.h"
#include "platform/mba/MBA.h"
#include "utilities/Exception.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace nquarex::model::geo::geo_shapes {

namespace {

std::shared_ptr<GeoVertexShapeStorage> storageOfType(const VertexStorageType& type)
{
    if (type.isHashMapStorage())
        return std::make_shared<GeoVertexShapeHashMapStorage>();
    return std::make_shared<GeoVertexShapeVectorStorage>();
}

// The turn that brings normal upright: about normal x (0, 0, 1) by minus
// the angle between them.
Matrix4x4<double> uprightTurn(const Point3<double>& normal)
{
    const Point3<double> up(0, 0, 1);
    const Point3<double> axis = normal ^ up;
    const double angle = std::acos(std::max(-1.0, std::min(1.0, up.cosineBetween(normal))));
    Matrix4x4<double> m;
    m.rotate(axis, -angle);
    return m;
}

double planArea(const BoundingBox<double>& box)
{
    return (box.max.x() - box.min.x()) * (box.max.y() - box.min.y());
}

} // namespace

GeoVertexShape::GeoVertexShape()
    : m_storage(std::make_shared<GeoVertexShapeVectorStorage>())
{
}

GeoVertexShape::GeoVertexShape(const VertexStorageType& type)
    : m_storage(storageOfType(type))
{
}

GeoVertexShape::GeoVertexShape(std::shared_ptr<GeoVertexShapeStorage> storage)
    : m_storage(std::move(storage))
{
    // The storage may already hold vertices: they become the shape's, in
    // key order for the storages that count keys from 0.
    if (m_storage)
        for (std::uint64_t key = 0, found = 0; found < std::uint64_t(m_storage->numberVertices()) && key < (1u << 30);
             ++key)
            if (m_storage->isVertexKey(key)) {
                m_keys.push_back(key);
                m_keySet.insert(key);
                ++found;
            }
    boundingBoxInvalid();
}

GeoVertexShape::GeoVertexShape(const GeoVertexShape& other)
    : AbstractGeoShape(other)
    , m_storage(other.m_storage ? std::shared_ptr<GeoVertexShapeStorage>(other.m_storage->clone()) : nullptr)
    , m_keys(other.m_keys)
    , m_keySet(other.m_keySet)
{
}

GeoVertexShape& GeoVertexShape::operator=(const GeoVertexShape& other)
{
    if (this != &other) {
        AbstractGeoShape::operator=(other);
        m_storage = other.m_storage;
        m_keys = other.m_keys;
        m_keySet = other.m_keySet;
    }
    return *this;
}

GeoVertexShape::~GeoVertexShape() = default;

std::shared_ptr<GeoVertexShapeStorage> GeoVertexShape::getVertices()
{
    return m_storage;
}

std::shared_ptr<const GeoVertexShapeStorage> GeoVertexShape::getVertices() const
{
    return m_storage;
}

void GeoVertexShape::setVertices(std::shared_ptr<GeoVertexShapeStorage> storage)
{
    boundingBoxInvalid();
    m_storage = std::move(storage);
    m_keys.clear();
    m_keySet.clear();
}

// --- Walks and look-ups ------------------------------------------------------

void GeoVertexShape::visitVertices(const VertexVisitor& visitor)
{
    static_cast<const GeoVertexShape*>(this)->visitVertices(visitor);
}

void GeoVertexShape::visitVertices(const VertexVisitor& visitor) const
{
    for (std::uint64_t i = 0, n = numberVertices(); i < n; ++i) {
        const std::uint64_t key = getVertexKeyFromIndex(i);
        if (visitor(i, key, getVertexByKey(key)))
            return;
    }
}

std::uint64_t GeoVertexShape::numberVertices() const
{
    return m_keys.size();
}

bool GeoVertexShape::isEmpty() const
{
    return numberVertices() == 0;
}

QSet<quint64> GeoVertexShape::getVertexIndexFromKey(const QSet<quint64>& keys)
{
    QSet<quint64> indices;
    for (std::uint64_t i = 0, n = numberVertices(); i < n && indices.size() < keys.size(); ++i)
        if (keys.contains(getVertexKeyFromIndex(i)))
            indices.insert(i);
    return indices;
}

std::uint64_t GeoVertexShape::getVertexIndexFromKey(std::uint64_t key) const
{
    const std::uint64_t n = numberVertices();
    if (key < n && getVertexKeyFromIndex(key) == key)
        return key;
    for (std::uint64_t i = 0; i < n; ++i)
        if (getVertexKeyFromIndex(i) == key)
            return i;
    return 0;
}

std::uint64_t GeoVertexShape::getVertexKeyFromIndex(std::uint64_t index) const
{
    return index < m_keys.size() ? m_keys[index] : NULL_KEY;
}

QSet<quint64> GeoVertexShape::getVertexKeyFromIndex(const QSet<quint64>& indices)
{
    QSet<quint64> keys;
    for (const quint64 index : indices)
        keys.insert(getVertexKeyFromIndex(index));
    return keys;
}

bool GeoVertexShape::isVertexKey(std::uint64_t key) const
{
    return m_keySet.count(key) != 0;
}

const Point3<double>& GeoVertexShape::getVertexByKey(std::uint64_t key) const
{
    if (!m_storage || !m_keySet.count(key))
        return Point3<double>::null();
    return m_storage->getVertexByKey(key);
}

const Point3<double>& GeoVertexShape::getVertexByIndex(std::uint64_t index) const
{
    return getVertexByKey(getVertexKeyFromIndex(index));
}

// --- Changes -----------------------------------------------------------------

std::uint64_t GeoVertexShape::addVertex(std::uint64_t key, const Point3<double>& point)
{
    boundingBoxInvalid();
    const std::uint64_t stored = m_storage->addVertex(key, point);
    if (m_keySet.insert(stored).second)
        m_keys.push_back(stored);
    return stored;
}

std::uint64_t GeoVertexShape::unusedKey()
{
    // The vertex count first: in a vector storage that is the next position,
    // so the vertex is appended rather than opening a gap.
    std::uint64_t key = m_storage ? std::uint64_t(m_storage->numberVertices()) : 0;
    while (m_storage && m_storage->isVertexKey(key))
        ++key;
    return key;
}

std::uint64_t GeoVertexShape::addVertex(const Point3<double>& point)
{
    boundingBoxInvalid();
    const std::uint64_t stored = m_storage->addVertex(point);
    if (m_keySet.insert(stored).second)
        m_keys.push_back(stored);
    return stored;
}

void GeoVertexShape::setVertexByKey(std::uint64_t key, const Point3<double>& point)
{
    const auto hold = m_storage;
    boundingBoxInvalid();
    hold->setVertexByKey(point, key);
}

void GeoVertexShape::setVertexByIndex(std::uint64_t index, const Point3<double>& point)
{
    setVertexByKey(getVertexKeyFromIndex(index), point);
}

void GeoVertexShape::setVertexXByKey(std::uint64_t key, double x)
{
    const auto hold = m_storage;
    boundingBoxInvalid();
    hold->setVertexXByKey(x, key);
}

void GeoVertexShape::setVertexYByKey(std::uint64_t key, double y)
{
    const auto hold = m_storage;
    boundingBoxInvalid();
    hold->setVertexYByKey(y, key);
}

void GeoVertexShape::setVertexZByKey(std::uint64_t key, double z)
{
    const auto hold = m_storage;
    boundingBoxInvalid();
    hold->setVertexZByKey(z, key);
}

void GeoVertexShape::setVertexXByIndex(std::uint64_t index, double x)
{
    setVertexXByKey(getVertexKeyFromIndex(index), x);
}

void GeoVertexShape::setVertexYByIndex(std::uint64_t index, double y)
{
    setVertexYByKey(getVertexKeyFromIndex(index), y);
}

void GeoVertexShape::setVertexZByIndex(std::uint64_t index, double z)
{
    setVertexZByKey(getVertexKeyFromIndex(index), z);
}

void GeoVertexShape::setConstantZForAllVertices(double z)
{
    if (isEmpty() || !getBoundingBox().valid())
        return;
    for (std::uint64_t i = 0, n = numberVertices(); i < n; ++i)
        setVertexZByKey(getVertexKeyFromIndex(i), z);
}

bool GeoVertexShape::removeVertexByIndex(std::uint64_t index)
{
    return removeVertexByKey(getVertexKeyFromIndex(index));
}

bool GeoVertexShape::removeVertexByKey(std::uint64_t key)
{
    if (!m_keySet.count(key) || !m_storage->removeVertex(key))
        return false;
    m_keySet.erase(key);
    m_keys.erase(std::find(m_keys.begin(), m_keys.end(), key));
    boundingBoxInvalid();
    return true;
}

bool GeoVertexShape::removeVerticesByKey(const QSet<quint64>& keys)
{
    // One compaction pass over the order instead of one search per key.
    bool all = true;
    QSet<quint64> removed;
    for (const quint64 key : keys) {
        if (m_keySet.count(key) && m_storage->removeVertex(key)) {
            m_keySet.erase(key);
            removed.insert(key);
        } else {
            all = false;
        }
    }
    m_keys.erase(std::remove_if(m_keys.begin(), m_keys.end(),
                     [&removed](std::uint64_t key) { return removed.contains(key); }),
        m_keys.end());
    boundingBoxInvalid();
    return all;
}

void GeoVertexShape::forgetVertexKeys(const QSet<quint64>& keys)
{
    for (const quint64 key : keys)
        m_keySet.erase(key);
    m_keys.erase(std::remove_if(m_keys.begin(), m_keys.end(),
                     [&keys](std::uint64_t key) { return keys.contains(key); }),
        m_keys.end());
    boundingBoxInvalid();
}

void GeoVertexShape::reorderVertexKeys(const std::vector<std::uint64_t>& keys)
{
    m_keys = keys;
}

void GeoVertexShape::clearVertices()
{
    if (m_storage) {
        m_storage->clearVertices();
        boundingBoxInvalid();
    }
    m_keys.clear();
    m_keySet.clear();
}

void GeoVertexShape::transform(const Matrix4x4<double>& matrix)
{
    m_storage->transform(matrix);
    boundingBoxInvalid();
}

void GeoVertexShape::translate(const Point3<double>& offset)
{
    m_storage->translate(offset);
    boundingBoxInvalid();
}

void GeoVertexShape::transform2(const Point3<double>& scale)
{
    m_storage->transform2(scale);
    boundingBoxInvalid();
}

housekeeping::AbstractModel::Transformability GeoVertexShape::transformable()
{
    return housekeeping::AbstractModel::eTransformable;
}

bool GeoVertexShape::transformCoordSystem(const rkBase::RKCoordinateSystem& from,
    const rkBase::RKCoordinateSystem& to, const Model& model, rkBase::AbstractProgress* progress)
{
    boundingBoxInvalid();
    return m_storage->transformCoordSystem(from, to, model, progress);
}

// --- Measures ----------------------------------------------------------------

Point3<double> GeoVertexShape::centroid()
{
    const std::uint64_t n = numberVertices();
    if (n == 0)
        return Point3<double>(0, 0, 0);
    double x = 0, y = 0, z = 0;
    visitVertices([&](quint64, quint64, const Point3<double>& p) {
        x += p.x();
        y += p.y();
        z += p.z();
        return false;
    });
    return Point3<double>(x / double(n), y / double(n), z / double(n));
}

bool GeoVertexShape::averageZ(double& out) const
{
    const std::uint64_t n = numberVertices();
    if (n == 0 || !getBoundingBox().valid())
        return false;
    double z = 0;
    visitVertices([&z](quint64, quint64, const Point3<double>& p) {
        z += p.z();
        return false;
    });
    out = z / double(n);
    return true;
}

bool GeoVertexShape::constantZ(double& out) const
{
    if (isEmpty() || !getBoundingBox().valid())
        return false;
    const double first = getVertexByIndex(0).z();
    bool constant = true;
    visitVertices([&](quint64, quint64, const Point3<double>& p) {
        constant = p.z() == first;
        return !constant;
    });
    if (constant)
        out = first;
    return constant;
}

bool GeoVertexShape::isValid() const
{
    return !isEmpty();
}

BoundingBox<double> GeoVertexShape::updatedBoundingBox() const
{
    BoundingBox<double> box;
    visitVertices([&box](quint64, quint64, const Point3<double>& p) {
        box.expandBy(p);
        return false;
    });
    return box;
}

BoundingBox<double> GeoVertexShape::verticesBoundingBox(const QSet<quint64>& keys)
{
    BoundingBox<double> box;
    for (const quint64 key : keys)
        box.expandBy(getVertexByKey(key));
    return box;
}

double GeoVertexShape::boundingBoxArea(const Point3<double>& normal, const QSet<quint64>& keys) const
{
    // Declared read-only for its callers, it turns the vertices and back.
    auto* self = const_cast<GeoVertexShape*>(this);
    const Matrix4x4<double> m = uprightTurn(normal);
    self->transform(m);
    const BoundingBox<double> box = keys.isEmpty() ? self->updatedBoundingBox() : self->verticesBoundingBox(keys);
    Matrix4x4<double> back;
    back.rotate(normal ^ Point3<double>(0, 0, 1),
        std::acos(std::max(-1.0, std::min(1.0, Point3<double>(0, 0, 1).cosineBetween(normal)))));
    self->transform(back);
    return planArea(box);
}

// --- Normals and planes ------------------------------------------------------

double GeoVertexShape::lsOrthogonalPlaneFit(bool orthogonal, Point3<double>& point, Point3<double>& normal) const
{
    return m_storage->lsOrthogonalPlaneFit(orthogonal, point, normal);
}

Point3<double> GeoVertexShape::averageNormal()
{
    Point3<double> point(0, 0, 0), normal(0, 0, 0);
    lsOrthogonalPlaneFit(true, point, normal);
    normal.normalise(1e-6);
    return normal;
}

Point3<double> GeoVertexShape::averageNormal(const QSet<quint64>& keys)
{
    Point3<double> point(0, 0, 0), normal(0, 0, 0);
    m_storage->lsOrthogonalPlaneFit(true, point, normal, keys);
    normal.normalise(1e-6);
    return normal;
}

bool GeoVertexShape::isPlanar(double tolerance, Plane3D& plane) const
{
    Point3<double> point(0, 0, 0), normal(0, 0, 0);
    m_storage->lsOrthogonalPlaneFit(true, point, normal);
    plane.setPlane(normal, point);
    bool planar = true;
    visitVertices([&](quint64, quint64, const Point3<double>& p) {
        planar = std::fabs(plane.distanceTo(p)) <= tolerance;
        return !planar;
    });
    return planar;
}

// --- Duplicates --------------------------------------------------------------

bool GeoVertexShape::containsDuplicateVertices(double tolerance, QSet<quint64>& duplicates,
    std::map<quint64, quint64>& replacements, rkBase::AbstractProgress* progress) const
{
    if (progress && progress->is_cancelled())
        return false;
    const std::uint64_t n = numberVertices();
    if (progress)
        progress->set_caption("Checking For Duplicate Vertices");
    if (n == 0)
        return false;

    // Both passes report on one scale: gathering 0-49 %, comparing 50-100 %.
    const auto report = [&](std::uint64_t done, int offset) {
        if (!progress)
            return false;
        progress->set_progress(offset + int(double(done) / double(n) * 50.0));
        return progress->is_cancelled();
    };
    std::vector<std::pair<Point3<double>, quint64>> records(n);
    for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint64_t key = getVertexKeyFromIndex(i);
        records[i] = {getVertexByKey(key), key};
        replacements.emplace(key, key);
        if (report(i, 0))
            return false;
    }
    if (progress && progress->is_cancelled())
        return false;
    std::sort(records.begin(), records.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });

    std::uint64_t found = 0;
    for (std::uint64_t b = 0; b < n; ++b) {
        const Point3<double>& pb = records[b].first;
        for (std::uint64_t q = b + 1; q < n; ++q) {
            const Point3<double>& pq = records[q].first;
            if (std::fabs(pb.x() - pq.x()) <= tolerance && std::fabs(pb.y() - pq.y()) <= tolerance
                && std::fabs(pb.z() - pq.z()) <= tolerance) {
                duplicates.insert(records[b].second);
                replacements[records[b].second] = replacements[records[q].second];
                ++found;
            } else if (std::fabs(pq.x() - pb.x()) >= tolerance) {
                break;
            }
        }
        if (report(b + 1, 50))
            return false;
    }
    return found > 0;
}

bool GeoVertexShape::removeDuplicateVertices(double tolerance, rkBase::AbstractProgress* progress)
{
    if (progress)
        progress->set_caption("Removing Duplicate Vertices");
    const std::uint64_t before = numberVertices();
    if (before == 0)
        return false;
    QSet<quint64> duplicates;
    std::map<quint64, quint64> replacements;
    if (!containsDuplicateVertices(tolerance, duplicates, replacements, progress))
        return false;
    removeVerticesByKey(duplicates);
    if (progress)
        progress->set_progress(100);
    return numberVertices() != before;
}

bool GeoVertexShape::removeDuplicateVertexPositions(double tolerance, rkBase::AbstractProgress*)
{
    const std::uint64_t n = numberVertices();
    if (n == 0)
        return false;
    // The margin is single-precision 0.01, widened.
    const double reach = tolerance + double(0.01f);
    QSet<quint64> marked;
    for (std::uint64_t a = 0; a < n; ++a) {
        const Point3<double>& pa = getVertexByIndex(a);
        for (std::uint64_t b = a + 1; b < n; ++b)
            if (pa.distance_between(getVertexByIndex(b)) <= reach) {
                marked.insert(getVertexKeyFromIndex(b));
                break;
            }
    }
    removeVerticesByKey(marked);
    return numberVertices() != n;
}

// --- Trees -------------------------------------------------------------------

void GeoVertexShape::geoShapeKDTree(KDTree3& tree) const
{
    tree.clear();
    try {
        visitVertices([&tree](quint64, quint64 key, const Point3<double>& p) {
            tree.insert(mdl_utilities::kdtree::Point3D<double>(p.x(), p.y(), p.z()), key);
            return false;
        });
    } catch (const std::bad_alloc& e) {
        housekeeping::ErrorProtocol::const_instance().log_exception(e);
        tree.clear();
    }
}

void GeoVertexShape::geoShapeKDTree2D(KDTree2& tree) const
{
    tree.clear();
    try {
        visitVertices([&tree](quint64, quint64 key, const Point3<double>& p) {
            tree.insert(mdl_utilities::kdtree::Point2D<double>(p.x(), p.y()), key);
            return false;
        });
    } catch (const std::bad_alloc& e) {
        housekeeping::ErrorProtocol::const_instance().log_exception(e);
        tree.clear();
    }
}

void GeoVertexShape::geoShapeKDTree2D(KDTree2& tree, QSet<quint64> keys) const
{
    tree.clear();
    try {
        for (const quint64 key : keys) {
            const Point3<double>& p = getVertexByKey(key);
            tree.insert(mdl_utilities::kdtree::Point2D<double>(p.x(), p.y()), key);
        }
    } catch (const std::bad_alloc& e) {
        housekeeping::ErrorProtocol::const_instance().log_exception(e);
        tree.clear();
    }
}

void GeoVertexShape::vertexKeysInsideBBox(const KDTree3& tree, const BoundingBox<double>& box, std::set<quint64>& keys)
{
    keys.clear();
    const mdl_utilities::kdtree::Point3D<double> lower(box.min.x(), box.min.y(), box.min.z());
    const mdl_utilities::kdtree::Point3D<double> upper(box.max.x(), box.max.y(), box.max.z());
    for (auto it = tree.findInRange(lower, upper); it != tree.end(); ++it)
        keys.insert(it.value());
}

// --- Grid rotation -----------------------------------------------------------

double GeoVertexShape::optimal_grid_rotation(bool, Point3<double>&, bool, rkBase::AbstractProgress*) const
{
    return 0.0;
}

double GeoVertexShape::optimal_grid_rotation(bool rotateToVertical, GeoVertexShape* work, bool useAverageNormal,
    Point3<double>& normal, rkBase::AbstractProgress* progress) const
{
    if (rotateToVertical) {
        if (useAverageNormal)
            normal = const_cast<GeoVertexShape*>(this)->averageNormal();
        work->transform(uprightTurn(normal));
    }
    double bestArea = planArea(work->updatedBoundingBox());
    double bestAngle = 0.0;
    Matrix4x4<double> step;
    step.rotate(Point3<double>(0, 0, 1), -5.0 * M_PI / 180.0);
    if (progress)
        progress->set_caption("Calculating best fit grid");
    for (int s = 500, g = 5; s <= 8500; s += 500, g += 5) {
        work->transform(step);
        const double area = planArea(work->updatedBoundingBox());
        if (progress)
            progress->set_progress(s / 90);
        if (bestArea > area) {
            bestArea = area;
            bestAngle = g;
        }
    }
    return bestAngle;
}

Matrix4x4<double> GeoVertexShape::transformMatrixAverageNormalToVertical(double angleDegrees)
{
    const Point3<double> n = averageNormal();
    const Point3<double> axis = n ^ Point3<double>(0, 0, 1);
    const double theta = std::acos(std::max(-1.0, std::min(1.0, Point3<double>(0, 0, 1).cosineBetween(n))));
    const Point3<double> c = updatedBoundingBox().center();
    Matrix4x4<double> m = Matrix4x4<double>::translation(-c.x(), -c.y(), -c.z());
    m.rotate(axis, -theta);
    m.rotate(Point3<double>(0, 0, 1), angleDegrees * M_PI / -180.0);
    return m;
}

// --- Spline surface ----------------------------------------------------------

bool GeoVertexShape::splineThroughPoints(
    const int& m0, const int& n0, const int& h, const int& smoothingSteps, UCBspl::SplineSurface& surface) const
{
    if (m0 < 1)
        throw nquarex::Exception(0, "GeoVertexShape.splineThroughPoints(...,m0,...); m0<1", "GeoVertexShape", 0);
    if (n0 < 1)
        throw nquarex::Exception(0, "GeoVertexShape.splineThroughPoints(...,n0,...); n0<1", "GeoVertexShape", 0);
    if (h < 1)
        throw nquarex::Exception(0, "GeoVertexShape.splineThroughPoints(...,h,...); h<1", "GeoVertexShape", 0);
    if (smoothingSteps < 0)
        throw nquarex::Exception(0, "GeoVertexShape.splineThroughPoints(...,smoothing_steps,...); smoothing_steps<0",
            "GeoVertexShape", 0);
    if (isEmpty())
        return false;
    try {
        auto x = std::make_shared<std::vector<double>>();
        auto y = std::make_shared<std::vector<double>>();
        auto z = std::make_shared<std::vector<double>>();
        visitVertices([&](quint64, quint64, const Point3<double>& p) {
            x->push_back(p.x());
            y->push_back(p.y());
            z->push_back(p.z());
            return false;
        });
        MBA mba(x, y, z);
        mba.MBAalg(m0, n0, h, smoothingSteps);
        surface = mba.getSplineSurface();
        return true;
    } catch (...) {
        return false;
    }
}

bool GeoVertexShape::accept(GeoVisitor& visitor, std::shared_ptr<const Geo> geo) const
{
    if (auto* typed = dynamic_cast<ConstGeoVertexShapeVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<const GeoVertexShape>(this, NullDeleter()), std::move(geo));
    return AbstractGeoShape::accept(visitor, std::move(geo));
}

bool GeoVertexShape::accept(GeoVisitor& visitor, std::shared_ptr<Geo> geo)
{
    if (auto* typed = dynamic_cast<GeoVertexShapeVisitor*>(&visitor))
        return typed->visit(std::shared_ptr<GeoVertexShape>(this, NullDeleter()), std::move(geo));
    return AbstractGeoShape::accept(visitor, std::move(geo));
}

std::shared_ptr<GeoShapeBackgroundGrid3D> GeoVertexShape::geoShapeBGrid(int ni, int nj, int nk)
{
    const BoundingBox<double>& box = getBoundingBox();
    return geoShapeBGrid(ni, nj, nk, box.center(), box.max.x() - box.min.x(), box.max.y() - box.min.y(),
        box.max.z() - box.min.z());
}

std::shared_ptr<GeoShapeBackgroundGrid3D> GeoVertexShape::geoShapeBGrid(
    int ni, int nj, int nk, const Point3<double>& centre, double dx, double dy, double dz)
{
    auto grid = std::make_shared<GeoShapeBackgroundGrid3D>(ni, nj, nk, centre, dx, dy, dz);
    visitVertices([&grid](quint64, quint64 key, const Point3<double>& point) {
        grid->addVertexKeyToCell(key, point);
        return false;
    });
    return grid;
}

} // namespace nquarex::model::geo::geo_shapes
