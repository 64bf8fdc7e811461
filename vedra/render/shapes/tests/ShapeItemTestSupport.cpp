#include "vedra/render/shapes/tests/ShapeItemTestSupport.h"

#include "docview/Document.h"
#include "docview/ViewId.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <osg/Geode>
#include <osg/NodeVisitor>

namespace shape_test {

using nquarex::vedra::render::OSGGeoViewItem;

namespace {

class Collector : public osg::NodeVisitor
{
public:
    Collector()
        : osg::NodeVisitor(TRAVERSE_ALL_CHILDREN)
    {
        setNodeMaskOverride(0xffffffffu);
    }
    void apply(osg::Node& node) override
    {
        nodes.push_back(&node);
        traverse(node);
    }
    void apply(osg::Geode& geode) override
    {
        nodes.push_back(&geode);
        for (unsigned i = 0; i < geode.getNumDrawables(); ++i) {
            nodes.push_back(geode.getDrawable(i));
            if (auto* g = geode.getDrawable(i)->asGeometry())
                found.push_back(g);
        }
    }
    std::vector<osg::Node*> nodes;
    std::vector<osg::Geometry*> found;
};

} // namespace

namespace {

// A 3D view that shows orientation markers, as the product's 3D view does
// by default.
class MarkerView : public render_test::KindView
{
public:
    explicit MarkerView(nquarex::docview::Document* document)
        : KindView(document, "3DView")
    {
    }
    bool hideDipDataMarkers() override { return false; }
};

} // namespace

Scene::Scene()
{
    m_view = new MarkerView(&m_open.document());
    m_open.document().add_view(m_view);
    m_manager.setViewId(m_view->id());
}

nquarex::docview::ViewId Scene::view() const
{
    return m_view->id();
}

nquarex::model::GeoId Scene::add(std::shared_ptr<nquarex::model::AbstractGeoShape> shape, const std::string& name)
{
    auto geo = std::make_shared<nquarex::model::Geo>(
        std::move(shape), std::make_shared<nquarex::model::AttributeHandler>(&model().attribute_registry()));
    geo->setName(name);
    auto id = model().insert(geo).first->first;
    model().updateOffset();
    return id;
}

std::shared_ptr<nquarex::model::Geo> Scene::geo(const nquarex::model::GeoId& id) const
{
    return model().find(id)->second;
}

std::shared_ptr<OSGGeoViewItem> Scene::item(const nquarex::model::GeoId& id)
{
    auto item = std::dynamic_pointer_cast<OSGGeoViewItem>(m_manager.create_view_item(
        nquarex::docview::GeoDocViewId(id, document(), m_view->id())));
    if (item)
        item->m_render_immediately = true;
    return item;
}

void Scene::render(const std::shared_ptr<OSGGeoViewItem>& item, nquarex::docview::AbstractViewItem::UpdateReason reason)
{
    m_manager.render_geo(item, reason);
    item->postRender(false);
    item->m_never_rendered = false;
}

std::vector<osg::Geometry*> geometries(osg::Node* node)
{
    Collector collector;
    if (node)
        node->accept(collector);
    return collector.found;
}

osg::Geometry* geometryNamed(osg::Node* node, const std::string& name)
{
    for (auto* g : geometries(node))
        if (g->getName() == name)
            return g;
    return nullptr;
}

osg::Node* nodeNamed(osg::Node* node, const std::string& name)
{
    Collector collector;
    if (node)
        node->accept(collector);
    for (auto* n : collector.nodes)
        if (n->getName() == name)
            return n;
    return nullptr;
}

} // namespace shape_test
