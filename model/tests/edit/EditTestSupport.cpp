#include "model/tests/edit/EditTestSupport.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/AbstractDocumentFactory.h"
#include "housekeeping/AbstractDocumentHistory.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "model/geo/geo_shapes/GeoVertexShape.h"
#include "model/inc/Attribute.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/tests/InertDocument.h"
#include "utilities/TConcreteFactory.h"

#include <sstream>

namespace edit_test {

using namespace nquarex::model;
using nquarex::housekeeping::DocumentManager;

namespace {

// A document that owns a model of the product's kind.
class EditTestDocument : public model_test::InertDocument
{
public:
    EditTestDocument() { m_model = std::make_shared<Model>(); }
};

using EditTestDocumentFactory
    = nquarex::utilities::TConcreteFactory<nquarex::housekeeping::AbstractDocumentFactory, EditTestDocument>;

void ensureDocumentKind()
{
    static const bool done = [] {
        if (nquarex::housekeeping::AbstractDocumentFactory::products().empty())
            new EditTestDocumentFactory("EditTestDocument");
        nquarex::housekeeping::ControllerManager::instance().init();
        return true;
    }();
    (void)done;
}

} // namespace

ModelDocument::ModelDocument()
{
    ensureDocumentKind();
    auto& document = DocumentManager::instance().create_document();
    m_model = &dynamic_cast<Model&>(document.model());
    m_model->set_parent_document(document);
    m_id = document.id();
}

ModelDocument::~ModelDocument()
{
    DocumentManager::instance().destroy_document(m_id, true, true, false, nquarex::housekeeping::DocumentId::null());
}

std::size_t ModelDocument::undoSize() const
{
    return DocumentManager::instance().document_from_id(m_id).document_history().undoSize();
}

std::size_t ModelDocument::redoSize() const
{
    return DocumentManager::instance().document_from_id(m_id).document_history().redoSize();
}

void ModelDocument::undo() const
{
    nquarex::housekeeping::CommandManager::instance().undo(m_id);
}

void ModelDocument::redo() const
{
    nquarex::housekeeping::CommandManager::instance().redo(m_id);
}

std::shared_ptr<Geo> cloudGeo(Model& model, const std::string& name, int points)
{
    auto shape = std::make_shared<geo::geo_shapes::GeoVertexCloud>();
    for (int i = 0; i < points; ++i)
        shape->addVertex(Point3<double>(i, 2.0 * i, -i));
    auto geo = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    geo->setName(name);
    return geo;
}

std::string dump(const Model& model)
{
    std::ostringstream out;
    for (const auto& [id, geo] : model) {
        out << id << " '" << geo->surfaceName() << "'";
        if (auto shape = std::dynamic_pointer_cast<const geo::geo_shapes::GeoVertexShape>(geo->shape())) {
            out << " [";
            for (std::uint64_t i = 0; i < shape->numberVertices(); ++i) {
                const auto& p = shape->getVertexByIndex(i);
                out << ' ' << p.x() << ',' << p.y() << ',' << p.z();
            }
            out << " ]";
        }
        if (const auto handler = geo->attributes()) {
            for (auto it = handler->beginObjectProperties(); it != handler->endObjectProperties(); ++it) {
                out << " #" << it->first << '=';
                if (it->second)
                    out << *it->second;
            }
            for (int part = 0; part < 3; ++part) {
                const auto set = handler->get_attribute_set(AttributeHandler::PartAttachment(part));
                if (!set)
                    continue;
                out << " part" << part << '{';
                for (const auto& entry : *set)
                    out << ' ' << entry.first << ':' << (entry.second ? entry.second->size() : 0);
                out << " }";
            }
        }
        out << '\n';
    }
    for (const auto& [setId, set] : model.geosets()) {
        out << "set " << setId << ' ' << set->type() << " '" << set->name() << "' " << set->color().name().toStdString()
            << ':';
        for (const GeoId& member : *set)
            out << ' ' << member;
        out << '\n';
    }
    for (const auto& [key, keys] : model.selection()->selectedPartsMap())
        out << "part " << key.first << '/' << key.second << ' ' << keys.size() << '\n';
    return out.str();
}

} // namespace edit_test
