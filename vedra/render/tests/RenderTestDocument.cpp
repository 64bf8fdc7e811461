#include "vedra/render/tests/RenderTestDocument.h"

#include "docview/Document.h"
#include "housekeeping/ControllerManager.h"
#include "housekeeping/DocumentManager.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Point3.h"

namespace render_test {

using nquarex::housekeeping::DocumentManager;

namespace {

void closeAll()
{
    auto& manager = DocumentManager::instance();
    for (const auto& id : manager.current_documents())
        manager.destroy_document(id, true, true, false, nquarex::housekeeping::DocumentId::null());
}

} // namespace

OpenModel::OpenModel()
{
    static const bool controllers = [] {
        nquarex::housekeeping::ControllerManager::instance().init();
        return true;
    }();
    (void)controllers;
    closeAll();
    m_id = DocumentManager::instance().create_document().id();
}

OpenModel::~OpenModel()
{
    closeAll();
}

nquarex::docview::Document& OpenModel::document() const
{
    return dynamic_cast<nquarex::docview::Document&>(DocumentManager::instance().document_from_id(m_id));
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

KindView::KindView(nquarex::docview::Document* document, std::string key)
    : AbstractView(document, nullptr)
    , m_key(std::move(key))
{
}

KindView::~KindView() = default;

} // namespace render_test
