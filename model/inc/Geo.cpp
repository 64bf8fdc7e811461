#include "model/inc/Geo.h"

#include "base/qt/matrixdata/ContourSettings.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/FieldNoteBookSymbolAttributeContainer.h"
#include "model/geo/FoldSymbolsAttributeContainer.h"
#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/LineationSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/RockPropertiesContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/ConstructionGrid3D.h"
#include "model/geo/geo_shapes/GeoDFN.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoOSGEarthLayer.h"
#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoPost.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/Model.h"
#include "model/inc/NullDeleter.h"
#include "model/inc/PointDataTypes.h"
#include "model/inc/Section.h"
#include "model/inc/Set.h"
#include "model/utilities/DipDataProxy.h"
#include "model/utilities/StrainHandler.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

namespace nquarex::model {

using namespace geo::geo_shapes;

namespace {

// The class keys of the geo subclasses that the kind queries recognise by
// key alone (their classes answer them from key()).
const std::string kThreeDFracturesKey = "ThreeDQuarexFractures";
const std::string kCornerPtVolumeKey = "CornerPtVolume";
const std::string kLabelKey = "Label";
const std::string kHorizontalImageKey = "HorizontalImage";
const std::string kPointReferencedImageKey = "PointReferencedImage";
const std::string kNonReferencedImageKey = "NonReferencedImage";
const std::string kFractureSetTypeName = "FourDQuarexFractureSet";

} // namespace

Geo::Geo(AttributeRegistry* registry, const GeoType& type)
    : ModelEntity(registry)
    , m_geoType(type)
    , m_geoTypeString(type == eTypeUnknown ? std::string() : convertTypeEnumToString(type))
{
}

Geo::Geo(std::shared_ptr<AbstractGeoShape> shape, std::shared_ptr<AttributeHandler> handler)
    : ModelEntity(std::move(handler))
    , m_geoType(eTypeUnknown)
{
    setShape(std::move(shape));
}

Geo::Geo(const Geo& other)
    : ModelEntity(other)
    , m_geoType(other.m_geoType.load())
    , m_shape(other.m_shape ? std::shared_ptr<AbstractGeoShape>(other.m_shape->clone()) : nullptr)
    , m_shapeSection(
          other.m_shapeSection ? std::shared_ptr<AbstractGeoShape>(other.m_shapeSection->clone()) : nullptr)
    , m_shapeMap(other.m_shapeMap ? std::shared_ptr<AbstractGeoShape>(other.m_shapeMap->clone()) : nullptr)
    , m_surfaceName(other.m_surfaceName)
    , m_geoTypeString(other.m_geoTypeString)
{
    std::shared_ptr<mdl_utilities::StrainHandler> handler;
    {
        std::lock_guard<std::mutex> guard(other.m_cacheMutex);
        handler = other.m_strainHandler;
    }
    if (handler)
        m_strainHandler = std::make_shared<mdl_utilities::StrainHandler>(*handler, this);
}

Geo& Geo::operator=(const Geo& other)
{
    if (this == &other)
        return *this;
    ModelEntity::operator=(other);
    m_shape = other.m_shape ? std::shared_ptr<AbstractGeoShape>(other.m_shape->clone()) : nullptr;
    m_shapeSection
        = other.m_shapeSection ? std::shared_ptr<AbstractGeoShape>(other.m_shapeSection->clone()) : nullptr;
    m_shapeMap = other.m_shapeMap ? std::shared_ptr<AbstractGeoShape>(other.m_shapeMap->clone()) : nullptr;
    std::shared_ptr<mdl_utilities::DipDataProxy> proxy;
    std::shared_ptr<mdl_utilities::StrainHandler> handler;
    {
        std::lock_guard<std::mutex> guard(m_cacheMutex);
        proxy.swap(m_dipDataProxy);
        handler.swap(m_strainHandler);
    }
    return *this;
}

Geo::~Geo() = default;

const std::string& Geo::key() const
{
    static const std::string s_key = "Geo";
    return s_key;
}

bool Geo::empty() const
{
    if (m_shape)
        return false;
    return !attributes() || attributes()->empty();
}

void Geo::clear()
{
    m_shape.reset();
    m_shapeSection.reset();
    m_shapeMap.reset();
    ModelEntity::clear();
}

Geo* Geo::create() const
{
    return new Geo(nullptr, eTypeUnknown);
}

Geo* Geo::clone() const
{
    return new Geo(*this);
}

QString Geo::getDescriptiveString() const
{
    switch (geoType()) {
    case eTypeCornerPtVolume:
        return QStringLiteral("GeoCellular Volume");
    case eTypeMeshSurface:
        return QStringLiteral("Mesh Surface");
    case eTypeGrid2:
        return QStringLiteral("Grid Surface");
    case eTypePolyLine:
        if (isTraceLine())
            return QStringLiteral("Trace Line");
        if (isFault())
            return QStringLiteral("Fault Line");
        return QStringLiteral("Line");
    case eTypePolygon:
        return QStringLiteral("Polygon");
    case eTypeTetraVolume:
        return QStringLiteral("Tetra Volume");
    case eTypeVertexCloud:
        if (isDipDataVertexCloud())
            return QStringLiteral("Dip Data");
        if (isLineationVertexCloud())
            return QStringLiteral("Lineation");
        if (isFoldStructureVertexCloud())
            return QStringLiteral("Fold Structure");
        if (isFaultStructureVertexCloud())
            return QStringLiteral("Fault Structure");
        return QStringLiteral("Points");
    case eTypeWell:
        return QStringLiteral("Well");
    case eTypePin:
        return QStringLiteral("Pin");
    case eTypePost:
        return QStringLiteral("Post");
    case eTypeLabel:
        return QStringLiteral("Label");
    case eTypeVerticalOrSegyImage:
        if (isVerticalImage())
            return QStringLiteral("Vertical Image");
        if (isSegyImage())
            return QStringLiteral("Seismic Image");
        return QStringLiteral("Image");
    case eTypeHorizontalImage:
        return QStringLiteral("Horizontal Image");
    case eTypePointReferencedImage:
        return isFieldNote() ? QStringLiteral("Field Note") : QStringLiteral("Point Referenced Image");
    case eTypeNonReferencedImage:
        return QStringLiteral("Non Referenced Image");
    case eTypeFractureSet:
        return QStringLiteral("Fracture Set");
    case eTypeFractureSet3D:
        return QStringLiteral("3DQuarex Fracture Set");
    case eTypeSegySlice:
        return QStringLiteral("Seismic Slice");
    case eTypeSegyVolume:
        return QStringLiteral("Seismic Volume");
    case eTypeOSGEarthLayer:
        return QStringLiteral("osgEarth Layer");
    default:
        return QStringLiteral("Geo");
    }
}

bool Geo::isVerticalImage() const
{
    return false;
}

bool Geo::isSegyImage() const
{
    return false;
}

bool Geo::isVerticalOrSegyImage() const
{
    return false;
}

bool Geo::canBeColourMapped() const
{
    return false;
}

bool Geo::isFieldNote() const
{
    return booleanAttribute(AttributeName::FIELD_NOTE);
}

bool Geo::isSegySlice() const
{
    return false;
}

bool Geo::isSegyVolume() const
{
    return false;
}

bool Geo::isNecessaryAttribute(const std::string&) const
{
    return false;
}

void Geo::setShape(std::shared_ptr<AbstractGeoShape> shape)
{
    if (const auto handler = currentStrainHandler(); handler && handler->active() && handler->size() > 0)
        resetStrainHandler();
    m_shape = std::move(shape);
    {
        std::lock_guard<std::mutex> guard(m_cacheMutex);
        ++m_boundingBoxGeneration;
        m_boundingBoxInvalid.store(true);
    }
    m_geoTypeString = key();
    if (!m_shape)
        return;

    // The shape decides the kind where it can; this order differs from the
    // one geoType() classifies by.
    struct Rule
    {
        bool (Geo::*test)() const;
        const char* name; // null: the key stands
        GeoType type;
    };
    static const Rule rules[] = {
        {&Geo::isCornerPtVolume, "CornerPtVolume", eTypeCornerPtVolume},
        {&Geo::isMeshSurface, "MeshSurface", eTypeMeshSurface},
        {&Geo::isGrid2, "Grid2", eTypeGrid2},
        {&Geo::isPolyLine, "PolyLine", eTypePolyLine},
        {&Geo::isPolygon, "Polygon", eTypePolygon},
        {&Geo::isTetraVolume, "TetraVolume", eTypeTetraVolume},
        {&Geo::isVertexCloud, "VertexCloud", eTypeVertexCloud},
        {&Geo::isWell, "Well", eTypeWell},
        {&Geo::isPin, "Pin2", eTypePin},
        {&Geo::isPost, "Post2", eTypePost},
        {&Geo::isDFN, "FourDQuarexFractureSet", eTypeFractureSet},
        {&Geo::is3DQuarexDFN, nullptr, eTypeFractureSet3D},
        {&Geo::isPointReferencedImage, "PointReferencedImage", eTypePointReferencedImage},
        {&Geo::isHorizontalImage, nullptr, eTypeHorizontalImage},
        {&Geo::isNonReferencedImage, nullptr, eTypeNonReferencedImage},
    };
    for (const Rule& rule : rules) {
        if ((this->*rule.test)()) {
            if (rule.name)
                m_geoTypeString = rule.name;
            m_geoType = rule.type;
            return;
        }
    }
}

bool Geo::accept(GeoVisitor& visitor) const
{
    const std::shared_ptr<const Geo> self(this, NullDeleter());
    if (visitor.sectionVisitor()) {
        if (m_shapeSection)
            return static_cast<const AbstractGeoShape&>(*m_shapeSection).accept(visitor, self);
        return visitor.visit(*this);
    }
    if (m_shape)
        return static_cast<const AbstractGeoShape&>(*m_shape).accept(visitor, self);
    return visitor.visit(*this);
}

bool Geo::accept(GeoVisitor& visitor)
{
    const std::shared_ptr<Geo> self(this, NullDeleter());
    if (visitor.sectionVisitor()) {
        if (m_shapeSection)
            return m_shapeSection->accept(visitor, self);
        return visitor.visit(*this);
    }
    if (m_shape && m_shape->accept(visitor, self))
        return true;
    return visitor.visit(*this);
}

Point3<double> Geo::centroid()
{
    return m_shape ? m_shape->centroid() : Point3<double>(0, 0, 0);
}

const BoundingBox<double>& Geo::bounding_box() const
{
    if (m_shape)
        return m_shape->getBoundingBox();
    // Computed outside the cache lock: a subclass computes its box from
    // geometry of its own and may use the geo's other caches meanwhile.
    if (m_boundingBoxInvalid.load()) {
        const std::uint64_t generation = m_boundingBoxGeneration.load();
        const BoundingBox<double> box = updated_bounding_box();
        std::lock_guard<std::mutex> guard(m_cacheMutex);
        // Another reader may have stored the box meanwhile and be reading it.
        if (m_boundingBoxInvalid.load()) {
            m_boundingBox = box;
            if (m_boundingBoxGeneration.load() == generation)
                m_boundingBoxInvalid.store(false);
        }
    }
    return m_boundingBox;
}

BoundingBox<double> Geo::updated_bounding_box() const
{
    // A plain geo keeps the box it was given.
    std::lock_guard<std::mutex> guard(m_cacheMutex);
    return m_boundingBox;
}

void Geo::bounding_box_invalid()
{
    if (m_shape)
        m_shape->boundingBoxInvalid();
    std::lock_guard<std::mutex> guard(m_cacheMutex);
    ++m_boundingBoxGeneration;
    m_boundingBoxInvalid.store(true);
}

housekeeping::AbstractModel::Transformability Geo::transformable()
{
    return m_shape ? m_shape->transformable() : housekeeping::AbstractModel::eNotTransformable;
}

bool Geo::transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
    const Model& model, rkBase::AbstractProgress* progress)
{
    return m_shape ? m_shape->transformCoordSystem(from, to, model, progress) : false;
}

std::shared_ptr<Geo> Geo::transform_changing_object_type(
    const rkBase::RKCoordinateSystem&, const rkBase::RKCoordinateSystem&)
{
    return nullptr;
}

void Geo::transform(const Matrix4x4<double>& matrix)
{
    // Dip data in a section take the section's direction as their azimuth
    // before they move; oblique sections and sections without a trace line
    // leave the azimuths as they are.
    std::shared_ptr<Section> sectionSet;
    if (isDipDataVertexCloud() && isOwnerValid() && owner().checkGeoInSectionSet(id(), sectionSet)
        && property_to_index(AttributeName::AZIMUTH) != -1
        && attributes()->has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::AZIMUTH)) {
        double dip = 0.0;
        bool oblique = false;
        const bool hasTraceLine = bool(sectionSet->traceLineShape());
        const double angle = sectionSet->traceLineAngle(dip, oblique);
        auto vertices = vertexShape();
        auto container = attributes()->get_attribute_container(
            AttributeHandler::VERTEX_ATTACHMENT, AttributeName::AZIMUTH);
        if (hasTraceLine && !oblique && vertices && container) {
            for (std::uint64_t i = 0; i < vertices->numberVertices(); ++i)
                container->setValue(vertices->getVertexKeyFromIndex(i), QVariant(angle));
        }
    }
    if (m_shape)
        m_shape->transform(matrix);
}

std::shared_ptr<GeoVertexShape> Geo::vertexShape()
{
    return typedShape<GeoVertexShape>();
}

std::shared_ptr<const GeoVertexShape> Geo::vertexShape() const
{
    return typedShape<GeoVertexShape>();
}

void Geo::setSurfaceName(const std::string& name)
{
    if (&name != &m_surfaceName)
        m_surfaceName = name;
}

std::shared_ptr<mdl_utilities::StrainHandler> Geo::currentStrainHandler() const
{
    std::lock_guard<std::mutex> guard(m_cacheMutex);
    return m_strainHandler;
}

std::shared_ptr<mdl_utilities::StrainHandler> Geo::strainHandler()
{
    // The kind is worked out before the cache lock is taken: it asks the
    // shape and the attributes, which take locks of their own.
    const bool deformable = isMeshSurface() || isGrid2() || isTetraVolume() || isCornerPtVolume() || isVertexCloud();
    std::lock_guard<std::mutex> guard(m_cacheMutex);
    if (!m_strainHandler && deformable)
        m_strainHandler = std::make_shared<mdl_utilities::StrainHandler>(this);
    return m_strainHandler;
}

bool Geo::hasStrainHandler() const
{
    return currentStrainHandler() != nullptr;
}

bool Geo::activeStrainHandler() const
{
    const auto handler = currentStrainHandler();
    return handler && handler->active();
}

void Geo::setStrainHandler(std::shared_ptr<mdl_utilities::StrainHandler> handler)
{
    if (handler == currentStrainHandler())
        return;
    resetStrainHandler();
    replaceStrainHandler(std::move(handler));
}

void Geo::replaceStrainHandler(std::shared_ptr<mdl_utilities::StrainHandler> handler)
{
    if (handler)
        handler->setGeo(this);
    std::lock_guard<std::mutex> guard(m_cacheMutex);
    m_strainHandler = std::move(handler);
}

void Geo::resetStrainHandler()
{
    std::shared_ptr<mdl_utilities::StrainHandler> handler;
    {
        std::lock_guard<std::mutex> guard(m_cacheMutex);
        handler.swap(m_strainHandler);
    }
    if (handler)
        handler->reset();
}

void Geo::geoStrainEdited()
{
    if (const auto handler = currentStrainHandler())
        handler->geoEdited();
}

QStringList Geo::attachments()
{
    QStringList result;
    const auto handler = currentStrainHandler();
    if (!handler)
        return result;
    const auto folder = owner().parent_document().work_dir();
    if (!folder) {
        NQUAREX_CHECK_TEXT(false, "false");
        housekeeping::ErrorProtocol::const_instance().log_message(
            "StrainHandler::attachments: Failed to get work dir");
        return result;
    }
    result += handler->attachments(utilities::url_to_filesystem(folder->url()));
    return result;
}

std::shared_ptr<mdl_utilities::DipDataProxy> Geo::dipDataProxy()
{
    const bool withDipData = isVertexCloud() || isWell();
    std::lock_guard<std::mutex> guard(m_cacheMutex);
    if (!m_dipDataProxy && withDipData)
        m_dipDataProxy = std::make_shared<mdl_utilities::DipDataProxy>(this, false);
    return m_dipDataProxy;
}

bool Geo::hasDipDataProxy() const
{
    std::lock_guard<std::mutex> guard(m_cacheMutex);
    return m_dipDataProxy != nullptr;
}

void Geo::resetDipDataProxy()
{
    std::shared_ptr<mdl_utilities::DipDataProxy> proxy;
    std::lock_guard<std::mutex> guard(m_cacheMutex);
    proxy.swap(m_dipDataProxy);
}

std::shared_ptr<Set> Geo::firstSet(bool (Set::*predicate)() const) const
{
    if (!isOwnerValid())
        return nullptr;
    const GeoSetHandler& sets = owner().geosets();
    for (auto it = sets.begin(); it != sets.end(); ++it) {
        const std::shared_ptr<Set>& set = it->second;
        if (set && ((*set).*predicate)() && set->isMember(id()))
            return set;
    }
    return nullptr;
}

std::shared_ptr<Set> Geo::horizon() const
{
    return firstSet(&Set::isHorizonSet);
}

std::shared_ptr<Set> Geo::fault() const
{
    return firstSet(&Set::isFaultSet);
}

std::shared_ptr<Set> Geo::faultBlock() const
{
    return firstSet(&Set::isFaultBlockSet);
}

std::shared_ptr<Set> Geo::externalConnection() const
{
    return firstSet(&Set::isExternalConnectionSet);
}

std::shared_ptr<Section> Geo::section() const
{
    // The first section set decides, even when it is no Section object.
    return std::dynamic_pointer_cast<Section>(firstSet(&Set::isSectionSet));
}

bool Geo::showText() const
{
    bool value = false;
    if (attributes() && object_attribute(AttributeName::DISPLAY_TEXT, value))
        return value;
    return false;
}

void Geo::setShowText(bool show)
{
    const bool ok = attributes() && set_object_attribute(AttributeName::DISPLAY_TEXT, show);
    NQUAREX_CHECK(ok);
}

Geo::ColourSetting Geo::colourSetting() const
{
    int value = 0;
    if (attributes() && object_attribute(AttributeName::COLOUR_SETTING, value))
        return ColourSetting(value);
    if (isVertexCloud() && attributes()) {
        const auto container = attributes()->get_vertex_attribute_container(AttributeName::VERTEX_COLOUR);
        return ColourSetting(container && container->size() > 0 ? eColourVertex : eColourObject);
    }
    return eColourObject;
}

void Geo::colourSetting(ColourSetting setting)
{
    if (!attributes())
        return;
    set_object_attribute(AttributeName::COLOUR_SETTING, int(setting));
    if (m_geoType != eTypeStratColumn && setting != eColourAttribute
        && attributes()->has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::COLOUR)) {
        attributes()->remove_attributes(
            AttributeHandler::VERTEX_ATTACHMENT, attributes()->property_to_index(AttributeName::COLOUR));
    }
}

Geo::SizeSetting Geo::sizeSetting() const
{
    int value = 0;
    if (attributes() && object_attribute(AttributeName::SIZE_SETTING, value))
        return SizeSetting(value);
    return eSizeFixed;
}

void Geo::sizeSetting(SizeSetting setting)
{
    if (attributes())
        set_object_attribute(AttributeName::SIZE_SETTING, int(setting));
}

rkBase::ContourSettings Geo::contourSettings() const
{
    rkBase::ContourSettings settings;
    bool modelDefault = false;
    if (!attributes() || !object_attribute(AttributeName::CONTOUR_MODEL_DEFAULT, modelDefault))
        return settings;
    // A missing attribute leaves the default of its setting.
    settings.model_default(modelDefault);
    float f = 0.0f;
    int i = 0;
    bool b = false;
    if (object_attribute(AttributeName::CONTOUR_INCREMENT, f))
        settings.increment(f);
    if (object_attribute(AttributeName::CONTOUR_BASE, f))
        settings.base(f);
    if (object_attribute(AttributeName::CONTOUR_TOP, f))
        settings.top(f);
    if (object_attribute(AttributeName::CONTOUR_BOLD_INTERVAL, i))
        settings.boldInterval(i);
    settings.setBoldness(object_attribute(AttributeName::CONTOUR_BOLDNESS, i) ? i : 1);
    if (object_attribute(AttributeName::CONTOUR_LINE_STYLE, i))
        settings.lineStyle(Qt::PenStyle(i));
    if (object_attribute(AttributeName::CONTOUR_LINE_WIDTH, i))
        settings.lineWidth(i);
    QColor colour;
    settings.color(object_attribute(AttributeName::CONTOUR_COLOUR, colour) ? colour : QColor());
    if (object_attribute(AttributeName::CONTOUR_USE_COLOUR_MAP, b))
        settings.useColourMap(b);
    if (object_attribute(AttributeName::CONTOUR_LABELS_OPTION, i))
        settings.labelsOption(rkBase::ContourSettings::LabelsOption(i));
    QString text;
    if (!object_attribute(AttributeName::CONTOUR_ATTRIBUTE, text) || text.isEmpty())
        text = rkBase::ContourSettings::elevationString();
    settings.attribute(text);
    return settings;
}

void Geo::setContourSettings(const rkBase::ContourSettings& settings)
{
    set_object_attribute(AttributeName::CONTOUR_MODEL_DEFAULT, settings.model_default());
    set_object_attribute(AttributeName::CONTOUR_INCREMENT, float(settings.increment()));
    set_object_attribute(AttributeName::CONTOUR_BASE, float(settings.base()));
    set_object_attribute(AttributeName::CONTOUR_TOP, float(settings.top()));
    set_object_attribute(AttributeName::CONTOUR_BOLD_INTERVAL, settings.boldInterval());
    set_object_attribute(AttributeName::CONTOUR_BOLDNESS, settings.boldness());
    set_object_attribute(AttributeName::CONTOUR_LINE_STYLE, int(settings.lineStyle()));
    set_object_attribute(AttributeName::CONTOUR_LINE_WIDTH, settings.lineWidth());
    set_object_attribute(AttributeName::CONTOUR_COLOUR, settings.color());
    set_object_attribute(AttributeName::CONTOUR_USE_COLOUR_MAP, settings.useColourMap());
    set_object_attribute(AttributeName::CONTOUR_LABELS_OPTION, int(settings.labelsOption()));
    set_object_attribute(AttributeName::CONTOUR_ATTRIBUTE, settings.attribute());
}

// Kinds.

std::string Geo::convertTypeEnumToString(GeoType type)
{
    switch (int(type)) {
    case eTypeCornerPtVolume:
        return "CornerPtVolume";
    case eTypeMeshSurface:
        return "MeshSurface";
    case eTypeGrid2:
        return "Grid2";
    case eTypePolyLine:
    case 34:
        return "PolyLine";
    case eTypePolygon:
        return "Polygon";
    case eTypeTetraVolume:
        return "TetraVolume";
    case eTypeVertexCloud:
        return "VertexCloud";
    case eTypeWell:
        return "Well";
    case eTypePin:
        return "Pin2";
    case eTypePost:
        return "Post2";
    case eTypeLabel:
        return "Label";
    case eTypeHorizontalImage:
        return "HorizontalImage";
    case eTypePointReferencedImage:
        return "PointReferencedImage";
    case eTypeNonReferencedImage:
        return "NonReferencedImage";
    case eTypeFractureSet:
        return kFractureSetTypeName;
    case eTypeFractureSet3D:
        return "ThreeDQuarexFractures";
    case eTypeSegySlice:
        return "SegySlice";
    default:
        return std::string();
    }
}

Geo::GeoType Geo::geoType() const
{
    if (const GeoType known = m_geoType.load(); known != eTypeUnknown)
        return known;
    struct Rule
    {
        bool (Geo::*test)() const;
        GeoType type;
    };
    static const Rule rules[] = {
        {&Geo::isPolyLine, eTypePolyLine},
        {&Geo::isPolygon, eTypePolygon},
        {&Geo::isTetraVolume, eTypeTetraVolume},
        {&Geo::isVertexCloud, eTypeVertexCloud},
        {&Geo::isWell, eTypeWell},
        {&Geo::isPin, eTypePin},
        {&Geo::isPost, eTypePost},
        {&Geo::isLabel, eTypeLabel},
        {&Geo::isCornerPtVolume, eTypeCornerPtVolume},
        {&Geo::isMeshSurface, eTypeMeshSurface},
        {&Geo::isGrid2, eTypeGrid2},
        {&Geo::isDFN, eTypeFractureSet},
        {&Geo::is3DQuarexDFN, eTypeFractureSet3D},
        {&Geo::isVerticalOrSegyImage, eTypeVerticalOrSegyImage},
        {&Geo::isHorizontalImage, eTypeHorizontalImage},
        {&Geo::isPointReferencedImage, eTypePointReferencedImage},
        {&Geo::isNonReferencedImage, eTypeNonReferencedImage},
        {&Geo::isSegySlice, eTypeSegySlice},
        {&Geo::isSegyVolume, eTypeSegyVolume},
        {&Geo::isOrientationSymbolsContainer, eTypeOrientationSymbols},
        {&Geo::isFaultSymbolsContainer, eTypeFaultSymbols},
        {&Geo::isFoldSymbolsContainer, eTypeFoldSymbols},
        {&Geo::isLineationSymbolsContainer, eTypeLineationSymbols},
        {&Geo::isPointSymbolsContainer, eTypePointSymbols},
        {&Geo::isFieldBookSymbolsContainer, eTypeFieldBookSymbols},
        {&Geo::isWellMarkerSymbolsContainer, eTypeWellMarkerSymbols},
        {&Geo::isStratColumnContainer, eTypeStratColumn},
        {&Geo::isRockPropertiesContainer, eTypeRockProperties},
        {&Geo::isConstructionGrid2D, eTypeConstructionGrid2D},
        {&Geo::isConstructionGrid3D, eTypeConstructionGrid3D},
        {&Geo::isOSGEarthLayer, eTypeOSGEarthLayer},
    };
    for (const Rule& rule : rules) {
        if ((this->*rule.test)()) {
            m_geoType.store(rule.type);
            return rule.type;
        }
    }
    return eTypeUnknown;
}

bool Geo::mainShapeIsExactly(const std::string& shapeKey) const
{
    return m_shape && m_shape->key() == shapeKey;
}

bool Geo::isPolyLine() const
{
    static const std::string s_key = AbstractGeoShape::keyOf<GeoPolylineCollection>();
    return mainShapeIsExactly(s_key);
}

bool Geo::isTetraVolume() const
{
    static const std::string s_key = AbstractGeoShape::keyOf<GeoTetraVolume>();
    return mainShapeIsExactly(s_key);
}

bool Geo::isVertexCloud() const
{
    static const std::string s_key = AbstractGeoShape::keyOf<GeoVertexCloud>();
    return mainShapeIsExactly(s_key);
}

bool Geo::isMeshSurface() const
{
    return bool(typedShape<GeoTriangleMesh>());
}

bool Geo::isGrid2() const
{
    return bool(typedShape<GeoGrid>());
}

bool Geo::isPolygon() const
{
    return bool(typedShape<GeoPolygon>());
}

bool Geo::isPin() const
{
    return bool(typedShape<GeoPin>());
}

bool Geo::isPost() const
{
    return bool(typedShape<GeoPost>());
}

bool Geo::isWell() const
{
    return bool(typedShape<GeoWell>());
}

bool Geo::isDFN() const
{
    return bool(typedShape<GeoDFN>());
}

bool Geo::isConstructionGrid2D() const
{
    return bool(typedShape<ConstructionGrid2D>());
}

bool Geo::isConstructionGrid3D() const
{
    return bool(typedShape<ConstructionGrid3D>());
}

bool Geo::isOSGEarthLayer() const
{
    return bool(typedShape<GeoOSGEarthLayer>());
}

bool Geo::isOSGEarthImageLayer() const
{
    const auto layer = typedShape<GeoOSGEarthLayer>();
    return layer && layer->layerType() == 0;
}

bool Geo::isOSGEarthElevationLayer() const
{
    const auto layer = typedShape<GeoOSGEarthLayer>();
    return layer && layer->layerType() == 1;
}

bool Geo::is3DQuarexDFN() const
{
    return key() == kThreeDFracturesKey;
}

bool Geo::isCornerPtVolume() const
{
    return key() == kCornerPtVolumeKey;
}

bool Geo::isLabel() const
{
    return key() == kLabelKey;
}

bool Geo::isHorizontalImage() const
{
    return key() == kHorizontalImageKey;
}

bool Geo::isPointReferencedImage() const
{
    return key() == kPointReferencedImageKey;
}

bool Geo::isNonReferencedImage() const
{
    return key() == kNonReferencedImageKey;
}

bool Geo::isOrientationSymbolsContainer() const
{
    return key() == geo::OrientationSymbolsContainer::m_s_key;
}

bool Geo::isFaultSymbolsContainer() const
{
    return key() == geo::FaultSymbolsAttributeContainer::m_s_key;
}

bool Geo::isFoldSymbolsContainer() const
{
    return key() == geo::FoldSymbolsAttributeContainer::m_s_key;
}

bool Geo::isLineationSymbolsContainer() const
{
    return key() == geo::LineationSymbolsAttributeContainer::m_s_key;
}

bool Geo::isPointSymbolsContainer() const
{
    return key() == geo::PointSymbolAttributeContainer::m_s_key;
}

bool Geo::isFieldBookSymbolsContainer() const
{
    return key() == geo::FieldNoteBookSymbolAttributeContainer::m_s_key;
}

bool Geo::isWellMarkerSymbolsContainer() const
{
    return key() == geo::WellMarkerSymbolAttributeContainer::m_s_key2;
}

bool Geo::isStratColumnContainer() const
{
    return key() == geo::StratColumnContainer::m_s_key;
}

bool Geo::isRockPropertiesContainer() const
{
    return key() == geo::RockPropertiesContainer::m_s_key;
}

bool Geo::isGeoAttributeContainer() const
{
    return dynamic_cast<const geo::GeoAttributeContainer*>(this) != nullptr;
}

bool Geo::booleanAttribute(const std::string& name) const
{
    bool value = false;
    const int index = property_to_index(name);
    if (index == -1 || !object_attribute_defined(index))
        return false;
    return object_attribute(index, value) && value;
}

bool Geo::isFault() const
{
    return booleanAttribute(AttributeName::FAULT_FLAG);
}

bool Geo::isGuideLine() const
{
    return booleanAttribute(AttributeName::GUIDE_LINE_FLAG);
}

bool Geo::isConstructionLine() const
{
    return booleanAttribute(AttributeName::CONSTRUCTION_LINE_FLAG);
}

bool Geo::isTraceLine() const
{
    return booleanAttribute(AttributeName::SECTION_TRACE);
}

bool Geo::isObliqueTraceLine() const
{
    return isTraceLine() && booleanAttribute(AttributeName::OBLIQUE_SECTION);
}

bool Geo::hasDataType(const QString& dataType) const
{
    if (!isVertexCloud() || !attributes())
        return false;
    QString text;
    object_attribute(AttributeName::DATA_TYPE, text);
    return text == dataType;
}

bool Geo::isDipDataVertexCloud() const
{
    return hasDataType(DIP_DATA_TYPE);
}

bool Geo::isFaultStructureVertexCloud() const
{
    return hasDataType(FAULT_STRUCTURE_DATA_TYPE);
}

bool Geo::isFoldStructureVertexCloud() const
{
    return hasDataType(FOLD_STRUCTURE_DATA_TYPE);
}

bool Geo::isLineationVertexCloud() const
{
    return hasDataType(LINEATION_DATA_TYPE);
}

bool Geo::isGeoRefVertexCloud() const
{
    return hasDataType(POINT_DATA_TYPE);
}

bool Geo::isPlainPointVertexCloud() const
{
    if (!isVertexCloud() || !attributes() || attributes()->empty())
        return false;
    return !attributes()->has_attributes(
        AttributeHandler::VERTEX_ATTACHMENT, AttributeName::DIP_DATA_SYMBOL_STYLE);
}

bool Geo::isImage() const
{
    return isPointReferencedImage() || isNonReferencedImage() || isHorizontalImage();
}

bool Geo::isSymbolsContainer() const
{
    return isOrientationSymbolsContainer() || isPointSymbolsContainer() || isWellMarkerSymbolsContainer()
        || isFoldSymbolsContainer() || isFaultSymbolsContainer() || isLineationSymbolsContainer()
        || isFieldBookSymbolsContainer();
}

bool Geo::isGeoWithSymbols() const
{
    return isDipDataVertexCloud() || isFoldStructureVertexCloud() || isFaultStructureVertexCloud()
        || isLineationVertexCloud() || isGeoRefVertexCloud() || isWell() || isPointReferencedImage();
}

bool Geo::isValidHorizonColourObject() const
{
    return m_shape && !isTraceLine() && !isFault() && !isWell() && !isImage() && !isPost() && !isPin()
        && !isLabel() && !isSymbolsContainer() && !isVertexCloud();
}

QString Geo::dataType() const
{
    if (isVertexCloud()) {
        QString text;
        if (attributes() && object_attribute(AttributeName::DATA_TYPE, text))
            return text;
        if (isPointSymbolsContainer() || isPlainPointVertexCloud())
            return POINT_DATA_TYPE;
        return QString();
    }
    if (isOrientationSymbolsContainer())
        return DIP_DATA_TYPE;
    if (isFoldSymbolsContainer())
        return FOLD_STRUCTURE_DATA_TYPE;
    if (isFaultSymbolsContainer())
        return FAULT_STRUCTURE_DATA_TYPE;
    if (isLineationSymbolsContainer())
        return LINEATION_DATA_TYPE;
    if (isPointSymbolsContainer())
        return POINT_DATA_TYPE;
    if (isFieldBookSymbolsContainer())
        return FIELD_BOOK_DATA_TYPE;
    if (isWellMarkerSymbolsContainer())
        return WELL_MARKER_DATA_TYPE;
    return QString();
}

} // namespace nquarex::model
