#include "model/builder/WellBuilder.h"

#include "base/qt/units/UnitRegistry.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/Well.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <cmath>
#include <limits>

namespace nquarex::model::builder {

using geo::Well;
using geo::geo_shapes::GeoWell;

namespace {

const std::string kVerticalWellLength = "Vertical_Well_Length";
const std::string kCreatedAsVertical = "Created_as_vertical";
const char* const kShapeCheck = "utilities::valid_pointer( m_well_shape )";

} // namespace

WellBuilder::WellBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

WellBuilder::WellBuilder(Model* model)
{
    setModel(model);
}

WellBuilder::~WellBuilder() = default;

std::shared_ptr<WellBuilder> WellBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<WellBuilder>(document);
}

std::shared_ptr<WellBuilder> WellBuilder::create(Model* model)
{
    return std::make_shared<WellBuilder>(model);
}

GeoId WellBuilder::start(const GeoId& id)
{
    NQUAREX_CHECK(m_status == prestart);
    m_status = started;
    m_well = std::make_shared<Well>(&model().attribute_registry());
    m_geo = m_well;
    m_wellShape = std::make_shared<GeoWell>();
    m_wellShape->setWellSurveyType(rkx::WELL_SURVEY_XYZ);
    if (m_directionalSurvey)
        m_wellShape->setWellSurveyType(rkx::WELL_SURVEY_DIRECTIONAL);
    m_well->setShape(m_wellShape);
    m_vertexIndexToKey.clear();
    return setValidId(id);
}

void WellBuilder::clear()
{
    m_directionalSurvey = false;
    m_wellShape.reset();
    AbstractGeoEdgeBuilder::clear();
}

bool WellBuilder::hasShape() const
{
    NQUAREX_CHECK_TEXT(m_wellShape != nullptr, kShapeCheck);
    return m_wellShape != nullptr;
}

Point3<double> WellBuilder::pathPoint(double x, double y, double z) const
{
    // A directional survey holds angles in x and y and a measured depth in
    // z: angles take no unit factor, and a depth runs down the hole whatever
    // the sign convention of the file.
    if (m_wellShape && m_wellShape->wellSurveyType() == rkx::WELL_SURVEY_DIRECTIONAL)
        return Point3<double>(x, y, z * std::fabs(m_zMapping));
    return Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping);
}

std::uint64_t WellBuilder::insert_vertex(double x, double y, double z)
{
    if (!hasShape())
        return NULL_KEY;
    const std::uint64_t key = m_wellShape->addVertex(pathPoint(x, y, z), m_allowDuplicateVertices);
    m_vertexIndexToKey.push_back(key);
    return key;
}

std::uint64_t WellBuilder::insert_vertex(std::uint64_t key, double x, double y, double z)
{
    if (!hasShape())
        return NULL_KEY;
    const std::uint64_t added = m_wellShape->addVertex(key, pathPoint(x, y, z), m_allowDuplicateVertices);
    m_vertexIndexToKey.push_back(added);
    return added;
}

std::uint64_t WellBuilder::insert_vertex_along(double distance)
{
    if (!hasShape())
        return NULL_KEY;
    const std::uint64_t key = m_wellShape->insertVertex(distance, true, false);
    if (key != NULL_KEY)
        m_vertexIndexToKey.push_back(key);
    return key;
}

std::uint64_t WellBuilder::insert_vertex_along(double x, double y, double z)
{
    if (!hasShape())
        return NULL_KEY;
    m_wellShape->insertVertex(Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
    return NULL_KEY;
}

void WellBuilder::set_well_top(double x, double y, double z)
{
    if (hasShape())
        m_wellShape->setWellTop(Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
}

void WellBuilder::convertToXyz(int method)
{
    if (m_directionalSurvey && m_wellShape)
        m_wellShape->convertToXyz(method);
}

void WellBuilder::set_original_well(const GeoId& id)
{
    if (m_geo)
        m_geo->set_object_attribute(AttributeName::ORIGINAL_WELL_ID, id);
}

void WellBuilder::setShape(std::shared_ptr<geo::geo_shapes::GeoPolylineCollection> shape)
{
    m_wellShape = std::dynamic_pointer_cast<GeoWell>(shape);
    if (m_geo)
        m_geo->setShape(m_wellShape);
}

bool WellBuilder::valid() const
{
    return m_wellShape && m_wellShape->numberVertices() > 0;
}

double WellBuilder::objLength()
{
    return m_wellShape ? m_wellShape->length() : 0.0;
}

std::uint64_t WellBuilder::numberVertices() const
{
    return m_wellShape ? m_wellShape->numberVertices() : 0;
}

void WellBuilder::expandToVerticalWell()
{
    if (m_wellShape->numberVertices() != 1 || model().attribute_registry().property_index(kVerticalWellLength) < 0)
        return;
    float length = 0.0f;
    if (!m_geo->object_attribute(kVerticalWellLength, length))
        return;
    const float drop = std::fabs(float(length * m_zMapping));
    const Point3<double> top = m_wellShape->getVertexByIndex(0);
    m_vertexIndexToKey.push_back(m_wellShape->addVertex(Point3<double>(top.x(), top.y(), top.z() - drop), false));
    m_geo->remove_object_attribute(kVerticalWellLength);
    if (!m_geo->property_exists(kCreatedAsVertical))
        m_geo->create_property(kCreatedAsVertical, rkBase::UnitRegistry::BOOLEAN_SYSTEM_TYPE, QColor(), "");
    m_geo->set_object_attribute(kCreatedAsVertical, true);
    m_geo->setColor(QColor(0, 0, 255));
}

void WellBuilder::lowerPositionTolerance()
{
    // Two depths closer than half the smallest step would merge on insertion.
    float smallest = std::numeric_limits<float>::max();
    const std::uint64_t n = m_wellShape->numberVertices();
    for (std::uint64_t i = 1; i < n; ++i) {
        const float step = float(m_wellShape->getVertexByIndex(i).z() - m_wellShape->getVertexByIndex(i - 1).z());
        if (step > 0.0f && step < smallest)
            smallest = step;
    }
    m_wellShape->setWellPositionTolerance(smallest / 2.0);
}

std::shared_ptr<Geo> WellBuilder::complete(bool attach)
{
    if (hasShape() && m_geo) {
        m_geo->setShape(m_wellShape);
        if (!m_loadingFromRkxFile) {
            expandToVerticalWell();
            lowerPositionTolerance();
        }
    }
    if (!attach)
        return AbstractGeoEdgeBuilder::complete(false);
    // The chain fills in the project folder when none was given.
    std::shared_ptr<Geo> done = AbstractGeoEdgeBuilder::complete(true);
    const std::string folder = m_sourceFolder;
    const auto well = std::dynamic_pointer_cast<Well>(done);
    if (well && m_loadingFromRkxFile) {
        well->initCurves(folder);
        if (well->wellMarkerDataIdExists())
            well->initMarkerData(folder);
    }
    return done;
}

GeoId WellBuilder::finish()
{
    return AbstractGeoEdgeBuilder::finish();
}

} // namespace nquarex::model::builder
