#include "vedra/render/src/OSGRenderManager.h"

#include "model/inc/AbstractGeoShape.h"
#include "model/inc/Geo.h"
#include "vedra/render/src/OSGGeoViewItemFactory.h"

#include <stdexcept>

namespace nquarex::vedra::render {

OSGRenderManager::OSGRenderManager() = default;

OSGRenderManager::~OSGRenderManager()
{
    // The base's destructor would stop the thread only after this class's
    // run() is gone, while the thread may still call it.
    complete_manager();
}

std::shared_ptr<GeoViewItem> OSGRenderManager::create_view_item(const docview::GeoDocViewId& id)
{
    std::shared_ptr<model::Geo> geo = geo_iter_from_geo_doc_id(id)->second;
    if (!geo)
        return {};
    std::shared_ptr<model::AbstractGeoShape> shape = geo->shape();
    if (!shape)
        return {};
    try {
        std::shared_ptr<OSGGeoViewItem> item = OSGGeoViewItemFactory::create(shape->key());
        if (!item)
            return {};
        item->setup(id);
        // Polygons on dog-leg sections are left unfilled once sections know
        // their shape; until then every polygon is filled.
        return item;
    } catch (const std::runtime_error&) {
        return {};
    }
}

std::shared_ptr<GeoViewItem> OSGRenderManager::create_view_item(const housekeeping::DocumentId& document,
    const docview::ViewId& view, std::shared_ptr<model::AbstractGeoShape> shape)
{
    if (!shape)
        return {};
    try {
        std::shared_ptr<OSGGeoViewItem> item = OSGGeoViewItemFactory::create(shape->key());
        if (!item)
            return {};
        item->setup(document, view, shape, nullptr);
        return item;
    } catch (const std::runtime_error&) {
        return {};
    }
}

void OSGRenderManager::run(const std::shared_ptr<GeoViewItem>& item) const
{
    auto* osgItem = dynamic_cast<OSGGeoViewItem*>(item.get());
    if (!osgItem)
        return;
    QWriteLocker locker(&osgItem->m_lock);
    osgItem->render();
}

} // namespace nquarex::vedra::render
