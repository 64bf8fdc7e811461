#include "model/geo/Well.h"

#include "base/qt/units/UnitRegistry.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/db/ModelDatabase.h"
#include "model/geo/ConstWellVisitor.h"
#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/WellCurveContainer.h"
#include "model/geo/WellCurveContainerClipboard.h"
#include "model/geo/WellMarkerDataContainer.h"
#include "model/geo/WellMarkerDataContainerClipboard.h"
#include "model/geo/WellVisitor.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace nquarex::model::geo {

using geo_shapes::GeoWell;

const std::string Well::m_s_key = "Well";

namespace {

// The number after the last "_" of a container identifier; 0 when none.
std::uint64_t idNumber(const std::string& id)
{
    const auto underscore = id.rfind('_');
    const QString tail = QString::fromStdString(underscore == std::string::npos ? id : id.substr(underscore + 1));
    return tail.toULongLong();
}

struct DefaultSetting
{
    const std::string* name;
    QVariant value;
};

} // namespace

Well::Well(AttributeRegistry* registry)
    : Geo(registry, eTypeUnknown)
{
    if (registry) {
        default_name(m_s_key);
        createDefaultWellAttributes();
    }
    m_curves = std::make_unique<WellCurveContainer>(this);
    m_markerData = std::make_unique<WellMarkerDataContainer>(this);
}

Well::Well(std::shared_ptr<AbstractGeoShape> path, std::shared_ptr<AttributeHandler> handler)
    : Geo(std::move(path), std::move(handler))
    , m_curves(std::make_unique<WellCurveContainer>(this))
    , m_markerData(std::make_unique<WellMarkerDataContainer>(this))
{
}

Well::Well(const Well& other)
    : Geo(other)
{
    if (attributes()->registry_or_null())
        createDefaultWellAttributes();
    m_curves = std::make_unique<WellCurveContainer>(this);
    copyCurves(const_cast<Well&>(other));
    m_markerData = std::make_unique<WellMarkerDataContainer>(this);
    copyMarkerData(const_cast<Well&>(other));
}

Well& Well::operator=(const Well& other)
{
    if (this == &other)
        return *this;
    Geo::operator=(other);
    copyCurves(const_cast<Well&>(other));
    copyMarkerData(const_cast<Well&>(other));
    clearWellMarkerDataId();
    if (property_exists(AttributeName::WELL_CURVE_ID) && object_attribute_defined(AttributeName::WELL_CURVE_ID))
        remove_object_attribute(AttributeName::WELL_CURVE_ID);
    return *this;
}

Well::~Well()
{
    m_curves.reset();
    m_markerData.reset();
    m_markerProxy.reset();
}

void Well::createDefaultWellAttributes()
{
    const DefaultSetting defaults[] = {
        {&AttributeName::WELL_MARKER_FONT_SIZE, 10},
        {&AttributeName::WELL_NAME_FONT_SIZE, 12},
        {&AttributeName::WELL_NAME_COLOUR, QColor(Qt::black)},
        {&AttributeName::DISPLAY_TEXT, false},
        {&AttributeName::WELL_USE_DECIMATED_ORIENTATION_DATA, true},
        {&AttributeName::WELL_SHOW_SYMBOL, true},
        {&AttributeName::WELL_SHOW_3D_SYMBOL_AT_START_POS, false},
        {&AttributeName::WELL_SYMBOL_SIZE, 100.0f},
        {&AttributeName::WELL_SYMBOL_PIXEL_SIZE, 7},
        {&AttributeName::WELL_SHOW_MEASURED_DEPTH, false},
        {&AttributeName::WELL_SHOW_MDTEXT, false},
        {&AttributeName::WELL_SHOW_MDTEXT_HORIZONTAL, false},
        {&AttributeName::WELL_SHOW_HELPER_GRID, false},
        {&AttributeName::WELL_SHOW_MDTICKS_LEFT, true},
        {&AttributeName::WELL_SHOW_MARKERLABEL_HORIZONTAL, true},
        {&AttributeName::WELL_SHOW_MARKERLABEL_LEFT, false},
        {&AttributeName::WELL_TICK_INTERVAL_2D, 100.0f},
        {&AttributeName::WELL_TICK_INTERVAL_3D, 1000.0f},
        {&AttributeName::WELL_MARKER_PERPENDICULAR_TO_TRACK, true},
        {&AttributeName::WELL_TYPE, 0},
        {&AttributeName::LOG_RANGE, 300.0f},
        {&AttributeName::SHOW_WELL_TRACK, true},
        {&AttributeName::SYMBOL_LABEL_SIZE, 100.0f},
        {&AttributeName::SYMBOL_LABEL_PIXEL_SIZE, 10},
        {&AttributeName::WELL_LOG_DISPLAY_DEVIATED, true},
        {&AttributeName::WELL_LOG_FLIP_DISPLAY, false},
    };
    for (const DefaultSetting& setting : defaults) {
        const std::string& name = *setting.name;
        // Values a copy or a load brought with it stay.
        if (property_exists(name) && object_attribute_defined(name))
            continue;
        create_property(name, std::string(), QColor(), std::string());
        const bool ok = set_object_attribute(name, setting.value);
        NQUAREX_CHECK(ok);
    }
}

Geo* Well::create() const
{
    AttributeRegistry* registry = attributes()->registry_or_null();
    NQUAREX_CHECK_TEXT(registry, "m_registry");
    return new Well(registry);
}

Geo* Well::clone() const
{
    return new Well(*this);
}

bool Well::accept(GeoVisitor& visitor) const
{
    if (auto* wellVisitor = dynamic_cast<ConstWellVisitor*>(&visitor))
        return wellVisitor->visit(*this);
    return Geo::accept(visitor);
}

bool Well::accept(GeoVisitor& visitor)
{
    if (auto* wellVisitor = dynamic_cast<WellVisitor*>(&visitor))
        return wellVisitor->visit(*this);
    return Geo::accept(visitor);
}

void Well::setRegistry(AttributeRegistry* registry)
{
    ModelEntity::setRegistry(registry);
    const QSet<QString> names = m_curves->dataNames();
    for (const QString& name : names) {
        if (const auto data = m_curves->getDataSet(name))
            data->setRegistry(registry);
    }
    if (const auto handler = markerAttributes())
        handler->setRegistry(registry);
}

std::shared_ptr<GeoWell> Well::wellShape() const
{
    return std::dynamic_pointer_cast<GeoWell>(const_cast<Well*>(this)->shape());
}

bool Well::hasCurveData() const
{
    return !m_curves->isEmpty();
}

bool Well::hasMarkerData() const
{
    if (!m_markerData || m_markerData->isEmpty())
        return false;
    const auto data = m_markerData->getDataSet();
    return data && !data->empty();
}

std::shared_ptr<AttributeHandler> Well::markerAttributes()
{
    if (m_markerData->isEmpty())
        return attributes();
    const auto data = m_markerData->getDataSet();
    return data ? data->attributes() : attributes();
}

void Well::initCurves(const std::string& folder)
{
    m_curves->init(folder);
}

void Well::initMarkerData(const std::string& folder)
{
    m_markerData->init(folder);
    setWellMarkerDataId(m_markerData->dataSetID(false));
    resetMarkerDataDipDataProxy();
}

void Well::copyCurves(Well& other)
{
    WellCurveContainerClipboard clipboard;
    if (clipboard.copy(*other.m_curves))
        clipboard.paste(*m_curves);
}

void Well::copyMarkerData(Well& other)
{
    WellMarkerDataContainerClipboard clipboard;
    if (clipboard.copy(*other.m_markerData))
        clipboard.paste(*m_markerData);
}

std::shared_ptr<mdl_utilities::DipDataProxy> Well::markerDataDipDataProxy()
{
    // The dip-data view over marker data is not made by this library yet;
    // callers treat an empty proxy as "no dip data".
    return m_markerProxy;
}

void Well::resetMarkerDataDipDataProxy()
{
    m_markerProxy.reset();
}

std::string Well::wellCurveId() const
{
    std::string id;
    if (property_exists(AttributeName::WELL_CURVE_ID))
        object_attribute(AttributeName::WELL_CURVE_ID, id);
    return id;
}

std::string Well::wellMarkerDataId() const
{
    std::string id;
    if (property_exists(AttributeName::WELL_MARKER_DATA_ID))
        object_attribute(AttributeName::WELL_MARKER_DATA_ID, id);
    return id;
}

bool Well::wellMarkerDataIdExists() const
{
    return !wellMarkerDataId().empty();
}

void Well::setWellCurveId(const std::string& id)
{
    if (!property_exists(AttributeName::WELL_CURVE_ID))
        create_property(AttributeName::WELL_CURVE_ID, rkBase::UnitRegistry::TEXT_SYSTEM_TYPE, QColor(), "");
    set_object_attribute(AttributeName::WELL_CURVE_ID, id);
}

void Well::setContainerId(const std::string& attributeName, const std::string& id)
{
    if (attributeName == AttributeName::WELL_MARKER_DATA_ID) {
        if (!property_exists(AttributeName::WELL_MARKER_DATA_ID))
            create_property(
                AttributeName::WELL_MARKER_DATA_ID, rkBase::UnitRegistry::TEXT_SYSTEM_TYPE, QColor(), "");
        set_object_attribute(AttributeName::WELL_MARKER_DATA_ID, id);
    } else {
        setWellCurveId(id);
    }
}

void Well::setWellMarkerDataId(const std::string& id)
{
    if (idNumber(id) != this->id().getId()) {
        housekeeping::ErrorProtocol::const_instance().log_message(
            "RESETWELLMARKERDATAID " + id + "\t" + wellMarkerDataId());
    }
    setContainerId(AttributeName::WELL_MARKER_DATA_ID, id);
}

void Well::clearWellMarkerDataId()
{
    if (property_exists(AttributeName::WELL_MARKER_DATA_ID))
        remove_object_attribute(AttributeName::WELL_MARKER_DATA_ID);
}

void Well::resetCurveDataId()
{
    if (const auto parent = parentWellPtr()) {
        setWellCurveId(parent->curves().dataSetID(false));
        return;
    }
    if (property_exists(AttributeName::WELL_CURVE_ID))
        remove_object_attribute(AttributeName::WELL_CURVE_ID);
    if (!m_curves->dataNamesAll().isEmpty())
        setWellCurveId(m_curves->dataSetID(true));
}

QString Well::valid() const
{
    QString result;
    QString projectPath;
    if (isOwnerValid())
        projectPath = QDir::toNativeSeparators(const_cast<Model&>(owner()).modelDatabase().projectPath());
    const auto checkFolder = [&](const std::string& folder, const char* finding) {
        const QString source = QDir::toNativeSeparators(QString::fromStdString(folder));
        if (!source.isEmpty() && source != projectPath)
            result += QLatin1String(finding) + source + QLatin1Char('\n') + projectPath + QLatin1Char('\n');
    };
    const std::uint64_t ownId = id().getId();
    if (!m_markerData->dataNamesAll().isEmpty()) {
        const std::string name = m_markerData->dataIDAttribute();
        if (property_exists(name) && object_attribute_defined(name)) {
            const std::uint64_t number = idNumber(wellMarkerDataId());
            if (number != ownId) {
                result += isProjected() ? QStringLiteral("Markers Parent Id == ") : QStringLiteral("Markers Id == ");
                result += QString::number(number) + QLatin1Char('\n');
            }
        }
        checkFolder(m_markerData->getSourceFolder(), "Marker source error\n");
    }
    if (!m_curves->dataNamesAll().isEmpty()) {
        const std::string name = m_curves->dataIDAttribute();
        if (property_exists(name) && object_attribute_defined(name)) {
            const std::uint64_t number = idNumber(wellCurveId());
            if (isProjected()) {
                const auto parent = parentWellPtr();
                if (!parent)
                    result += QStringLiteral("Logs Parent does not exist\n");
                else if (parent->id().getId() != number)
                    result += QStringLiteral("Logs Parent Id == ") + QString::number(number) + QLatin1Char('\n');
            } else if (number != ownId) {
                result += QStringLiteral("Logs Id == ") + QString::number(number) + QLatin1Char('\n');
            }
        }
        checkFolder(m_curves->getSourceFolder(), "Curve source error\n");
    }
    return result;
}

GeoId Well::idAttribute(const std::string& name) const
{
    GeoId id;
    if (!property_exists(name) || !object_attribute(name, id))
        return GeoId();
    return id;
}

std::shared_ptr<Well> Well::wellById(const GeoId& id) const
{
    if (id == GeoId() || !isOwnerValid())
        return {};
    const Model& model = owner();
    const auto it = model.find(id);
    if (it == model.end())
        return {};
    return std::dynamic_pointer_cast<Well>(it->second);
}

void Well::setIdAttribute(const std::string& name, const GeoId& id)
{
    const bool ok = set_object_attribute(name, id);
    NQUAREX_CHECK(ok);
}

GeoId Well::parentWell() const
{
    return idAttribute(AttributeName::ORIGINAL_WELL_ID);
}

GeoId Well::parentIWell() const
{
    return idAttribute(AttributeName::INTERPRETATION_WELL_ID);
}

std::shared_ptr<Well> Well::parentWellPtr() const
{
    return wellById(parentWell());
}

std::shared_ptr<Well> Well::parentIWellPtr() const
{
    return wellById(parentIWell());
}

void Well::setParentWell(const GeoId& id)
{
    setIdAttribute(AttributeName::ORIGINAL_WELL_ID, id);
}

void Well::setParentIWell(const GeoId& id)
{
    setIdAttribute(AttributeName::INTERPRETATION_WELL_ID, id);
}

bool Well::isProjected() const
{
    return parentWell() != GeoId();
}

bool Well::isInterpreted() const
{
    return parentIWell() != GeoId();
}

bool Well::is2D() const
{
    int projection = 0;
    return property_exists(AttributeName::PROJECTION) && object_attribute(AttributeName::PROJECTION, projection)
        && projection == 2;
}

bool Well::isVertical() const
{
    const auto path = wellShape();
    if (!path || path->numberVertices() == 0)
        return false;
    const Point3<double>& head = path->firstVertex(0);
    const Point3<double>& bottom = path->lastVertex(path->numberPolylines() - 1);
    return std::fabs(head.x() - bottom.x()) <= 5.0 && std::fabs(head.y() - bottom.y()) <= 5.0;
}

double Well::length() const
{
    const auto path = wellShape();
    return path ? path->length() : 0.0;
}

double Well::maximumDataMD() const
{
    const auto path = wellShape();
    if (!path)
        return 0.0;
    if (path->wellSurveyType() != rkx::WellSurveyFormat(0))
        return length();
    double result = 0.0;
    for (std::uint64_t i = 0; i < path->numberVertices(); ++i)
        result = std::max(result, path->getVertexByIndex(i).z());
    return result;
}

std::uint64_t Well::extendWellShape(double length)
{
    const auto path = wellShape();
    if (!path || path->numberVertices() == 0)
        return NULL_KEY;
    const std::uint64_t n = path->numberVertices();
    const Point3<double> last = path->getVertexByIndex(n - 1);
    Point3<double> point(last.x(), last.y(), last.z() - length);
    if (n > 1) {
        const Point3<double> before = path->getVertexByIndex(n - 2);
        const double dx = last.x() - before.x();
        const double dy = last.y() - before.y();
        const double dz = last.z() - before.z();
        const double segment = std::sqrt(dx * dx + dy * dy + dz * dz);
        // Two equal last vertices give no direction to extend in.
        if (segment <= 0.0)
            return NULL_KEY;
        const double f = length / segment;
        point = Point3<double>(last.x() + dx * f, last.y() + dy * f, last.z() + dz * f);
    }
    return path->addVertex(point);
}

void Well::updateForNewMarkerDataStructure()
{
    const auto path = wellShape();
    const auto handler = attributes();
    const auto vertices = handler ? handler->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT) : nullptr;
    if (!path || !vertices || !m_markerData->isEmpty())
        return;
    const auto dataType = handler->get_vertex_attribute_container(AttributeName::DATA_TYPE);
    if (!dataType || dataType->size() == 0)
        return;
    AttributeRegistry* registry = handler->registry_or_null();
    NQUAREX_CHECK_TEXT(registry, "m_registry");
    const auto fromMarker = handler->get_vertex_attribute_container(AttributeName::COPIED_FROM_MARKER);
    const auto alongTrack = handler->get_vertex_attribute_container(AttributeName::DATA_ALONG_TRACK);

    GeoAttributeContainer markers(registry);
    markers.setRealProperty(AttributeName::MEASURED_DEPTH);
    const auto markerHandler = markers.attributes();
    const auto markerRows = markerHandler->get_attribute_set(AttributeHandler::VERTEX_ATTACHMENT);
    const bool makeVisible = !vertices->attribute_defined(AttributeName::VISIBILITY);
    if (makeVisible)
        markers.setBoolProperty(AttributeName::VISIBILITY);
    const QStringList keep {QString::fromStdString(AttributeName::MEASURED_DEPTH),
        QString::fromStdString(AttributeName::DEVIATION), QString::fromStdString(AttributeName::DIRECTION)};

    // Markers of the older structure are path vertices with a data type;
    // each becomes a row at its depth along the path.
    double md = 0.0;
    const std::uint64_t n = path->numberVertices();
    for (std::uint64_t i = 0; i < n; ++i) {
        const std::uint64_t key = path->getVertexKeyFromIndex(i);
        const Point3<double> point = path->getVertexByIndex(i);
        const double depth = md;
        if (i + 1 < n)
            md += point.distance_between(path->getVertexByIndex(i + 1));
        if ((alongTrack && alongTrack->attribute_defined(key)) || !dataType->attribute_defined(key))
            continue;
        const std::uint64_t row = markers.new_row(-1, true);
        if (markerRows)
            markerRows->paste(row, vertices->copy(key, false), true, false);
        if (!fromMarker || !fromMarker->attribute_defined(key))
            vertices->erase(key, keep);
        if (makeVisible)
            markers.setBoolProperty(AttributeName::VISIBILITY, row, true);
        markers.setRealProperty(AttributeName::MEASURED_DEPTH, row, depth);
    }
    for (const std::string* name :
        {&AttributeName::DEVIATION, &AttributeName::DIRECTION, &AttributeName::COPIED_FROM_MARKER}) {
        const int index = registry ? registry->property_index(*name) : -1;
        if (index >= 0 && markerHandler->vertex_attribute_container_exists(*name))
            markerHandler->erase_property(index);
    }
    for (const std::string* name :
        {&AttributeName::VISIBILITY, &AttributeName::DISPLAY_TEXT, &AttributeName::DIP_DATA_SYMBOL_STYLE}) {
        const int index = registry ? registry->property_index(*name) : -1;
        if (index >= 0 && handler->vertex_attribute_container_exists(*name))
            handler->erase_property(index);
    }
    if (markers.size() > 0)
        m_markerData->addDataSet(m_markerData->nextDataSetName(false), markers);
}

std::uint64_t Well::extendWellShape(const Point3<double>& point)
{
    const auto path = wellShape();
    return path ? path->addVertex(point) : NULL_KEY;
}

} // namespace nquarex::model::geo
