#include "model/inc/GeoSetHandler.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/GuideLineHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Section.h"
#include "model/inc/SegyCube.h"
#include "model/inc/Set.h"
#include "model/inc/Z4OAbstractModelBrowserData.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/ModelTestKinds.h"
#include "model/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace nquarex::model;
using SetPtr = std::shared_ptr<Set>;

namespace {

class SetStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { mdl_test::registerModelTestKinds(); }

    SetPtr section(const std::string& name, GeoId parent = GeoId::null())
    {
        return model.geosets().create(name, Set::SECTION_SET_TYPE, parent);
    }
    SetPtr set(const std::string& name, const std::string& type)
    {
        return model.geosets().create(name, type, GeoId::null());
    }
    std::shared_ptr<Section> looseSection(std::uint64_t id)
    {
        auto s = std::make_shared<Section>();
        s->setRegistry(&model.attribute_registry());
        s->setId(GeoIdFromInteger(id));
        return s;
    }
    std::shared_ptr<Geo> geo()
    {
        auto g = std::make_shared<Geo>(std::make_shared<geo::geo_shapes::GeoPolylineCollection>(),
            std::make_shared<AttributeHandler>(&model.attribute_registry()));
        model.insert(g);
        return g;
    }
    static int position(const SetPtr& s)
    {
        int value = -1;
        return s->getChildIndexOrder(value) ? value : -99;
    }
    std::vector<int> topPositions() const
    {
        std::vector<int> values;
        for (const auto& s : model.topLevelSectionSets())
            values.push_back(position(s));
        return values;
    }

    Model model;
};

// Remembers which child lists it was told about.
class BrowserData : public Z4OAbstractModelBrowserData
{
public:
    void handleSetChildrenChanged(const GeoId& id) override { changed.push_back(id); }
    std::vector<GeoId> changed;
};

} // namespace

TEST_F(SetStoreTest, UniqueNamesAvoidEveryNameAndHorizonNames)
{
    GeoSetHandler& sets = model.geosets();
    set("Fault", Set::FAULT_SET_TYPE);
    set("Fault_1", Set::FAULT_SET_TYPE);
    std::string name = "Fault";
    EXPECT_TRUE(sets.createUniqueName(Set::FAULT_SET_TYPE, name));
    EXPECT_EQ(name, "Fault_2");
    name = "Other";
    EXPECT_FALSE(sets.createUniqueName(Set::FAULT_SET_TYPE, name));
    EXPECT_EQ(name, "Other");

    // Horizon names are kept for horizon sets.
    name = "Horizon_03";
    EXPECT_TRUE(sets.createUniqueName(Set::FAULT_SET_TYPE, name));
    EXPECT_EQ(name, "Horizon_03_1");
    name = "Horizon_03";
    EXPECT_FALSE(sets.createUniqueName(Set::HORIZON_SET_TYPE, name));
    set("Horizon_03", Set::HORIZON_SET_TYPE);
    name = "Horizon_03";
    EXPECT_TRUE(sets.createUniqueName(Set::HORIZON_SET_TYPE, name));
    EXPECT_EQ(name, "Horizon_03_1");

    // So are the horizons of the stratigraphic column.
    auto column = std::make_shared<geo::StratColumnContainer>(&model.attribute_registry());
    column->addHorizon("Top Chalk");
    model.insert(column);
    name = "Top Chalk";
    EXPECT_TRUE(sets.createUniqueName(Set::SECTION_SET_TYPE, name));
    EXPECT_EQ(name, "Top Chalk_1");
    EXPECT_FALSE(sets.canCreate("Top Chalk", Set::FAULT_SET_TYPE));
    EXPECT_TRUE(sets.canCreate("Top Chalk", Set::HORIZON_SET_TYPE));
}

TEST_F(SetStoreTest, PermissionToCreate)
{
    GeoSetHandler& sets = model.geosets();
    set("F1", Set::FAULT_SET_TYPE);
    EXPECT_FALSE(sets.canCreate("F1", Set::HORIZON_SET_TYPE));
    EXPECT_FALSE(sets.canCreate("F1", Set::FAULT_SET_TYPE));
    EXPECT_TRUE(sets.existsOrCanCreate("F1", Set::FAULT_SET_TYPE));
    EXPECT_TRUE(sets.existsOrCanCreate("F1", Set::HORIZON_SET_TYPE));
    EXPECT_TRUE(sets.existsOrCanCreate("F1", Set::SECTION_SET_TYPE));
    EXPECT_FALSE(sets.existsOrCanCreate("Horizon_10", Set::FAULT_SET_TYPE));
    EXPECT_TRUE(sets.canCreate("New", Set::FAULT_SET_TYPE));
    EXPECT_TRUE(sets.exists("F1"));
    EXPECT_TRUE(sets.exists("F1", Set::FAULT_SET_TYPE));
    EXPECT_FALSE(sets.exists("F1", Set::HORIZON_SET_TYPE));
}

TEST_F(SetStoreTest, CreateStoresAndAnnouncesNewSets)
{
    mdl_test::ModelMessageRecorder recorder;
    auto fault = set("Fault", Set::FAULT_SET_TYPE);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->type(), Set::FAULT_SET_TYPE);
    EXPECT_EQ(fault->name(), "Fault");
    EXPECT_EQ(&fault->owner(), &model);
    EXPECT_EQ(model.geosets().find(fault->id()), fault);
    EXPECT_EQ(model.geosets().find(Set::FAULT_SET_TYPE, "Fault"), fault);
    EXPECT_EQ(model.geosets().findByName("Fault"), fault);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].set_change_map().at(fault->id()), ModelMessage::SetAdded);

    auto twin = set("Fault", Set::FAULT_SET_TYPE);
    EXPECT_EQ(twin->name(), "Fault_1");

    auto guide = set("Guides", Set::GUIDELINE_SET_TYPE);
    EXPECT_EQ(recorder.messages.back().set_change_map().at(guide->id()), ModelMessage::GuideLineSetAdded);
    EXPECT_TRUE(std::dynamic_pointer_cast<Section>(section("S1")));

    // Creation under an identifier refuses a taken one.
    EXPECT_FALSE(model.geosets().create(fault->id(), "Again", Set::FAULT_SET_TYPE));
    auto placed = model.geosets().create(GeoIdFromInteger(500), "Placed", Set::HORIZON_SET_TYPE);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->id().getId(), 500u);
    EXPECT_EQ(placed->name(), "Placed");
    EXPECT_EQ(placed->type(), Set::HORIZON_SET_TYPE);
    EXPECT_EQ(model.geosets().maxIdInUse().getId(), 500u);
}

TEST_F(SetStoreTest, AddedSetsKeepTheirNameOrAreRefused)
{
    set("Taken", Set::HORIZON_SET_TYPE);
    auto loose = std::make_shared<Set>(&model.attribute_registry());
    loose->setName("Taken");
    EXPECT_FALSE(model.geosets().addSet(loose, nullptr));
    EXPECT_TRUE(loose->id().isNull());

    auto fresh = std::make_shared<Set>(&model.attribute_registry());
    fresh->setName("Fresh");
    ModelMessage message;
    EXPECT_TRUE(model.geosets().addSet(fresh, &message));
    EXPECT_FALSE(fresh->id().isNull());
    EXPECT_EQ(message.set_change_map().at(fresh->id()), ModelMessage::SetAdded);
    EXPECT_TRUE(model.topLevelSectionSets().empty());

    auto cube = std::make_shared<SegyCube>();
    cube->setRegistry(&model.attribute_registry());
    cube->setName("Survey");
    mdl_test::ModelMessageRecorder recorder;
    EXPECT_TRUE(model.seismic_cubes().addSegyCube(cube, nullptr));
    EXPECT_EQ(cube->type(), "Segy File");
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].set_change_map().at(cube->id()), ModelMessage::CubeAdded);
    auto second = std::make_shared<SegyCube>();
    second->setRegistry(&model.attribute_registry());
    second->setName("Survey");
    EXPECT_TRUE(model.seismic_cubes().addSegyCube(second, nullptr));
    EXPECT_EQ(second->name(), "Survey_1");
}

TEST_F(SetStoreTest, ChildrenAndMissingParents)
{
    auto parent = section("Parent");
    auto child = section("Child", parent->id());
    EXPECT_EQ(child->parentSetId(), parent->id());
    EXPECT_EQ(parent->childSetIds(), std::vector<GeoId> {child->id()});
    EXPECT_EQ(parent->childSets(), std::vector<SetPtr> {child});
    EXPECT_EQ(child->parentSet(), parent);
    GeoId attribute;
    EXPECT_TRUE(child->getAttributeParentId(attribute));
    EXPECT_EQ(attribute, parent->id());
    EXPECT_EQ(model.topLevelSectionSets(), std::vector<SetPtr> {parent});

    mdl_test::ModelMessageRecorder recorder;
    auto orphan = section("Orphan", GeoIdFromInteger(4242));
    ASSERT_TRUE(orphan);
    EXPECT_TRUE(orphan->parentSetId().isNull());
    EXPECT_EQ(model.topLevelSectionSetIdx(orphan), -1);
    EXPECT_EQ(parent->childSetIds().size(), 1u);
    EXPECT_EQ(recorder.messages.back().set_change_map().at(orphan->id()), ModelMessage::SetAdded);
}

TEST_F(SetStoreTest, EraseTakesSectionsOutOfTheirLists)
{
    auto a = section("A");
    auto b = section("B");
    auto c = section("C");
    EXPECT_EQ(topPositions(), (std::vector<int> {0, 1, 2}));
    auto child1 = section("C1", c->id());
    auto child2 = section("C2", c->id());
    c->resetChildrensIndexAttributes();

    mdl_test::ModelMessageRecorder recorder;
    EXPECT_TRUE(model.geosets().erase(a->id(), nullptr));
    EXPECT_EQ(recorder.messages.back().set_change_map().at(a->id()), ModelMessage::SectionErased);
    EXPECT_EQ(model.topLevelSectionSets(), (std::vector<SetPtr> {b, c}));
    EXPECT_EQ(topPositions(), (std::vector<int> {0, 1}));
    EXPECT_EQ(position(a), -1);

    EXPECT_TRUE(model.geosets().erase(child1, nullptr));
    EXPECT_EQ(c->childSetIds(), std::vector<GeoId> {child2->id()});
    EXPECT_EQ(position(child2), 0);

    auto guide = set("G", Set::GUIDELINE_SET_TYPE);
    EXPECT_TRUE(model.geosets().erase(guide->id(), nullptr));
    EXPECT_EQ(recorder.messages.back().set_change_map().at(guide->id()), ModelMessage::GuideLineSetErased);
    auto plain = set("P", Set::USER_DEFINED_SET_TYPE);
    EXPECT_TRUE(model.geosets().erase(plain->id(), nullptr));
    EXPECT_EQ(recorder.messages.back().set_change_map().at(plain->id()), ModelMessage::SetErased);

    const std::size_t before = recorder.messages.size();
    EXPECT_FALSE(model.geosets().erase(GeoIdFromInteger(9999), nullptr));
    EXPECT_EQ(recorder.messages.size(), before);
}

TEST_F(SetStoreTest, EraseGeoEmptiesSurfaceSetsAway)
{
    auto line = geo();
    auto surface = set("Surface A", "Surface");
    auto fault = set("Fault A", Set::FAULT_SET_TYPE);
    surface->insert(line->id(), nullptr);
    fault->insert(line->id(), nullptr);
    auto other = geo();
    fault->insert(other->id(), nullptr);

    ModelMessage message;
    model.geosets().eraseGeo(line->id(), &message);
    EXPECT_FALSE(model.geosets().exists(surface->id()));
    EXPECT_EQ(message.set_change_map().at(surface->id()), ModelMessage::SetErased);
    EXPECT_FALSE(fault->isMember(line->id()));
    EXPECT_TRUE(fault->isMember(other->id()));
    EXPECT_EQ(message.set_change_map().at(fault->id()), ModelMessage::SetChanged);
}

TEST_F(SetStoreTest, LookUpsBySetsAndTypes)
{
    auto g1 = geo();
    auto g2 = geo();
    auto h = set("H", Set::HORIZON_SET_TYPE);
    auto f = set("F", Set::FAULT_SET_TYPE);
    h->insert(g1->id(), nullptr);
    f->insert(g1->id(), nullptr);
    f->insert(g2->id(), nullptr);
    GeoSetHandler& sets = model.geosets();

    std::vector<SetPtr> found;
    EXPECT_TRUE(sets.find(g1->id(), found));
    EXPECT_EQ(found, (std::vector<SetPtr> {h, f}));
    EXPECT_TRUE(sets.find(g1->id(), found, Set::HORIZON_SET_TYPE));
    EXPECT_EQ(found, std::vector<SetPtr> {f});
    std::vector<GeoId> ids;
    EXPECT_TRUE(sets.find(Set::FAULT_SET_TYPE, ids));
    EXPECT_EQ(ids, std::vector<GeoId> {f->id()});
    EXPECT_FALSE(sets.find(Set::SECTION_SET_TYPE, found));
    EXPECT_TRUE(found.empty());

    EXPECT_EQ(sets.commonSets(std::vector<GeoId> {g1->id(), g2->id()}), std::vector<SetPtr> {f});
    EXPECT_EQ(sets.commonSets(std::vector<GeoId> {g1->id()}), sets.commonSets(g1->id()));
    auto lone = geo();
    EXPECT_TRUE(sets.commonSets(std::vector<GeoId> {g2->id(), lone->id()}).empty());
    EXPECT_TRUE(sets.commonSets(std::vector<GeoId> {}).empty());

    QSet<QString> types;
    EXPECT_TRUE(sets.typeList(types));
    EXPECT_EQ(types, (QSet<QString> {"Horizon", "Fault"}));
    GeoSetHandler empty(&model);
    EXPECT_FALSE(empty.typeList(types));
    EXPECT_TRUE(types.isEmpty());
    EXPECT_TRUE(empty.maxIdInUse().isNull());
}

TEST_F(SetStoreTest, AStoreWithoutOwnerFindsNothingById)
{
    // A store whose sets are put in directly.
    struct OpenStore : GeoSetHandler
    {
        using GeoSetHandler::GeoSetHandler;
        void put(const SetPtr& s) { m_sets[s->id()] = s; }
    };
    mdl_test::LogWatch log;
    OpenStore orphan(nullptr);
    EXPECT_TRUE(log.contains(": m_owner\n"));
    auto s = set("S", Set::FAULT_SET_TYPE);
    orphan.put(s);
    EXPECT_TRUE(orphan.exists(s->id()));
    EXPECT_FALSE(orphan.find(s->id()));
    EXPECT_FALSE(orphan.findByName("S"));

    // A copy shares the sets and the owner.
    GeoSetHandler copy(model.geosets());
    EXPECT_EQ(copy.find(s->id()), s);
}

TEST_F(SetStoreTest, ParentAttributesAreWrittenFromTheTree)
{
    auto parent = section("P");
    auto child = section("C", parent->id());
    child->clearAttributeParentId();
    auto fault = set("F", Set::FAULT_SET_TYPE);
    fault->addChildSet(GeoIdFromInteger(777)); // not in the store: passed over
    model.geosets().setChildParentAttributes();
    GeoId value;
    EXPECT_TRUE(child->getAttributeParentId(value));
    EXPECT_EQ(value, parent->id());
    EXPECT_FALSE(parent->getAttributeParentId(value));
}

TEST_F(SetStoreTest, VerifyRepairsChildPositionsAndDuplicates)
{
    auto p1 = section("P1");
    auto p2 = section("P2");
    auto child = section("C", p1->id());
    child->setChildIndexOrder(5);
    p2->addChildSet(child->id());
    p2->addChildSet(GeoIdFromInteger(8888));

    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(model.geosets().verifySectionSetIds());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(position(child), 0);
    EXPECT_EQ(p1->childSetIds(), std::vector<GeoId> {child->id()});
    EXPECT_TRUE(p2->childSetIds().empty());
    EXPECT_NE(err.find("Child section Set has multiple parents " + child->id().getString() + "\n"),
        std::string::npos);
    EXPECT_NE(err.find("Non Existent Child section Set 8888\n"), std::string::npos);
}

TEST_F(SetStoreTest, VerifyRenumbersTheTopLevelInIdOrder)
{
    auto a = section("A");
    auto b = section("B");
    auto c = section("C");
    a->setChildIndexOrder(0);
    b->setChildIndexOrder(2);
    c->setChildIndexOrder(3);
    auto child = section("Child", a->id());
    child->setParentSet(GeoIdFromInteger(31337));
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(model.geosets().verifyTopLevelSectionSetIds());
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(position(a), 0);
    EXPECT_EQ(position(b), 1);
    EXPECT_EQ(position(c), 2);
    EXPECT_NE(err.find("Parent section does not exist, parent = 31337child = " + child->id().getString()),
        std::string::npos);
}

TEST_F(SetStoreTest, SetMembersAndChildListAttribute)
{
    auto s = set("S", Set::USER_DEFINED_SET_TYPE);
    ModelMessage message;
    EXPECT_TRUE(s->insert(GeoIdFromInteger(3), &message).second);
    EXPECT_TRUE(s->insert(GeoIdFromInteger(3), &message).second);
    EXPECT_EQ(s->size(), 1u);
    s->erase(GeoIdFromInteger(4), &message);
    EXPECT_EQ(message.set_change_map().at(s->id()), ModelMessage::SetChanged);

    auto p = section("P");
    for (auto id : {12, 15, 3})
        p->addChildSet(GeoIdFromInteger(id));
    p->setChildListAttribute();
    std::string text;
    EXPECT_TRUE(p->object_attribute(AttributeName::SECTION_SET_CHILD_LIST, text));
    EXPECT_EQ(text, "12,15,3");
    std::vector<int> ids;
    EXPECT_TRUE(p->getChildSectionsIds(ids));
    EXPECT_EQ(ids, (std::vector<int> {12, 15, 3}));
    p->set_object_attribute(AttributeName::SECTION_SET_CHILD_LIST, std::string("1,,2"));
    ids.clear();
    p->getChildSectionsIds(ids);
    EXPECT_EQ(ids, (std::vector<int> {1, 0, 2}));
    EXPECT_EQ(p->insertChildSet(GeoIdFromInteger(9), GeoIdFromInteger(99)), -1);
    for (auto id : {12, 15, 3})
        p->removeChildSet(GeoIdFromInteger(id));
    EXPECT_FALSE(p->object_attribute_defined(AttributeName::SECTION_SET_CHILD_LIST));
}

TEST_F(SetStoreTest, GuideLineFlagsAndActiveSet)
{
    GuideLineHandler& guides = model.guideLines();
    guides.setGuideLinesNeedRebuilding(true);
    EXPECT_FALSE(guides.guideLinesNeedRebuilding());
    EXPECT_FALSE(guides.singleGeoInActiveSet());
    EXPECT_FALSE(guides.multiGeosInActiveSet());

    auto active = guides.create("Guides", Set::GUIDELINE_SET_TYPE, GeoId::null());
    guides.setGuideLinesNeedRebuilding(true);
    EXPECT_TRUE(guides.guideLinesNeedRebuilding());
    guides.setRebuildingGuideLines(true);
    EXPECT_TRUE(guides.guideLinesNeedRebuilding());
    guides.setRebuildingGuideLines(false);
    EXPECT_FALSE(guides.rebuildingGuideLines());
    EXPECT_FALSE(guides.guideLinesNeedRebuilding());
    static_cast<const GuideLineHandler&>(guides).setGuideLinesNeedResizing(true);
    EXPECT_TRUE(guides.guideLinesNeedResizing());
    guides.setResizingGuideLines(false);
    EXPECT_FALSE(guides.guideLinesNeedResizing());

    auto line = geo();
    active->insert(line->id(), nullptr);
    EXPECT_TRUE(guides.singleGeoInActiveSet());
    EXPECT_FALSE(guides.multiGeosInActiveSet());
    active->insert(geo()->id(), nullptr);
    EXPECT_TRUE(guides.multiGeosInActiveSet());
    EXPECT_EQ(guides.findGuideLine(line->id(), QStringLiteral("Guides")), line);
    EXPECT_FALSE(guides.findGuideLine(GeoIdFromInteger(12345), QStringLiteral("Guides")));
    EXPECT_FALSE(guides.findGuideLine(line->id(), QStringLiteral("Other")));

    // Model changes mark the guide lines for rebuilding while there are any.
    model.erase(line->id(), nullptr);
    EXPECT_TRUE(guides.guideLinesNeedRebuilding());
}

TEST_F(SetStoreTest, TopLevelInsertionsKeepPositions)
{
    auto a = section("A");
    auto b = section("B");
    auto c = section("C");
    // Sections of the model's registry under identifiers of their own.
    auto loose = looseSection(101);
    model.insertTopLevelSectionSet(loose, a);
    EXPECT_EQ(model.topLevelSectionSets(), (std::vector<SetPtr> {a, loose, b, c}));
    EXPECT_EQ(topPositions(), (std::vector<int> {0, 1, 2, 3}));

    EXPECT_TRUE(model.removeTopLevelSectionSet(loose));
    auto second = looseSection(102);
    model.insertTopLevelSectionSet(second, 1);
    EXPECT_EQ(model.topLevelSectionSets(), (std::vector<SetPtr> {a, second, b, c}));
    EXPECT_EQ(topPositions(), (std::vector<int> {0, 1, 2, 3}));
    EXPECT_TRUE(model.removeTopLevelSectionSet(second));
    model.resetTopLevelSectionSetsIndexAttribute();

    auto appended = looseSection(103);
    model.insertTopLevelSectionSet(appended, -1);
    EXPECT_EQ(model.topLevelSectionSetIdx(appended), 3);
    EXPECT_EQ(position(appended), 3);

    // An unknown set to follow inserts nothing but renumbers.
    auto stray = looseSection(104);
    auto outsider = looseSection(105);
    b->setChildIndexOrder(9);
    model.insertTopLevelSectionSet(stray, outsider);
    EXPECT_EQ(model.topLevelSectionSetIdx(stray), -1);
    EXPECT_EQ(topPositions(), (std::vector<int> {0, 1, 2, 3}));

    // Sets that are no section sets are ignored.
    auto plain = std::make_shared<Set>();
    model.addTopLevelSectionSet(plain);
    EXPECT_EQ(model.topLevelSectionSetIdx(plain), -1);
    EXPECT_FALSE(model.removeTopLevelSectionSet(plain));
    EXPECT_THROW(model.topLevelSectionSet(4), std::out_of_range);
    EXPECT_THROW(model.topLevelSectionSet(-1), std::out_of_range);
    EXPECT_EQ(model.topLevelSectionSet(2), c);
    EXPECT_EQ(model.topLevelSectionSet(3), appended);
}

TEST_F(SetStoreTest, TopLevelRemovalSwapAndSort)
{
    auto a = section("A");
    auto b = section("B");
    auto c = section("C");
    EXPECT_TRUE(model.removeTopLevelSectionSet(b));
    EXPECT_EQ(topPositions(), (std::vector<int> {0, 2}));
    EXPECT_EQ(position(b), -1);
    model.resetTopLevelSectionSetsIndexAttribute();
    EXPECT_EQ(topPositions(), (std::vector<int> {0, 1}));
    model.addTopLevelSectionSet(b);
    EXPECT_EQ(topPositions(), (std::vector<int> {0, 1, 2}));

    EXPECT_TRUE(model.swapTopLevelSectionSets(a, b));
    EXPECT_EQ(model.topLevelSectionSets(), (std::vector<SetPtr> {b, c, a}));
    EXPECT_EQ(topPositions(), (std::vector<int> {0, 1, 2}));
    EXPECT_FALSE(model.swapTopLevelSectionSets(a, std::make_shared<Section>()));
    EXPECT_FALSE(model.swapTopLevelSectionSets(a, std::make_shared<Set>()));

    b->setChildIndexOrder(2);
    c->setChildIndexOrder(0);
    a->setChildIndexOrder(1);
    EXPECT_TRUE(model.sortTopLevelSectionSetsByAttribute());
    EXPECT_EQ(model.topLevelSectionSets(), (std::vector<SetPtr> {c, a, b}));

    Model single;
    single.geosets().create("Only", Set::SECTION_SET_TYPE, GeoId::null());
    EXPECT_FALSE(single.sortTopLevelSectionSetsByAttribute());
}

TEST_F(SetStoreTest, TopLevelListRebuildsFromTheStore)
{
    auto a = section("A");
    auto b = section("B");
    section("Child", a->id());
    EXPECT_FALSE(model.resetTopLevelSectionSets());
    a->setChildIndexOrder(5);
    EXPECT_TRUE(model.resetTopLevelSectionSets());
    EXPECT_EQ(model.topLevelSectionSets(), (std::vector<SetPtr> {b, a}));
    EXPECT_EQ(model.numberOfSectionSets(), 3);
    EXPECT_EQ(model.numberOfFaultSets(), 0);
    EXPECT_EQ(Model().numberOfSectionSets(), 0);
}

TEST_F(SetStoreTest, ParentLinksFromAttributesAndOlderChildLists)
{
    mdl_test::LogWatch log;
    auto p = section("P");
    auto q = section("Q");
    model.setParentSet(q->id(), GeoIdFromInteger(5555));
    EXPECT_TRUE(log.contains("utilities::valid_pointer(parentSet)"));
    model.setParentSet(q->id(), p->id());
    EXPECT_EQ(q->parentSetId(), p->id());
    EXPECT_EQ(p->childSetIds(), std::vector<GeoId> {q->id()});

    // After loading, "$parentGeoId" decides and then goes.
    auto r = section("R");
    r->set_object_attribute(AttributeName::PARENT_GEO_ID, p->id());
    model.resetSectionSetUsingAttributeParentIds();
    EXPECT_EQ(r->parentSetId(), p->id());
    EXPECT_EQ(p->childSetIds(), (std::vector<GeoId> {q->id(), r->id()}));
    GeoId value;
    EXPECT_FALSE(r->getAttributeParentId(value));

    model.setSectionSetParentIdAttributes();
    EXPECT_TRUE(q->getAttributeParentId(value));
    EXPECT_EQ(value, p->id());

    // The older child list moves a top-level set under its parent.
    BrowserData browser;
    browser.attach(&model);
    auto t = section("T");
    auto u = section("U");
    t->addChildSet(GeoIdFromInteger(0));
    t->set_object_attribute(AttributeName::SECTION_SET_CHILD_LIST, u->id().getString());
    model.updateSectionSetsChildren();
    EXPECT_EQ(u->parentSetId(), t->id());
    EXPECT_EQ(model.topLevelSectionSetIdx(u), -1);
    EXPECT_EQ(position(u), 1);
    EXPECT_EQ(browser.changed, (std::vector<GeoId> {GeoId::null(), t->id()}));
    browser.attach(nullptr);
}

TEST_F(SetStoreTest, WhichSetsHoldAGeo)
{
    auto line = geo();
    std::string name = "stale";
    EXPECT_FALSE(model.checkGeoInLineSet(line->id(), name));
    EXPECT_EQ(name, "");
    auto first = set("First", Set::USER_DEFINED_SET_TYPE);
    auto fault = set("Fault", Set::FAULT_SET_TYPE);
    first->insert(line->id(), nullptr);
    fault->insert(line->id(), nullptr);
    EXPECT_TRUE(model.checkGeoInLineSet(line->id(), name));
    EXPECT_EQ(name, "First");
    EXPECT_TRUE(model.checkGeoInFaultSet(line->id(), name));
    EXPECT_EQ(name, "Fault");
    EXPECT_FALSE(model.checkGeoInHorizonSet(line->id(), name));
    std::shared_ptr<Section> sectionSet = std::make_shared<Section>();
    EXPECT_FALSE(model.checkGeoInSectionSet(line->id(), sectionSet));
    EXPECT_FALSE(sectionSet);
    auto s = section("S");
    s->insert(line->id(), nullptr);
    EXPECT_TRUE(model.checkGeoInSectionSet(line->id(), sectionSet));
    EXPECT_EQ(sectionSet, s);
}

TEST_F(SetStoreTest, SurfaceNamesSplitFromGeoNames)
{
    auto a = geo();
    a->setName("Top:Fault");
    set("Top", Set::HORIZON_SET_TYPE);
    model.buildSurfaceSet(a, nullptr);
    EXPECT_EQ(a->surfaceName(), "Top");
    EXPECT_EQ(a->name(), "Fault");

    auto b = geo();
    b->setName("Base:Fault");
    model.buildSurfaceSet(b, nullptr);
    EXPECT_EQ(b->surfaceName(), "Base");
    EXPECT_EQ(b->name(), "Base:Fault");

    auto c = geo();
    c->setName("A:B:D");
    model.buildSurfaceSet(c, nullptr);
    EXPECT_EQ(c->surfaceName(), "A");
    EXPECT_EQ(c->name(), "D");

    auto d = geo();
    d->setName("Plain");
    model.buildSurfaceSet(d, nullptr);
    EXPECT_EQ(d->surfaceName(), "");
    EXPECT_EQ(d->name(), "Plain");
}
