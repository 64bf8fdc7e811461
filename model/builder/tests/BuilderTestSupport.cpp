#include "model/builder/tests/BuilderTestSupport.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/AbstractDocumentFactory.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "utilities/TConcreteFactory.h"

namespace builder_test {

using nquarex::housekeeping::DocumentManager;

namespace {

using BuilderDocumentFactory
    = nquarex::utilities::TConcreteFactory<nquarex::housekeeping::AbstractDocumentFactory, BuilderDocument>;

void ensureDocumentKind()
{
    static const bool done = [] {
        new BuilderDocumentFactory("BuilderTestDocument", true);
        nquarex::housekeeping::ControllerManager::instance().init();
        return true;
    }();
    (void)done;
}

void closeAll()
{
    auto& manager = DocumentManager::instance();
    for (const auto& id : manager.current_documents())
        manager.destroy_document(id, true, true, false, nquarex::housekeeping::DocumentId::null());
}

} // namespace

BuilderDocument::BuilderDocument()
{
    auto model = std::make_shared<nquarex::model::Model>();
    model->set_parent_document(*this);
    m_model = model;
}

BuilderDocument::~BuilderDocument() = default;

rkBase::RKCoordinateSystem BuilderDocument::coordinate_system() const
{
    return rkBase::RKCoordinateSystem(m_coordinateSystem);
}

bool BuilderDocument::set_coordinate_system(const rkBase::RKCoordinateSystem& system, bool)
{
    m_coordinateSystem = system.wkt();
    return true;
}

nquarex::model::Model& BuilderDocument::mdl() const
{
    return dynamic_cast<nquarex::model::Model&>(model());
}

OpenModel::OpenModel()
{
    ensureDocumentKind();
    closeAll();
    m_id = DocumentManager::instance().create_document().id();
}

OpenModel::~OpenModel()
{
    closeAll();
}

BuilderDocument& OpenModel::document() const
{
    return dynamic_cast<BuilderDocument&>(DocumentManager::instance().document_from_id(m_id));
}

} // namespace builder_test
