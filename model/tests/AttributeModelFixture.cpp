#include "model/tests/AttributeModelFixture.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/AbstractDocumentFactory.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "model/tests/InertDocument.h"
#include "utilities/TConcreteFactory.h"

#include <algorithm>

namespace attr_test {

namespace {

using nquarex::housekeeping::DocumentManager;

// The document that the model tests open, when no other library of the test
// program registered one.
class AttributeTestDocument : public model_test::InertDocument
{
};

using AttributeTestDocumentFactory
    = nquarex::utilities::TConcreteFactory<nquarex::housekeeping::AbstractDocumentFactory,
        AttributeTestDocument>;

void ensureDocumentKind()
{
    static const bool done = [] {
        if (nquarex::housekeeping::AbstractDocumentFactory::products().empty())
            new AttributeTestDocumentFactory("AttributeTestDocument");
        nquarex::housekeeping::ControllerManager::instance().init();
        return true;
    }();
    (void)done;
}

} // namespace

const std::string& TestGeo::key() const
{
    static const std::string key = "TestGeo";
    return key;
}

const std::string& TestModel::model_type() const
{
    static const std::string type = "AttributeTestModel";
    return type;
}

std::shared_ptr<TestGeo> TestModel::add_geo(std::uint64_t id)
{
    auto geo = std::make_shared<TestGeo>();
    geo->setId(nquarex::model::GeoId::build(id));
    geo->setOwner(this);
    m_geos[geo->id()] = geo;
    return geo;
}

OpenDocument::OpenDocument(nquarex::model::Model& model)
{
    ensureDocumentKind();
    auto& document = DocumentManager::instance().create_document();
    model.set_parent_document(document);
    m_id = document.id();
}

OpenDocument::~OpenDocument()
{
    DocumentManager::instance().destroy_document(
        m_id, true, true, false, nquarex::housekeeping::DocumentId::null());
}

MessageRecorder::MessageRecorder()
{
    nquarex::model::PropertyMessage::subscribe(this);
    nquarex::model::ModelMessage::subscribe(this);
}

MessageRecorder::~MessageRecorder()
{
    nquarex::model::PropertyMessage::unsubscribe(this);
    nquarex::model::ModelMessage::unsubscribe(this);
}

void MessageRecorder::handle_message(model::PropertyMessage& message)
{
    properties.push_back(message.property_change());
    propertyDocuments.push_back(message.document_id());
}

void MessageRecorder::handle_message(model::ModelMessage& message)
{
    models.push_back(message.geo_change_map());
}

} // namespace attr_test
