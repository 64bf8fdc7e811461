#include "vedra/render/tests/RenderTestDocument.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/AbstractDocumentFactory.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Point3.h"
#include "utilities/TConcreteFactory.h"

namespace render_test {

using nquarex::housekeeping::DocumentManager;

namespace {

using RenderDocumentFactory
    = nquarex::utilities::TConcreteFactory<nquarex::housekeeping::AbstractDocumentFactory, RenderDocument>;

void ensureDocumentKind()
{
    static const bool done = [] {
        new RenderDocumentFactory("RenderTestDocument", true);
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

RenderDocument::RenderDocument()
{
    auto model = std::make_shared<nquarex::model::Model>();
    model->set_parent_document(*this);
    m_model = model;
}

RenderDocument::~RenderDocument() = default;

rkBase::RKCoordinateSystem RenderDocument::coordinate_system() const
{
    return rkBase::RKCoordinateSystem();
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

nquarex::model::Model& OpenModel::model() const
{
    return nquarex::model::Model::instance(m_id);
}

nquarex::model::GeoId OpenModel::addCloud(const std::string& name, int points)
{
    using namespace nquarex::model;
    auto shape = std::make_shared<geo::geo_shapes::GeoVertexCloud>();
    for (int i = 0; i < points; ++i)
        shape->addVertex(Point3<double>(i, 2.0 * i, -i));
    auto geo = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model().attribute_registry()));
    geo->setName(name);
    return model().insert(geo).first->first;
}

} // namespace render_test
