#include "model/builder/WellBuilder.h"

#include "base/qt/units/UnitRegistry.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/Well.h"
#include "model/geo/WellCurveContainer.h"
#include "model/geo/WellMarkerDataContainer.h"
#include "model/inc/PointDataTypes.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nquarex::model::builder {

using geo::GeoAttributeContainer;
using geo::Well;
using geo::WellDataContainer;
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
    if (well && well->hasMarkerData()) {
        const auto handler = well->markerAttributes();
        if (!handler->vertex_attribute_container_exists(AttributeName::POINT_LABEL_ATTRIBUTES))
            setDefaultLabelAttributes(handler);
    }
    return done;
}

GeoId WellBuilder::finish()
{
    const GeoId id = AbstractGeoEdgeBuilder::finish();
    if (!id.isNull() && m_well && !m_well->wellMarkerDataIdExists())
        m_well->updateForNewMarkerDataStructure();
    return id;
}

// Logs and marker data ---------------------------------------------------------

std::shared_ptr<GeoAttributeContainer> WellBuilder::startData(
    const std::vector<int>& types, const std::vector<std::string>& names, bool single)
{
    AttributeRegistry* registry = &model().attribute_registry();
    auto data = std::make_shared<GeoAttributeContainer>(registry);
    if (!single)
        NQUAREX_CHECK_TEXT(types.size() == names.size(), "attribute_types.size() == names.size()");
    m_valueColumns.clear();
    m_valueColumnNames.clear();
    m_valueColumn.reset();
    m_valueColumnName.clear();
    const std::size_t count = std::min(types.size(), names.size());
    for (std::size_t i = 0; i < count; ++i) {
        const int type = types[i];
        const std::string& name = names[i];
        std::string systemType;
        if (type == WellDataContainer::REAL_DATA)
            systemType = rkBase::UnitRegistry::REAL_SYSTEM_TYPE;
        else if (type == WellDataContainer::TEXT_DATA)
            systemType = rkBase::UnitRegistry::TEXT_SYSTEM_TYPE;
        else
            NQUAREX_CHECK_TEXT(false, "false");
        if (data->setRealProperty(AttributeName::MEASURED_DEPTH))
            m_depthColumn = data->item_attributes(AttributeName::MEASURED_DEPTH);
        if (registry->property_index(name) < 0 && !systemType.empty())
            registry->insert_property(name, systemType);
        bool made = false;
        if (type == WellDataContainer::REAL_DATA)
            made = data->setRealProperty(name);
        else if (type == WellDataContainer::TEXT_DATA)
            made = data->setTextProperty(name);
        if (!made)
            continue;
        if (single) {
            m_valueColumn = data->item_attributes(name);
            m_valueColumnName = name;
        } else {
            m_valueColumns.push_back(data->item_attributes(name));
            m_valueColumnNames.push_back(name);
        }
    }
    return data;
}

void WellBuilder::addValue(GeoAttributeContainer* data, double depth, const QVariant& value)
{
    if (!data)
        return;
    const std::uint64_t row = data->new_row(-1, true);
    data->setRealProperty(AttributeName::MEASURED_DEPTH, row, depth);
    if (!m_valueColumn)
        return;
    const std::string& column = m_valueColumnName;
    if (value.type() == QVariant::String)
        data->setTextProperty(column, row, value.toString());
    else
        data->setRealProperty(column, row, value.toDouble());
}

void WellBuilder::addValues(GeoAttributeContainer* data, double depth, const QList<QVariant>& values)
{
    if (!data)
        return;
    const std::uint64_t row = data->new_row(-1, false);
    data->setRealProperty(AttributeName::MEASURED_DEPTH, row, depth);
    std::size_t column = 0;
    for (const QVariant& value : values) {
        if (column >= m_valueColumnNames.size())
            break;
        const std::string& name = m_valueColumnNames[column];
        if (value.type() == QVariant::Double) {
            bool ok = false;
            const double number = value.toDouble(&ok);
            NQUAREX_CHECK(ok);
            data->setRealProperty(name, row, number);
        } else if (value.type() == QVariant::String) {
            data->setTextProperty(name, row, value.toString());
        } else {
            continue;
        }
        ++column;
    }
}

void WellBuilder::finishData(std::shared_ptr<GeoAttributeContainer>& data, bool markers)
{
    if (!data || data->size() == 0 || !m_well)
        return;
    const std::string base = m_valueColumnNames.empty() ? m_valueColumnName : m_valueColumnNames.front();
    m_valueColumns.clear();
    m_valueColumnNames.clear();
    WellDataContainer& container
        = markers ? static_cast<WellDataContainer&>(m_well->markerData()) : m_well->curves();
    const QSet<QString> taken = container.dataNamesAll();
    QString name = QString::fromStdString(base);
    for (int counter = 1; taken.contains(name); ++counter)
        name = QStringLiteral("%1_%2").arg(QString::fromStdString(base)).arg(counter);
    // The container names the data set on the well as well.
    container.addDataSet(name, *data);
}

void WellBuilder::start_log(const std::vector<int>& types, const std::vector<std::string>& names)
{
    m_logContainer = startData(types, names, false);
}

void WellBuilder::start_log(int type, const std::string& name)
{
    m_logContainer = startData({type}, {name}, true);
}

void WellBuilder::add_log_value(double depth, const QString& value)
{
    addValue(m_logContainer.get(), depth, value);
}

void WellBuilder::add_log_value(double depth, double value)
{
    addValue(m_logContainer.get(), depth, value);
}

void WellBuilder::add_log_values(double depth, const QList<QVariant>& values)
{
    addValues(m_logContainer.get(), depth, values);
}

void WellBuilder::finish_log()
{
    finishData(m_logContainer, false);
}

void WellBuilder::start_marker_data(const std::vector<int>& types, const std::vector<std::string>& names)
{
    m_markerContainer = startData(types, names, false);
}

void WellBuilder::start_marker_data(int type, const std::string& name)
{
    m_markerContainer = startData({type}, {name}, true);
}

void WellBuilder::add_marker_data_value(double depth, const QString& value)
{
    addValue(m_markerContainer.get(), depth, value);
}

void WellBuilder::add_marker_data_value(double depth, double value)
{
    addValue(m_markerContainer.get(), depth, value);
}

void WellBuilder::add_marker_data_values(double depth, const QList<QVariant>& values)
{
    addValues(m_markerContainer.get(), depth, values);
}

void WellBuilder::finish_marker_data()
{
    finishData(m_markerContainer, true);
}

void WellBuilder::addMarkerData(std::shared_ptr<GeoAttributeContainer> markers)
{
    if (markers && m_well)
        m_well->markerData().addDataSet(m_well->markerData().nextDataSetName(false), *markers);
}

void WellBuilder::setDefaultLabelAttributes(std::shared_ptr<AttributeHandler> handler)
{
    if (!handler || !m_well)
        return;
    const auto data = m_well->markerData().getDataSet();
    AttributeRegistry& registry = model().attribute_registry();
    if (registry.property_index(AttributeName::POINT_LABEL_ATTRIBUTES) < 0)
        registry.insert_property(AttributeName::POINT_LABEL_ATTRIBUTES, rkBase::UnitRegistry::TEXT_SYSTEM_TYPE);
    if (!data || !data->setTextProperty(AttributeName::POINT_LABEL_ATTRIBUTES))
        return;
    const GeoAttributeContainer& table = *data;
    const int horizon = handler->property_to_index(AttributeName::HORIZON);
    const int dip = handler->property_to_index(AttributeName::DIP);
    const QStringList dipKinds {
        DIP_DATA_TYPE, LINEATION_DATA_TYPE, FAULT_STRUCTURE_DATA_TYPE, FOLD_STRUCTURE_DATA_TYPE};
    for (std::uint64_t i = 0; i < table.size(); ++i) {
        const std::uint64_t row = table.row_index(i);
        QString text;
        QString value;
        if (horizon >= 0 && table.getTextProperty(AttributeName::HORIZON, row, value)) {
            text = QString::number(horizon);
            data->item_attributes(AttributeName::HORIZON)->setDisplayOnLabels(true);
        }
        double dipValue = 0.0;
        if (dip >= 0 && table.getTextProperty(AttributeName::DATA_TYPE, row, value) && dipKinds.contains(value)
            && table.getRealProperty(AttributeName::DIP, row, dipValue)) {
            if (!text.isEmpty())
                text += QStringLiteral(", ");
            text += QString::number(dip);
            data->item_attributes(AttributeName::DIP)->setDisplayOnLabels(true);
        }
        data->setTextProperty(AttributeName::POINT_LABEL_ATTRIBUTES, row, text);
    }
}

} // namespace nquarex::model::builder
