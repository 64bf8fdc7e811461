#include "vedra/src/PickDetail.h"

#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "utilities/Exception.h"
#include "vedra/render/src/OSGGeoViewItem.h"
#include "vedra/render/tests/RenderTestDocument.h"
#include "vedra/src/osgIntersection.h"

#include <osg/Geometry>
#include <osg/MatrixTransform>

#include <gtest/gtest.h>

namespace {

using nquarex::model::NULL_KEY;
using nquarex::vedra::PickDetail;
using nquarex::vedra::osgIntersection;

struct PlainOSGItem : nquarex::vedra::render::OSGGeoViewItem
{
    PlainOSGItem* clone() const override { return new PlainOSGItem(*this); }
    const std::string type() const override { return "Vertex"; }

protected:
    void render_shape() override {}
};

TEST(PickDetailTest, NewRecordIsResetAndReusedRecordsKeepTheirStorage)
{
    PickDetail detail;
    EXPECT_FALSE(detail.valid);
    for (auto key : {detail.vertexKey, detail.secondVertexKey, detail.primitiveIndex, detail.polylineIndex,
             detail.auxKey})
        EXPECT_EQ(key, NULL_KEY);
    EXPECT_EQ(detail.viewItem, nullptr);
    EXPECT_FALSE(detail.geo());

    detail.valid = true;
    detail.geoTypeName = "class GeoVertexCloud";
    detail.primitiveVertexIndices = {1, 2, 3, 4};
    const auto capacity = detail.primitiveVertexIndices.capacity();
    detail = detail;
    EXPECT_EQ(detail.geoTypeName, "class GeoVertexCloud");
    EXPECT_EQ(detail.primitiveVertexIndices.size(), 4u);
    detail.reset();
    EXPECT_TRUE(detail.primitiveVertexIndices.empty());
    EXPECT_EQ(detail.primitiveVertexIndices.capacity(), capacity);
    EXPECT_TRUE(detail.geoTypeName.empty());
}

TEST(PickDetailTest, CopyHoldsItsOwnReferenceToTheDrawable)
{
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    PickDetail detail;
    detail.drawable = geometry;
    EXPECT_EQ(geometry->referenceCount(), 2);
    {
        PickDetail copy(detail);
        EXPECT_EQ(geometry->referenceCount(), 3);
    }
    EXPECT_EQ(geometry->referenceCount(), 2);
}

TEST(OsgIntersectionTest, ExaggerationScalesAndPolytopeHitsHaveNoNormal)
{
    osgUtil::LineSegmentIntersector::Intersection segment;
    segment.localIntersectionPoint = osg::Vec3d(1, 2, 10);
    segment.localIntersectionNormal = osg::Vec3(0, 0, 1);
    segment.matrix = new osg::RefMatrix(osg::Matrixd::translate(1, 0, 0));
    const osgIntersection twice(segment, 2.0);
    EXPECT_DOUBLE_EQ(twice.zScale, 0.5);
    EXPECT_EQ(twice.getWorldIntersectPoint(), osg::Vec3d(2, 2, 10));
    EXPECT_EQ(twice.getWorldIntersectNormal(), osg::Vec3f(0, 0, 1));
    EXPECT_DOUBLE_EQ(osgIntersection(segment, 0.0).zScale, 0.0);
    EXPECT_DOUBLE_EQ(osgIntersection(segment, -3.0).zScale, 0.0);

    osgUtil::PolytopeIntersector::Intersection polytope;
    polytope.localIntersectionPoint = osg::Vec3d(1, 1, 1);
    const osgIntersection box(polytope, 1.0);
    EXPECT_EQ(box.getWorldIntersectNormal(), osg::Vec3f(0, 0, 0));
    EXPECT_EQ(box.indexList, nullptr);
}

TEST(PickDetailTest, RenderItemFillsTheHitWithoutExaggeration)
{
    render_test::OpenModel open;
    const auto id = open.addCloud("picked");
    // The cloud's lowest corner, (0, 0, -2), becomes the offset.
    open.model().updateOffset();
    PlainOSGItem item;
    item.setup(nquarex::docview::GeoDocViewId(id, open.id(), nquarex::docview::ViewIdFromInteger(1)));

    osgUtil::LineSegmentIntersector::Intersection segment;
    segment.localIntersectionPoint = osg::Vec3d(1, 2, 10);
    segment.drawable = new osg::Geometry;
    PickDetail detail;
    detail.viewItem = &item;
    ASSERT_TRUE(item.get_pickdetails(osgIntersection(segment, 2.0), detail));
    EXPECT_EQ(detail.geoId, id);
    EXPECT_EQ(detail.geoTypeName, open.model().find(id)->second->shape()->key());
    EXPECT_EQ(detail.drawable, segment.drawable);
    EXPECT_FLOAT_EQ(detail.scenePoint.z(), 5.0f);
    EXPECT_EQ(detail.modelPoint, osg::Vec3d(1, 2, 3));
    EXPECT_EQ(detail.geo(), open.model().find(id)->second);

    open.model().erase(id, nullptr);
    try {
        detail.geo();
        FAIL() << "no exception";
    } catch (const nquarex::Exception& e) {
        EXPECT_EQ(e.number(), 1001u);
    }
}

} // namespace
