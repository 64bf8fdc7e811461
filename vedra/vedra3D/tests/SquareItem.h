#pragma once

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "utilities/TConcreteFactory.h"
#include "vedra/render/src/OSGGeoViewItem.h"
#include "vedra/render/src/OSGGeoViewItemFactory.h"
#include "vedra/render/tests/RenderTestDocument.h"

#include <osg/Geode>
#include <osg/Geometry>

namespace view3d_test {

using nquarex::vedra::render::OSGGeoViewItem;

// A shape kind of the tests alone, so that its render item never meets a
// renderer library's registration.
struct SquareCloud : nquarex::model::geo::geo_shapes::GeoVertexCloud
{
};

// Draws the shape's box as an unlit red square in the x-y plane.
struct SquareItem : OSGGeoViewItem
{
    SquareItem* clone() const override { return new SquareItem(*this); }
    const std::string type() const override { return "Vertex"; }

protected:
    void render_shape() override
    {
        const auto box = m_shape->getBoundingBox();
        const auto& offset = model_offset();
        auto corner = [&](double x, double y) {
            return osg::Vec3(static_cast<float>(x - offset[0]), static_cast<float>(y - offset[1]),
                static_cast<float>(box.min[2] - offset[2]));
        };
        osg::ref_ptr<osg::Vec3Array> corners = new osg::Vec3Array;
        corners->push_back(corner(box.min[0], box.min[1]));
        corners->push_back(corner(box.max[0], box.min[1]));
        corners->push_back(corner(box.max[0], box.max[1]));
        corners->push_back(corner(box.min[0], box.max[1]));
        osg::ref_ptr<osg::Vec4Array> colours = new osg::Vec4Array;
        colours->push_back(osg::Vec4(1, 0, 0, 1));
        osg::ref_ptr<osg::Geometry> square = new osg::Geometry;
        square->setVertexArray(corners);
        square->setColorArray(colours, osg::Array::BIND_OVERALL);
        square->addPrimitiveSet(new osg::DrawArrays(GL_QUADS, 0, 4));
        osg::ref_ptr<osg::Geode> geode = new osg::Geode;
        geode->addDrawable(square);
        geode->getOrCreateStateSet()->setMode(GL_LIGHTING, osg::StateAttribute::OFF);
        geode->getOrCreateStateSet()->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
        m_p_body_new = geode;
        m_needs_rebuild = false;
    }
};

class SquareItemFactory
    : public nquarex::utilities::TConcreteFactory<nquarex::vedra::render::OSGGeoViewItemFactory, SquareItem>
{
public:
    SquareItemFactory()
        : TConcreteFactory(nquarex::model::AbstractGeoShape::keyOf(typeid(SquareCloud)))
    {
    }
};

// A square from (1000, 2000) to (1000 + size, 2000 + size) at height 10,
// inserted into the model and announced as an import announces its geos.
inline nquarex::model::GeoId addSquare(const render_test::OpenModel& open, double size)
{
    using namespace nquarex::model;
    auto shape = std::make_shared<SquareCloud>();
    shape->addVertex(Point3<double>(1000.0, 2000.0, 10.0));
    shape->addVertex(Point3<double>(1000.0 + size, 2000.0 + size, 10.0));
    // Typed as a cloud, so that the views show it like one.
    auto geo = std::make_shared<Geo>(&open.model().attribute_registry(), Geo::eTypeVertexCloud);
    geo->setShape(shape);
    geo->setName("square");
    const GeoId id = open.model().insert(geo).first->first;
    auto* message = ModelMessage::instance();
    message->document_id(open.id());
    message->insert_geo_change(id, ModelMessage::GeoChangedType(2));
    message->dispatch();
    return id;
}

} // namespace view3d_test
