#include "model/geo/Label.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/ConstLabelVisitor.h"
#include "model/geo/LabelVisitor.h"
#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/GeoVisitor.h"

#include <ogr_spatialref.h>

#include <memory>

namespace nquarex::model::geo {

const std::string Label::m_s_key = "Label";

namespace {

constexpr std::uint64_t kAnchor = 0;
constexpr AttributeHandler::PartAttachment kVertices = AttributeHandler::VERTEX_ATTACHMENT;

} // namespace

Label::Label(AttributeRegistry* registry)
    : Geo(registry, eTypeUnknown)
{
    setShape(std::make_shared<geo_shapes::GeoLabel>());
    if (!attributes()->registry_or_null())
        return;
    setHeight(1.0f);
    default_name(m_s_key);
    default_color();
    azimuth(90.0);
    dip(0.0f, false);
    tilt(0.0);
}

Label::Label(const Label& other)
    : Geo(other)
    , m_text(other.m_text)
    , m_justification(other.m_justification)
{
    // The vectors follow from the angles rather than being copied.
    if (!attributes()->registry_or_null())
        return;
    setHeight(other.height());
    azimuth(other.azimuth());
    dip(float(other.dip()), other.isLeftDip());
    tilt(other.tilt());
}

Label::~Label() = default;

Geo* Label::create() const
{
    AttributeRegistry* registry = attributes()->registry_or_null();
    NQUAREX_CHECK_TEXT(registry, "m_registry");
    return new Label(registry);
}

Geo* Label::clone() const
{
    return new Label(*this);
}

bool Label::accept(GeoVisitor& visitor) const
{
    if (auto* labelVisitor = dynamic_cast<ConstLabelVisitor*>(&visitor))
        return labelVisitor->visit(*this);
    return Geo::accept(visitor);
}

bool Label::accept(GeoVisitor& visitor)
{
    if (auto* labelVisitor = dynamic_cast<LabelVisitor*>(&visitor))
        return labelVisitor->visit(*this);
    return Geo::accept(visitor);
}

Point3<double> Label::centroid()
{
    return position();
}

housekeeping::AbstractModel::Transformability Label::transformable()
{
    return housekeeping::AbstractModel::eTransformable;
}

bool Label::transformCoordSystem(const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to,
    const Model&, rkBase::AbstractProgress*)
{
    const auto shape = typedShape<geo_shapes::GeoLabel>();
    if (!shape || shape->numberVertices() == 0)
        return false;
    std::unique_ptr<OGRCoordinateTransformation, void (*)(OGRCoordinateTransformation*)> transformation(
        from.create_transform(to), [](OGRCoordinateTransformation* t) { OGRCoordinateTransformation::DestroyCT(t); });
    if (!transformation)
        return false;
    const Point3<double> anchor = shape->position();
    double x = anchor.x();
    double y = anchor.y();
    if (!transformation->Transform(1, &x, &y))
        return false;
    position(Point3<double>(x, y, anchor.z()));
    return true;
}

// Attributes ---------------------------------------------------------------

template<class T>
void Label::setObjectAttribute(const std::string& name, T value)
{
    const auto handler = attributes();
    if (!handler->registry_or_null())
        return;
    if (!handler->property_exists(name))
        handler->create_property(name, QColor(), std::string());
    handler->set_object_attribute(name, value);
}

template<class T>
void Label::setAnchorAttribute(const std::string& name, T value)
{
    const auto handler = attributes();
    if (!handler->registry_or_null())
        return;
    handler->set_attribute(kVertices, kAnchor, handler->property_to_index(name), value);
}

bool Label::anchorAttribute(const std::string& name, float& value) const
{
    const auto handler = attributes();
    return handler->registry_or_null() && handler->attribute(kVertices, kAnchor, name, value);
}

void Label::alignment(Alignment alignment)
{
    setObjectAttribute(AttributeName::ALIGNMENT, int(alignment));
}

Label::Alignment Label::alignment() const
{
    int value = eCentre;
    if (!attributes()->registry_or_null() || !attributes()->object_attribute(AttributeName::ALIGNMENT, value))
        return eCentre;
    return Alignment(value);
}

void Label::setHeight(float height)
{
    setObjectAttribute(AttributeName::LABEL_METRIC_SIZE, height);
}

float Label::height() const
{
    float value = 0.0f;
    if (!attributes()->registry_or_null() || !attributes()->object_attribute(AttributeName::LABEL_METRIC_SIZE, value))
        return 0.0f;
    return value;
}

void Label::isUserDefinedLabel(bool userDefined)
{
    setObjectAttribute(AttributeName::IS_USER_DEFINED_LABEL, userDefined);
}

bool Label::isUserDefinedLabel() const
{
    bool value = false;
    return attributes()->registry_or_null()
        && attributes()->object_attribute(AttributeName::IS_USER_DEFINED_LABEL, value) && value;
}

// Orientation --------------------------------------------------------------

void Label::azimuth(double azimuth)
{
    setAnchorAttribute(AttributeName::AZIMUTH, float(azimuth));
    m_horizontalPlane.setPlaneNormalWithAzimDip(azimuth, dip() + 90.0);
}

double Label::azimuth() const
{
    float value = 0.0f;
    return anchorAttribute(AttributeName::AZIMUTH, value) ? double(value) : -1.0;
}

void Label::dip(float dip, bool leftDip)
{
    setAnchorAttribute(AttributeName::DIP, dip);
    setAnchorAttribute(AttributeName::SECTION_DIP_DIRECTION, leftDip);
    m_horizontalPlane.setPlaneNormalWithAzimDip(azimuth(), double(dip + 90.0f));
}

double Label::dip() const
{
    float value = 0.0f;
    return anchorAttribute(AttributeName::DIP, value) ? double(value) : -1.0;
}

bool Label::isLeftDip() const
{
    bool value = false;
    const auto handler = attributes();
    return handler->registry_or_null()
        && handler->attribute(kVertices, kAnchor, AttributeName::SECTION_DIP_DIRECTION, value) && value;
}

void Label::setTilt(double tilt)
{
    setAnchorAttribute(AttributeName::TILT, float(tilt));
}

void Label::tilt(double tilt)
{
    if (tilt == 90.0) {
        setTilt(90.0);
        m_verticalPlane = Point3<double>(0.0, 1.0, 0.0);
    } else {
        setTilt(0.0);
        m_verticalPlane = Point3<double>(0.0, 0.0, 1.0);
    }
}

double Label::tilt() const
{
    float value = 0.0f;
    return anchorAttribute(AttributeName::TILT, value) ? double(value) : -1.0;
}

void Label::horizontal_plane(const Point3<double>& plane)
{
    m_horizontalPlane = plane;
    azimuth(plane.planeAzimuth());
    dip(float(plane.planeDip() - 90.0), false);
}

void Label::vertical_plane(const Point3<double>& plane)
{
    m_verticalPlane = plane;
    tilt(plane.planeDip());
}

// Position -----------------------------------------------------------------

void Label::position(const Point3<double>& point)
{
    auto shape = typedShape<geo_shapes::GeoLabel>();
    if (!shape) {
        shape = std::make_shared<geo_shapes::GeoLabel>();
        setShape(shape);
    }
    shape->addVertex(point);
    bounding_box_invalid();
}

Point3<double> Label::position() const
{
    const auto shape = typedShape<geo_shapes::GeoLabel>();
    return shape && shape->numberVertices() > 0 ? shape->position() : Point3<double>();
}

void Label::alignRect(QRectF& rect, float x, float y) const
{
    const QPointF anchor {double(x), double(y)};
    const double w = rect.width();
    switch (alignment()) {
    case eTopLeft:
        rect.moveTopLeft(anchor);
        break;
    case eMiddleLeft:
        rect.moveCenter(anchor);
        rect.moveLeft(anchor.x());
        break;
    case eBottomLeft:
        rect.moveBottomLeft(anchor);
        break;
    case eTopCentre:
        rect.moveTopLeft(QPointF(anchor.x() - w * 0.5, anchor.y()));
        break;
    case eCentre:
        rect.moveCenter(anchor);
        break;
    case eBottomCentre:
        rect.moveBottomLeft(QPointF(anchor.x() - w * 0.5, anchor.y()));
        break;
    case eTopRight:
        rect.moveTopRight(anchor);
        break;
    case eMiddleRight:
        rect.moveCenter(anchor);
        rect.moveRight(anchor.x());
        break;
    case eBottomRight:
        rect.moveBottomRight(anchor);
        break;
    default:
        break;
    }
}

} // namespace nquarex::model::geo
