#include "model/builder/Post2Builder.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoPost.h"
#include "model/inc/NullKey.h"

namespace nquarex::model::builder {

using geo::geo_shapes::GeoPost;

Post2Builder::Post2Builder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

Post2Builder::Post2Builder(Model* model)
{
    setModel(model);
}

Post2Builder::~Post2Builder() = default;

std::shared_ptr<Post2Builder> Post2Builder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<Post2Builder>(document);
}

bool Post2Builder::checkShape() const
{
    NQUAREX_CHECK_TEXT(m_post_shape != nullptr, "utilities::valid_pointer( m_post_shape )");
    return m_post_shape != nullptr;
}

GeoId Post2Builder::start(const GeoId& id)
{
    m_post_shape = std::make_shared<GeoPost>();
    begin_geo(m_post_shape);
    m_vertexIndexToKey.clear();
    return setValidId(id);
}

void Post2Builder::clear()
{
    AbstractGeoBuilder::clear();
    m_post_shape.reset();
    m_vertexIndexToKey.clear();
}

bool Post2Builder::valid() const
{
    return m_post_shape && m_post_shape->numberVertices() > 1;
}

std::uint64_t Post2Builder::insert_vertex(double x, double y, double z)
{
    if (!checkShape())
        return NULL_KEY;
    const std::uint64_t key = m_post_shape->addVertex(Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
    m_vertexIndexToKey.push_back(key);
    return key;
}

std::uint64_t Post2Builder::insert_vertex(std::uint64_t key, double x, double y, double z)
{
    if (!checkShape())
        return NULL_KEY;
    const std::uint64_t stored
        = m_post_shape->addVertex(key, Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
    m_vertexIndexToKey.push_back(stored);
    return stored;
}

void Post2Builder::setShape(std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> shape)
{
    m_post_shape = std::dynamic_pointer_cast<GeoPost>(shape);
    if (m_geo)
        m_geo->setShape(m_post_shape);
}

} // namespace nquarex::model::builder
