#include "model/builder/LabelBuilder.h"

#include "housekeeping/ErrorProtocol.h"
#include "model/geo/geo_shapes/GeoLabel.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Model.h"

#include <cmath>

namespace nquarex::model::builder {

using geo::Label;
using geo::geo_shapes::GeoLabel;

LabelBuilder::LabelBuilder(const housekeeping::DocumentId& document)
{
    attach_to_document(document);
}

LabelBuilder::LabelBuilder(Model* model)
{
    setModel(model);
}

LabelBuilder::~LabelBuilder() = default;

std::shared_ptr<LabelBuilder> LabelBuilder::create(const housekeeping::DocumentId& document)
{
    return std::make_shared<LabelBuilder>(document);
}

std::shared_ptr<LabelBuilder> LabelBuilder::create(Model* model)
{
    return std::make_shared<LabelBuilder>(model);
}

GeoId LabelBuilder::start(const GeoId& id)
{
    NQUAREX_CHECK(m_status == prestart);
    m_status = started;
    m_label = std::make_shared<Label>(&model().attribute_registry());
    m_geo = m_label;
    m_labelShape = std::make_shared<GeoLabel>();
    m_label->setShape(m_labelShape);
    m_vertexIndexToKey.clear();
    m_vertexIndexToKey.push_back(0);
    return setValidId(id);
}

void LabelBuilder::clear()
{
    m_label.reset();
    AbstractGeoBuilder::clear();
}

std::uint64_t LabelBuilder::insert_vertex(std::uint64_t, double, double, double)
{
    return 0;
}

std::uint64_t LabelBuilder::insert_vertex(double, double, double)
{
    return 0;
}

bool LabelBuilder::hasLabel(const char* check) const
{
    NQUAREX_CHECK_TEXT(m_label != nullptr, check);
    return m_label != nullptr;
}

void LabelBuilder::text(const char* text)
{
    if (hasLabel("utilities::valid_pointer( m_label )"))
        m_label->text(std::string(text ? text : ""));
}

void LabelBuilder::text(const QString& text)
{
    if (hasLabel("utilities::valid_pointer( m_label )"))
        m_label->text(text.toStdString());
}

void LabelBuilder::text(const std::string& text)
{
    if (hasLabel("utilities::valid_pointer( m_label )"))
        m_label->text(text);
}

void LabelBuilder::alignment(Label::Alignment alignment)
{
    if (hasLabel("utilities::valid_pointer( m_label )"))
        m_label->alignment(alignment);
}

void LabelBuilder::justification(Label::JustificationType justification)
{
    if (hasLabel("utilities::valid_pointer( m_label )"))
        m_label->justification(justification);
}

void LabelBuilder::height(double height)
{
    if (hasLabel("utilities::valid_pointer( m_label )"))
        m_label->setHeight(float(std::fabs(height * m_zMapping)));
}

void LabelBuilder::position(double x, double y, double z)
{
    if (hasLabel("utilities::valid_pointer( m_label )"))
        m_label->position(Point3<double>(x * m_xyMapping, y * m_xyMapping, z * m_zMapping));
}

bool LabelBuilder::lacksProperty(const std::string& name) const
{
    const auto handler = m_label->attributes();
    if (!handler)
        return true;
    const int index = handler->property_to_index(name);
    return index == -1 || !handler->object_attribute_defined(index);
}

void LabelBuilder::horizontal_plane(double nx, double ny, double nz)
{
    if (!hasLabel("utilities::valid_pointer( m_label )"))
        return;
    m_label->horizontal_plane(Point3<double>(nx, ny, nz));
    if (lacksProperty(AttributeName::AZIMUTH))
        azimuth(m_label->azimuth());
    if (lacksProperty(AttributeName::DIP))
        dip(m_label->dip(), false);
}

void LabelBuilder::vertical_plane(double nx, double ny, double nz)
{
    if (!hasLabel("utilities::valid_pointer( m_label )"))
        return;
    m_label->vertical_plane(Point3<double>(nx, ny, nz));
    if (lacksProperty(AttributeName::TILT))
        tilt(m_label->vertical_plane().planeDip());
}

void LabelBuilder::azimuth(double azimuth)
{
    if (hasLabel("utilities::valid_pointer(m_label)"))
        m_label->azimuth(azimuth);
}

void LabelBuilder::dip(double dip, bool leftDip)
{
    if (hasLabel("utilities::valid_pointer( m_label )"))
        m_label->dip(float(dip), leftDip);
}

void LabelBuilder::tilt(double tilt)
{
    if (hasLabel("utilities::valid_pointer( m_label )"))
        m_label->tilt(tilt);
}

void LabelBuilder::isUserDefinedLabel(bool userDefined)
{
    if (hasLabel("utilities::valid_pointer( m_label )"))
        m_label->isUserDefinedLabel(userDefined);
}

std::shared_ptr<Geo> LabelBuilder::complete(bool attach)
{
    copyObjectAttributesToVertex();
    return AbstractGeoBuilder::complete(attach);
}

} // namespace nquarex::model::builder
