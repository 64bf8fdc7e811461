// Putting guide lines into their sets as one undoable step, in a document
// with the product's own registrations.
#include "housekeeping/CommandManager.h"
#include "model/builder/PolylineBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/GuideLineHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Set.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using nquarex::housekeeping::CommandManager;

namespace {

class GuideLineCommand : public ::testing::Test
{
protected:
    std::shared_ptr<Geo> guideLine(const QColor& colour)
    {
        builder::PolylineBuilder line(open.id());
        line.start(GeoId());
        line.insert_vertex(0, 0, 0);
        line.insert_vertex(100, 0, 0);
        const auto geo = line.finish_attached();
        geo->set_object_attribute(AttributeName::GUIDE_LINE_FLAG, true);
        geo->set_object_attribute(AttributeName::COLOUR, colour);
        return geo;
    }

    builder_test::OpenModel open;
    Model& model = open.model();
};

TEST_F(GuideLineCommand, AFirstGuideLineMakesItsSetInOneUndoableStep)
{
    const auto geo = guideLine(QColor(Qt::red));
    GuideLineHandler& guides = model.guideLines();
    guides.addGuideLine(geo, QStringLiteral("Guides"));

    const auto set = guides.findByTypeAndName(Set::GUIDELINE_SET_TYPE, "Guides");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->size(), 1u);
    EXPECT_EQ(guides.findGuideLine(geo->id(), QStringLiteral("Guides")), geo);
    EXPECT_TRUE(guides.guideLinesNeedRebuilding());
    EXPECT_TRUE(guides.singleGeoInActiveSet());

    // One undo takes both the geo and its set away.
    CommandManager::instance().undo(open.id());
    EXPECT_FALSE(model.findGeo(geo->id()));
    EXPECT_FALSE(guides.findByTypeAndName(Set::GUIDELINE_SET_TYPE, "Guides"));
    CommandManager::instance().redo(open.id());
    EXPECT_TRUE(model.findGeo(geo->id()));
    EXPECT_TRUE(guides.findByTypeAndName(Set::GUIDELINE_SET_TYPE, "Guides"));
}

TEST_F(GuideLineCommand, ASecondGuideLineJoinsTheNamedSet)
{
    GuideLineHandler& guides = model.guideLines();
    const auto first = guideLine(QColor(Qt::red));
    const auto second = guideLine(QColor(Qt::blue));
    guides.addGuideLine(first, QStringLiteral("Guides"));
    guides.addGuideLine(second, QStringLiteral("Guides"));
    EXPECT_EQ(guides.size(), 1u);
    const auto set = guides.findByTypeAndName(Set::GUIDELINE_SET_TYPE, "Guides");
    ASSERT_TRUE(set);
    EXPECT_EQ(set->size(), 2u);
    EXPECT_TRUE(guides.multiGeosInActiveSet());
    EXPECT_EQ(guides.findGuideLine(second->id(), QStringLiteral("Guides")), second);
}

TEST_F(GuideLineCommand, AnEmptyGeoRecordsNothing)
{
    GuideLineHandler& guides = model.guideLines();
    guides.addGuideLine(nullptr, QStringLiteral("Guides"));
    EXPECT_TRUE(guides.empty());
    EXPECT_FALSE(guides.guideLinesNeedRebuilding());
}

} // namespace
