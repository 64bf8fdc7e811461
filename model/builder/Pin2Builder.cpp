#include "model/builder/Pin2Builder.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPin.h"
#include "model/inc/NullKey.h"

namespace nquarex::model::builder {

using geo::geo_shapes::GeoPin;

Pin2Builder::Pin2Builder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

Pin2Builder::Pin2Builder(Model* model)
{
    setModel(model);
}

Pin2Builder::~Pin2Builder() = default;

std::shared_ptr<Pin2Builder> Pin2Builder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<Pin2Builder>(document);
}

bool Pin2Builder::checkShape() const
{
    NQUAREX_CHECK_TEXT(m_pin_shape != nullptr, "utilities::valid_pointer( m_pin_shape )");
    return m_pin_shape != nullptr;
}

GeoId Pin2Builder::start(const GeoId& id)
{
    m_pin_shape = std::make_shared<GeoPin>();
    begin_geo(m_pin_shape);
    m_vertexIndexToKey.clear();
    m_currentLine = 0;
    return setValidId(id);
}

void Pin2Builder::clear()
{
    AbstractGeoBuilder::clear();
    m_pin_shape.reset();
    m_vertexIndexToKey.clear();
}

bool Pin2Builder::valid() const
{
    return m_pin_shape && m_pin_shape->numberVertices() > 1;
}

std::uint64_t Pin2Builder::insert_vertex(double x, double y, double z)
{
    if (!checkShape())
        return NULL_KEY;
    const std::uint64_t key
        = m_pin_shape->addVertexEnd(Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping), m_currentLine);
    m_vertexIndexToKey.push_back(key);
    return key;
}

std::uint64_t Pin2Builder::insert_vertex(std::uint64_t key, double x, double y, double z)
{
    if (!checkShape())
        return NULL_KEY;
    const std::uint64_t stored = m_pin_shape->addVertexEnd(
        key, Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping), m_currentLine);
    m_vertexIndexToKey.push_back(stored);
    return stored;
}

std::uint64_t Pin2Builder::numberVertices() const
{
    return m_pin_shape ? m_pin_shape->numberVertices() : 0;
}

void Pin2Builder::setShape(std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> shape)
{
    m_pin_shape = std::dynamic_pointer_cast<GeoPin>(shape);
    if (m_geo)
        m_geo->setShape(m_pin_shape);
}

void Pin2Builder::newLine()
{
    if (!checkShape() || m_pin_shape->numberVertices() == 0)
        return;
    const int lines = m_pin_shape->numberPolylines();
    if (m_currentLine == lines)
        return;
    if (!m_pin_shape->polylineKeys(lines - 1).empty())
        ++m_currentLine;
}

} // namespace nquarex::model::builder
