#include "model/inc/Set.h"

#include "model/inc/Z4OAbstractModelBrowserData.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace nquarex::model;

namespace {

// Opens the protected copy constructor for the copy tests.
class CopyableSet : public Set
{
public:
    CopyableSet() = default;
    CopyableSet(const CopyableSet& other) = default;
    CopyableSet& operator=(const CopyableSet& other) = default;
};

class SetTest : public ::testing::Test
{
protected:
    // A geo holding one vertex per point, stored in the model.
    std::shared_ptr<Geo> cloud(std::initializer_list<Point3<double>> points)
    {
        auto shape = std::make_shared<geo::geo_shapes::GeoVertexCloud>();
        for (const auto& p : points)
            shape->addVertex(p);
        auto geo = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
        EXPECT_TRUE(model.insert(geo).second);
        return geo;
    }
    std::shared_ptr<Set> set(const std::string& type)
    {
        return model.geosets().create("S", type, GeoId::null());
    }

    Model model;
};

std::set<GeoId> ids(std::initializer_list<int> values)
{
    std::set<GeoId> result;
    for (int v : values)
        result.insert(GeoIdFromInteger(std::uint64_t(v)));
    return result;
}

} // namespace

TEST_F(SetTest, EachMemberChangeIsAnnouncedWithTheKindOfTheSet)
{
    struct Case
    {
        std::string type;
        ModelMessage::SetChangeType expected;
    };
    for (const Case& c : {Case {Set::SECTION_SET_TYPE, ModelMessage::SectionChanged},
             Case {Set::GUIDELINE_SET_TYPE, ModelMessage::GuideLineSetChanged},
             Case {Set::FAULT_SET_TYPE, ModelMessage::SetChanged}}) {
        auto s = set(c.type);
        mdl_test::ModelMessageRecorder recorder;
        // No message given: the set dispatches one of its own per change.
        s->insert(GeoIdFromInteger(7), nullptr);
        s->insert(GeoIdFromInteger(7), nullptr);
        s->erase(GeoIdFromInteger(8), nullptr);
        s->clear(nullptr);
        ASSERT_EQ(recorder.messages.size(), 2u) << c.type;
        for (const auto& message : recorder.messages)
            EXPECT_EQ(message.set_change_map().at(s->id()), c.expected) << c.type;
    }
}

TEST_F(SetTest, AnUnownedSetAnnouncesNothing)
{
    Set loose(&model.attribute_registry());
    mdl_test::ModelMessageRecorder recorder;
    ModelMessage message;
    loose.insert(GeoIdFromInteger(1), &message);
    loose.insert(GeoIdFromInteger(2), nullptr);
    EXPECT_TRUE(message.set_change_map().empty());
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(loose.size(), 2u);
    EXPECT_FALSE(loose.areAllMembersInModel());
    EXPECT_EQ(loose.type(), "Set");
    EXPECT_EQ(loose.key(), "Set");
    EXPECT_TRUE(loose.parentSetId().isNull());
    EXPECT_FALSE(loose.inTime());
    EXPECT_FALSE(loose.isSectionSet());
}

TEST_F(SetTest, AllMembersInModelNeedsEveryIdInTheGeoMap)
{
    auto s = set(Set::HORIZON_SET_TYPE);
    EXPECT_TRUE(s->areAllMembersInModel()) << "an empty owned set";
    auto a = cloud({{0, 0, 0}});
    ModelMessage message;
    s->insert(a->id(), &message);
    EXPECT_TRUE(s->areAllMembersInModel());
    s->insert(GeoIdFromInteger(9999), &message);
    EXPECT_FALSE(s->areAllMembersInModel());
    EXPECT_EQ(s->getGeos().size(), 1u) << "ids the model lacks are passed over";
    EXPECT_EQ(s->findMemberGeo(a->id()), a);
    EXPECT_FALSE(s->findMemberGeo(GeoIdFromInteger(9999)));
    auto other = cloud({{1, 1, 1}});
    EXPECT_FALSE(s->findMemberGeo(other->id())) << "held by the model but no member";
}

TEST_F(SetTest, TheBoxCacheHoldsUntilSwitchedOff)
{
    auto s = set(Set::HORIZON_SET_TYPE);
    EXPECT_TRUE(s->bounding_box().invalid()) << "no members: an empty box";
    auto a = cloud({{0, 0, 0}, {1, 2, 3}});
    auto b = cloud({{-5, 1, 1}});
    ModelMessage message;
    s->setMembers({a->id(), b->id()}, &message);
    EXPECT_EQ(s->bounding_box().min, Point3<double>(-5, 0, 0));
    EXPECT_EQ(s->bounding_box().max, Point3<double>(1, 2, 3));

    s->setUseCachedBoundingBox(true);
    EXPECT_TRUE(s->usingCachedBoundingBox());
    auto c = cloud({{100, 100, 100}});
    s->insert(c->id(), &message);
    EXPECT_EQ(s->bounding_box().max, Point3<double>(1, 2, 3)) << "the cached box is answered";

    // A second switch-on switches the cache off.
    s->setUseCachedBoundingBox(true);
    EXPECT_FALSE(s->usingCachedBoundingBox());
    EXPECT_EQ(s->bounding_box().max, Point3<double>(100, 100, 100));
}

TEST_F(SetTest, AverageHeightOfTheMemberShapes)
{
    auto s = set(Set::HORIZON_SET_TYPE);
    ModelMessage message;
    auto bare = std::make_shared<Geo>(nullptr, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    model.insert(bare);
    s->insert(bare->id(), &message);
    double z = 42.0;
    EXPECT_FALSE(s->averageZ(z));
    EXPECT_EQ(z, 42.0);
    s->insert(cloud({{0, 0, 10}})->id(), &message);
    s->insert(cloud({{0, 0, 20}, {0, 0, 40}})->id(), &message);
    ASSERT_TRUE(s->averageZ(z));
    EXPECT_DOUBLE_EQ(z, (10.0 + 30.0) / 2.0) << "the mean of the shapes' means";
}

TEST_F(SetTest, MemberArithmetic)
{
    CopyableSet s;
    s.setMembers(ids({1, 2, 3}), nullptr);
    EXPECT_EQ(s.differenceSet(ids({2, 9})), ids({1, 3}));
    EXPECT_EQ(s.intersectionSet(ids({2, 3, 9})), ids({2, 3}));
    bool changed = true;
    EXPECT_EQ(s.unionSet(ids({1, 2}), &changed), ids({1, 2, 3}));
    EXPECT_FALSE(changed);
    EXPECT_EQ(s.unionSet(ids({4}), &changed), ids({1, 2, 3, 4}));
    EXPECT_TRUE(changed);
    CopyableSet other;
    other.setMembers(ids({3, 4}), nullptr);
    EXPECT_EQ(s.unionSet(other), ids({1, 2, 3, 4}));
    EXPECT_EQ(s.intersectionSet(other), ids({3}));
    EXPECT_EQ(s.differenceSet(other), ids({1, 2}));
}

TEST_F(SetTest, CopiesTakeMembersAssignmentsTakeTheTreeToo)
{
    CopyableSet source;
    source.type(Set::FAULT_SET_TYPE);
    source.setMembers(ids({1, 2}), nullptr);
    source.addChildSet(GeoIdFromInteger(5));
    source.setParentSet(GeoIdFromInteger(6));
    source.setUseCachedBoundingBox(true);

    CopyableSet copy(source);
    EXPECT_EQ(copy.getMembers(), ids({1, 2}));
    EXPECT_EQ(copy.type(), Set::FAULT_SET_TYPE);
    EXPECT_TRUE(copy.parentSetId().isNull());
    EXPECT_TRUE(copy.childSetIds().empty());
    EXPECT_FALSE(copy.usingCachedBoundingBox());

    CopyableSet assigned;
    assigned = source;
    EXPECT_EQ(assigned.getMembers(), ids({1, 2}));
    EXPECT_EQ(assigned.parentSetId(), GeoIdFromInteger(6));
    EXPECT_EQ(assigned.childSetIds().size(), 1u);
    EXPECT_TRUE(assigned.usingCachedBoundingBox());
}

TEST(ModelBrowserData, IsValidOnlyWithAModel)
{
    Z4OAbstractModelBrowserData data;
    EXPECT_FALSE(data.valid());
    Model model;
    data.attach(&model);
    EXPECT_TRUE(data.valid());
    data.attach(nullptr);
    EXPECT_FALSE(data.valid());
    EXPECT_EQ(Z4OAbstractModelBrowserData::tr("Model"), "Model");
}
