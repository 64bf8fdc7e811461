#include "vedra/render/shapes/tests/ShapeItemTestSupport.h"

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
        for (unsigned i = 0; i < geode.getNumDrawables(); ++i)
            if (auto* g = geode.getDrawable(i)->asGeometry())
                found.push_back(g);
    }
    std::vector<osg::Node*> nodes;
    std::vector<osg::Geometry*> found;
};

} // namespace

Scene::Scene()
{
    m_manager.setViewId(nquarex::docview::ViewIdFromInteger(2));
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
        nquarex::docview::GeoDocViewId(id, document(), nquarex::docview::ViewIdFromInteger(2))));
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
