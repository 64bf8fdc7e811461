#include "vedra/vedra3D/src/BoundingBoxEdgeAxis.h"
#include "vedra/vedra3D/src/BoundingBoxRendererOSG.h"
#include "vedra/vedra3D/src/RenderUtilitiesBoundingBoxOSG.h"

#include "model/inc/Model.h"
#include "vedra/render/tests/RenderTestDocument.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

namespace {

using nquarex::model::BoundingBox;
using nquarex::model::Point3;
using nquarex::vedra::vedra3d::BoundingBoxOSG;
using nquarex::vedra::vedra3d::BoundingBoxRendererOSG;

struct Limits
{
    double v[6];
};

Limits validated(Limits in)
{
    osg::ref_ptr<BoundingBoxOSG> node = new BoundingBoxOSG;
    bool user = false;
    node->validate(in.v[0], in.v[1], in.v[2], in.v[3], in.v[4], in.v[5], user);
    return in;
}

TEST(BoundingBoxNode, ValidationLeavesDrawableBoxesAndWidensFlatAxes)
{
    const Limits big = validated({{0, 0, 0, 10, 20, 30}});
    EXPECT_EQ(big.v[5], 30);
    EXPECT_EQ(big.v[0], 0);

    const Limits tiny = validated({{0, 0, 0, 0.5, 0.5, 0.5}});
    EXPECT_EQ(tiny.v[0], -500);
    EXPECT_EQ(tiny.v[3], 500.5);
    EXPECT_EQ(tiny.v[2], -300);
    EXPECT_EQ(tiny.v[5], 300.5);
}

TEST(BoundingBoxNode, AThinZRangeTakesTheStepOfTheReferenceAxis)
{
    osg::ref_ptr<BoundingBoxOSG> node = new BoundingBoxOSG;
    ASSERT_TRUE(node->update(0, 0, 50, 1000, 500, 50.5, 100, 100, 1, false, false, false));
    EXPECT_EQ(node->limit(0), 0);
    EXPECT_EQ(node->limit(3), 1000);
    EXPECT_EQ(node->limit(2), 0);
    EXPECT_EQ(node->limit(5), 100);
    EXPECT_EQ(node->spacing(2), 100);
}

TEST(BoundingBoxNode, AFlatBoxHasNoGridAndItsLevelTwice)
{
    osg::ref_ptr<BoundingBoxOSG> node = new BoundingBoxOSG;
    ASSERT_TRUE(node->update(0, 0, 50, 1000, 500, 50, 100, 100, 10, false, false, false));
    EXPECT_EQ(node->spacing(2), 1);
    EXPECT_EQ(node->gridSwitch(), nullptr);
    node->set_grid(true);
    EXPECT_FALSE(node->gridVisible());
    EXPECT_EQ(node->gridValues(2), (std::vector<double> {50, 50}));
}

TEST(BoundingBoxNode, ChildrenFollowTheLabelSwitchAndTheCornerMarkerIsSingle)
{
    osg::ref_ptr<BoundingBoxOSG> node = new BoundingBoxOSG;
    node->build_labels_and_arrows = false;
    ASSERT_TRUE(node->update(0, 0, 0, 1000, 1000, 1000, 250, 250, 250, false, false, false));
    ASSERT_EQ(node->getNumChildren(), 2u);
    EXPECT_EQ(node->getChild(0), node->gridSwitch());
    EXPECT_EQ(node->getChild(1)->asGeode()->getDrawable(0)->getName(), "bounding_box");
    EXPECT_EQ(node->getName(), "BoundingBox_root");
    EXPECT_EQ(node->getNodeMask(), 0x10000u);

    node->build_labels_and_arrows = true;
    ASSERT_TRUE(node->update(0, 0, 0, 1000, 1000, 1000, 250, 250, 250, false, false, false));
    // Twelve edge axes, three arrows, the grid and the edges.
    EXPECT_EQ(node->getNumChildren(), 12u + 3u + 2u);
    EXPECT_EQ(node->edgeAxes().size(), 12u);

    node->set_corner_indicator(0, true);
    node->set_corner_indicator(0, true);
    EXPECT_EQ(node->getNumChildren(), 12u + 3u + 3u);
    ASSERT_TRUE(node->cornerIndicator());
    node->set_corner_indicator(0, false);
    EXPECT_EQ(node->getNumChildren(), 12u + 3u + 2u);

    // A survey box has no z arrow.
    ASSERT_TRUE(node->update(0, 0, 0, 1000, 1000, 1000, 250, 250, 250, true, false, false));
    EXPECT_EQ(node->arrows().size(), 2u);
}

TEST(BoundingBoxNode, LabelsThinOutWithTheEdgesScreenLength)
{
    osg::ref_ptr<BoundingBoxOSG> node = new BoundingBoxOSG;
    // Eleven values along x: nine interior labels; the upper text "1000" has
    // four characters, so the five-character case of the rule reads 1000 m.
    ASSERT_TRUE(node->update(0, 0, 0, 1000, 1000, 1000, 100, 100, 100, false, false, false));
    auto& axis = *node->edgeAxes()[0];
    ASSERT_EQ(axis.labelSwitches().size(), 9u);
    auto shown = [&] {
        int count = 0;
        for (const auto& label : axis.labelSwitches())
            count += label->getValue(0) ? 1 : 0;
        return count;
    };
    // r = 1.1 x (16 x 4 x 0.5) / (L / 11)
    axis.thin_labels(400, 0, 1);
    EXPECT_EQ(shown(), 9);
    axis.thin_labels(200, 0, 1);
    EXPECT_EQ(shown(), 4);
    axis.thin_labels(120, 0, 1);
    EXPECT_EQ(shown(), 1);
    axis.thin_labels(60, 0, 1);
    EXPECT_EQ(shown(), 0);
    EXPECT_TRUE(axis.upperSwitch()->getValue(0));
    axis.thin_labels(20, 0, 1);
    EXPECT_FALSE(axis.upperSwitch()->getValue(0));
    // An edge up the screen while the z scale is still unknown shows nothing.
    axis.thin_labels(0, 400, 2);
    EXPECT_FALSE(axis.lowerSwitch()->getValue(0));
}

TEST(BoundingBoxRenderer, SurveyRotationChoosesTheGridSet)
{
    const double angles[] = {-45, 44.9, 45, 135, 135.1, -135, -225, 226, 300};
    const int sets[] = {0, 0, 1, 1, 0, 0, 0, 1, 1};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(BoundingBoxRendererOSG::gridSetForRotation(angles[i]), sets[i]) << angles[i];
    EXPECT_EQ(BoundingBoxRendererOSG::gridSetForRotation(std::numeric_limits<double>::quiet_NaN()), 1);
}

// Closes the warning box that a rejected box shows.
void closeNextMessageBox()
{
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
}

TEST(BoundingBoxRenderer, RejectedBoxesHideTheBoxOnceAndKeepTheLastGoodOne)
{
    render_test::OpenModel open;
    BoundingBoxRendererOSG renderer(open.model(), "", false);
    const BoundingBox<double> good(Point3<double>(0, 0, 0), Point3<double>(1000, 1000, 1000));
    EXPECT_TRUE(renderer.is_bbox_update_required(good, 0, 0, 0));
    ASSERT_TRUE(renderer.bbox(good));
    EXPECT_FALSE(renderer.is_bbox_update_required(good, 0, 0, 0));
    EXPECT_TRUE(renderer.is_bbox_update_required(good, 0, 0, std::numeric_limits<double>::quiet_NaN()));
    BoundingBox<double> flagged = good;
    flagged.userDefinedBoundaries = true;
    EXPECT_TRUE(renderer.is_bbox_update_required(flagged, 0, 0, 0));
    ASSERT_TRUE(renderer.update_switch(true));
    EXPECT_TRUE(renderer.switch_result()->getValue(0));

    // Out of order: refused without a message.
    EXPECT_FALSE(renderer.bbox(BoundingBox<double>(Point3<double>(10, 0, 0), Point3<double>(0, 1, 1))));
    EXPECT_TRUE(renderer.bbox(BoundingBox<double>(Point3<double>(0, 5, 0), Point3<double>(10, 1, 1))));
    ASSERT_TRUE(renderer.bbox(good));

    closeNextMessageBox();
    EXPECT_FALSE(renderer.bbox(BoundingBox<double>(Point3<double>(0, 0, 0), Point3<double>(2e10, 1, 1))));
    closeNextMessageBox();
    EXPECT_FALSE(renderer.bbox(
        BoundingBox<double>(Point3<double>(0, 0, 0), Point3<double>(std::numeric_limits<double>::infinity(), 1, 1))));
    EXPECT_EQ(renderer.storedBox(), good);

    EXPECT_FALSE(renderer.update_switch(true));
    EXPECT_FALSE(renderer.is_bbox_on());
    EXPECT_TRUE(renderer.update_switch(true));
    EXPECT_FALSE(renderer.switch_result()->getValue(0)) << "hidden until switched on again";
    renderer.bbox_on(true);
    EXPECT_TRUE(renderer.switch_result()->getValue(0));
}

TEST(BoundingBoxRenderer, SurveyRendererWithoutSurveyHidesItsBox)
{
    render_test::OpenModel open;
    BoundingBoxRendererOSG renderer(open.model(), "", true);
    EXPECT_FALSE(renderer.update_switch(true));
    EXPECT_FALSE(renderer.is_bbox_on());
}

TEST(BoundingBoxRenderer, CoCursorSpansTheBoxAndReachesOutsidePoints)
{
    render_test::OpenModel open;
    BoundingBoxRendererOSG renderer(open.model(), "", false);
    ASSERT_TRUE(renderer.bbox(BoundingBox<double>(Point3<double>(0, 0, 0), Point3<double>(1000, 1000, 1000))));
    ASSERT_TRUE(renderer.update_switch(true));
    renderer.hideCoCursor();
    EXPECT_FALSE(renderer.isCoCursorOn());
    renderer.setCoCursor(Point3<double>(2000, 500, 100), false);
    ASSERT_TRUE(renderer.isCoCursorOn());
    osg::Geode* geode = nullptr;
    for (unsigned i = 0; i < renderer.root()->getNumChildren(); ++i)
        if (auto* candidate = renderer.root()->getChild(i)->asGeode())
            geode = candidate;
    ASSERT_TRUE(geode);
    auto* vertices = dynamic_cast<const osg::Vec3Array*>(geode->getDrawable(0)->asGeometry()->getVertexArray());
    ASSERT_TRUE(vertices);
    EXPECT_FLOAT_EQ((*vertices)[0].x(), 0.0f);
    EXPECT_FLOAT_EQ((*vertices)[1].x(), 2000.0f);
    EXPECT_FLOAT_EQ((*vertices)[0].z(), -100.0f);
    renderer.hideCoCursor();
    EXPECT_FALSE(renderer.isCoCursorOn());
}

} // namespace

#include "vedra/vedra3D/src/PlainViewExtSelectionOSG.h"

#include <osg/Geometry>

namespace {

osg::ref_ptr<osg::Geometry> outline(std::initializer_list<std::pair<float, float>> corners)
{
    osg::ref_ptr<osg::Vec3Array> points = new osg::Vec3Array;
    for (auto [x, y] : corners)
        points->push_back(osg::Vec3(x, y, 0));
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setVertexArray(points);
    return geometry;
}

TEST(ExtendedSelection, RegionRulesAreHalfOpen)
{
    nquarex::vedra::vedra3d::PlainViewExtSelectionOSG visitor(nullptr, nullptr, 0, {});
    visitor.setRegion(outline({{10, 10}, {20, 10}, {20, 20}, {10, 20}}).get());
    EXPECT_TRUE(visitor.insideRegion(15, 15));
    EXPECT_TRUE(visitor.insideRegion(15, 10)) << "the lower edge belongs to the region";
    EXPECT_FALSE(visitor.insideRegion(15, 20)) << "the upper edge does not";
    EXPECT_FALSE(visitor.insideRegion(20, 15)) << "nor does the right edge";
    EXPECT_TRUE(visitor.insideRegion(10, 15));
    EXPECT_EQ(visitor.regionRectangle(), QRect(QPoint(10, 10), QPoint(20, 20)));

    visitor.setRegion(outline({{5, 7}}).get());
    EXPECT_EQ(visitor.regionRectangle(), QRect(5, 7, 2, 2));
    EXPECT_FALSE(visitor.insideRegion(5, 7));
}

} // namespace
