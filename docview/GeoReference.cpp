#include "docview/GeoReference.h"

#include "docview/Document.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/Message.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelExceptions.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Section.h"
#include "model/inc/Set.h"
#include "model/utilities/ObjectAttributeCommand.h"

#include <QApplication>
#include <QColor>
#include <QObject>

#include <algorithm>
#include <sstream>
#include <vector>

namespace nquarex::docview {

using housekeeping::DocumentId;
using housekeeping::DocumentManager;

namespace {

// The document whose model owns the geo. A model without a document fails
// later, in the look-up, as a closed document does.
DocumentId documentOf(const model::Geo& geo, const char* check)
{
    NQUAREX_CHECK_TEXT(geo.isOwnerValid() && geo.owner().parent_document_exists(), check);
    return geo.isOwnerValid() ? geo.owner().id() : DocumentId::null();
}

model::GeoId idOf(const model::Geo* geo)
{
    return geo && geo->isOwnerValid() ? geo->id() : model::GeoId::null();
}

template<class Test>
std::shared_ptr<model::Set> firstSet(const model::Model& model, const model::GeoId& geo, Test test)
{
    std::vector<model::GeoId> ids;
    model.geosets().find(geo, ids);
    for (const auto& id : ids) {
        auto set = model.geosets().find(id);
        if (set && test(*set))
            return set;
    }
    return nullptr;
}

namespace shapes = model::geo::geo_shapes;

// The geo's main shape as the kind asked for; null for another kind.
template<class Shape>
std::shared_ptr<Shape> shapeAs(model::Geo& geo)
{
    return std::dynamic_pointer_cast<Shape>(geo.shape());
}

} // namespace

GeoReference::GeoReference(const DocumentId& doc, const model::GeoId& geo)
    : m_geo_id(geo)
    , m_doc_id(doc)
{
}

GeoReference::GeoReference(const DocumentId& doc, int geo)
    : m_doc_id(doc)
{
    // Through the identifier's own text form, so that a negative number
    // reads as the unsigned stream extraction takes it.
    std::stringstream text;
    text << geo;
    text >> m_geo_id;
}

GeoReference::GeoReference(const model::Geo& geo)
    : m_geo_id(idOf(&geo))
    , m_doc_id(documentOf(geo, "a_geo.owner().parent_document_exists()"))
{
}

GeoReference::GeoReference(const std::shared_ptr<model::Geo>& geo)
    : m_geo_id(idOf(geo.get()))
    , m_doc_id(geo ? documentOf(*geo, "a_geo->owner().parent_document_exists()") : DocumentId::null())
{
}

GeoReference::GeoReference(const std::shared_ptr<const model::Geo>& geo)
    : m_geo_id(idOf(geo.get()))
    , m_doc_id(geo ? documentOf(*geo, "a_geo->owner().parent_document_exists()") : DocumentId::null())
{
}

Document& GeoReference::document() const
{
    return dynamic_cast<Document&>(DocumentManager::instance().document_from_id(m_doc_id));
}

const Document& GeoReference::const_document() const
{
    return document();
}

model::Model& GeoReference::model() const
{
    return static_cast<model::Model&>(document().model());
}

const model::Model& GeoReference::const_model() const
{
    return model();
}

rkBase::UnitRegistry& GeoReference::registry() const
{
    return model().attribute_registry();
}

const rkBase::UnitRegistry& GeoReference::const_registry() const
{
    return const_model().attribute_registry();
}

model::Geo& GeoReference::lookUp() const
{
    const auto it = const_model().find(m_geo_id);
    if (it == const_model().end() || !it->second)
        throw model::ModelException(1001,
            QObject::tr("GeoReference - The GeoId matches no Geo in the Model").toStdString(), __FILE__, __LINE__);
    return *it->second;
}

std::shared_ptr<model::Geo> GeoReference::geo() const
{
    lookUp();
    return model().find(m_geo_id)->second;
}

std::shared_ptr<const model::Geo> GeoReference::const_geo() const
{
    return geo();
}

bool GeoReference::is_valid_geo() const
{
    if (m_doc_id == DocumentId::null())
        return false;
    const auto it = const_model().find(m_geo_id);
    return it != const_model().end() && it->second;
}

std::string GeoReference::geo_type() const
{
    const auto it = const_model().find(m_geo_id);
    if (it == const_model().end() || !it->second)
        return {};
    const model::Geo& geo = *it->second;
    return geo.shape() ? geo.shape()->key() : geo.key();
}

std::shared_ptr<model::Set> GeoReference::get_set(const std::string& type) const
{
    return firstSet(const_model(), m_geo_id, [&type](const model::Set& set) { return set.type() == type; });
}

std::shared_ptr<model::Set> GeoReference::get_horizon() const
{
    return firstSet(const_model(), m_geo_id, [](const model::Set& set) { return set.isHorizonSet(); });
}

std::shared_ptr<model::Section> GeoReference::get_section() const
{
    return std::dynamic_pointer_cast<model::Section>(firstSet(const_model(), m_geo_id,
        [](const model::Set& set) { return dynamic_cast<const model::Section*>(&set) != nullptr; }));
}

double GeoReference::area() const
{
    const auto mesh = shapeAs<shapes::GeoTriangleMesh>(lookUp());
    return mesh ? mesh->area() : 0.0;
}

model::BoundingBox<double> GeoReference::boundingBox() const
{
    return lookUp().bounding_box();
}

model::Point3<double> GeoReference::centroid() const
{
    const auto shape = shapeAs<shapes::GeoVertexShape>(lookUp());
    return shape ? shape->centroid() : model::Point3<double>(0.0, 0.0, 0.0);
}

std::uint64_t GeoReference::numberOfVertices() const
{
    const auto shape = shapeAs<shapes::GeoVertexShape>(lookUp());
    return shape ? shape->numberVertices() : 0;
}

std::uint64_t GeoReference::numberOfEdges() const
{
    const auto lines = shapeAs<shapes::GeoPolylineCollection>(lookUp());
    return lines ? lines->numberEdges() : 0;
}

std::uint64_t GeoReference::numberOfFaces() const
{
    const auto mesh = shapeAs<shapes::GeoTriangleMesh>(lookUp());
    return mesh ? mesh->numberMeshTriangles() : 0;
}

std::uint64_t GeoReference::numberOfCells() const
{
    const auto volume = shapeAs<shapes::GeoTetraVolume>(lookUp());
    return volume ? volume->numberTetrahedra() : 0;
}

void GeoReference::get_used_scalar_vertex_attributes(std::vector<std::string>& names) const
{
    const model::Model& mdl = const_model();
    const rkBase::UnitRegistry& reg = mdl.attribute_registry();
    for (auto property = reg.properties_begin(); property != reg.properties_end(); ++property) {
        const int type = reg.property_to_system_type_id(property);
        if (!reg.visible_to_user(property) || (type != 10 && type != 6))
            continue;
        const int index = reg.property_index(reg.property_name(property));
        const bool used = std::any_of(mdl.begin(), mdl.end(), [index](const auto& entry) {
            return entry.second && entry.second->attributes()
                && entry.second->attributes()->has_attributes(model::AttributeHandler::PartAttachment(0), index);
        });
        if (used)
            names.push_back(reg.property_name(property));
    }
    std::sort(names.begin(), names.end());
}

bool GeoReference::set_name(const std::string& name)
{
    if (m_geo_id == model::GeoId::null() || name.empty())
        return false;
    const model::Model& mdl = const_model();
    for (auto it = mdl.begin(); it != mdl.end(); ++it) {
        if (it->first != m_geo_id && it->second && it->second->name() == name) {
            QApplication::beep();
            return false;
        }
    }
    housekeeping::CommandManager::instance().insert(
        std::make_shared<model::mdl_utilities::ChangeObjectTextAttributeCommand>(
            model().id(), model::AttributeName::NAME, m_geo_id, name),
        false);
    document().modified(true);
    return true;
}

bool GeoReference::set_object_attribute(const std::string& property, const QVariant& value)
{
    if (m_geo_id == model::GeoId::null() || property.empty())
        return false;
    const rkBase::UnitRegistry& reg = const_registry();
    const auto found = reg.find_property(property);
    if (found == reg.properties_end())
        return false;
    const auto& info = reg.property_info(found);
    if (info.hasConstraints() && !info.validValue(value))
        return false;
    const std::string& name = reg.property_name(found);
    std::shared_ptr<housekeeping::AbstractCommand> command;
    switch (reg.property_to_system_type_id(found)) {
    case 1:
        command = std::make_shared<model::mdl_utilities::ChangeObjectBooleanAttributeCommand>(
            m_doc_id, name, m_geo_id, value.toBool());
        break;
    case 2: {
        QColor colour;
        if (value.userType() == QMetaType::QColor) {
            colour = value.value<QColor>();
        } else {
            QVariant converted = value;
            if (converted.convert(QMetaType::QColor))
                colour = converted.value<QColor>();
        }
        command = std::make_shared<model::mdl_utilities::ChangeObjectColorAttributeCommand>(m_doc_id, name, m_geo_id, colour);
        break;
    }
    case 6:
        command = std::make_shared<model::mdl_utilities::ChangeObjectIntegerAttributeCommand>(
            m_doc_id, name, m_geo_id, value.toInt(), false);
        break;
    case 10:
        command = std::make_shared<model::mdl_utilities::ChangeObjectRealAttributeCommand>(
            m_doc_id, name, m_geo_id, value.toDouble(), false);
        break;
    case 13:
        command = std::make_shared<model::mdl_utilities::ChangeObjectTextAttributeCommand>(
            m_doc_id, name, m_geo_id, value.toString().toStdString());
        break;
    default:
        return false;
    }
    housekeeping::CommandManager::instance().insert(command, false);
    document().modified(true);
    return true;
}

bool GeoReference::set_object_attribute(int index, const QVariant& value)
{
    // The registry does not check the index of a name look-up itself.
    if (m_geo_id == model::GeoId::null() || index < 0 || index >= const_registry().properties_size())
        return false;
    return set_object_attribute(const_registry().property_name(index), value);
}

void GeoReference::transform(const model::Matrix4x4<double>& matrix)
{
    lookUp().transform(matrix);
    model().bounding_box_invalid();
    auto* message = model::ModelMessage::instance();
    message->document_id(m_doc_id);
    message->insert_geo_change(m_geo_id, model::ModelMessage::GeoModified);
    housekeeping::Message::dispatch(message);
}

} // namespace nquarex::docview
