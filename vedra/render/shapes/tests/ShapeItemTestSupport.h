#pragma once

#include "docview/AbstractViewItem.h"
#include "model/inc/GeoId.h"
#include "vedra/render/src/OSGGeoViewItem.h"
#include "vedra/render/src/OSGRenderManager.h"
#include "vedra/render/tests/RenderTestDocument.h"

#include <osg/Geometry>
#include <osg/Node>

#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {
class AbstractGeoShape;
class Geo;
} // namespace nquarex::model

namespace shape_test {

// One open document with a 3D render manager: inserts geos, makes their
// render items through the production registrations and renders them on
// the calling thread, as a 3D view does.
class Scene
{
public:
    Scene();

    nquarex::model::Model& model() const { return m_open.model(); }
    nquarex::housekeeping::DocumentId document() const { return m_open.id(); }
    // Inserts a geo of the shape; returns its identifier.
    nquarex::model::GeoId add(std::shared_ptr<nquarex::model::AbstractGeoShape> shape, const std::string& name);
    std::shared_ptr<nquarex::model::Geo> geo(const nquarex::model::GeoId& id) const;
    // The item the render manager makes for the geo.
    std::shared_ptr<nquarex::vedra::render::OSGGeoViewItem> item(const nquarex::model::GeoId& id);
    // Renders the item now and swaps its new content in.
    void render(const std::shared_ptr<nquarex::vedra::render::OSGGeoViewItem>& item,
        nquarex::docview::AbstractViewItem::UpdateReason reason = nquarex::docview::AbstractViewItem::UPDATE_REBUILD);

    nquarex::vedra::render::OSGRenderManager& manager() { return m_manager; }
    // The 3D view the items belong to; it shows orientation markers.
    nquarex::docview::ViewId view() const;

private:
    render_test::OpenModel m_open;
    nquarex::vedra::render::OSGRenderManager m_manager;
    nquarex::docview::AbstractView* m_view = nullptr;
};

// Every geometry below node (inclusive), in traversal order.
std::vector<osg::Geometry*> geometries(osg::Node* node);
// The first geometry below node of that name; null when none.
osg::Geometry* geometryNamed(osg::Node* node, const std::string& name);
// The first node below node of that name; null when none.
osg::Node* nodeNamed(osg::Node* node, const std::string& name);

} // namespace shape_test
