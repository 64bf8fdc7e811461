#include "model/inc/Selection.h"

#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/SelectionItemList.h"
#include "model/inc/Set.h"
#include "model/tests/edit/EditTestSupport.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;

namespace {

class SelectionQueriesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* name : {"a", "b", "c"}) {
            auto geo = edit_test::cloudGeo(model(), name, 3);
            ASSERT_TRUE(model().insert(geo).second);
            ids.push_back(geo->id());
        }
    }
    GeoId addShaped(std::shared_ptr<AbstractGeoShape> shape)
    {
        auto geo = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model().attribute_registry()));
        EXPECT_TRUE(model().insert(geo).second);
        return geo->id();
    }
    Model& model() { return document.model(); }
    Selection& selection() { return *model().selection(); }
    static std::vector<std::pair<GeoId, int>> items(const SelectionItemList& list)
    {
        std::vector<std::pair<GeoId, int>> out;
        for (const SelectionItem& item : list)
            out.emplace_back(item.id, item.part);
        return out;
    }

    edit_test::ModelDocument document;
    std::vector<GeoId> ids;
};

} // namespace

TEST_F(SelectionQueriesTest, ItemListsComeInSelectionOrderAndAreCachedUntilAChange)
{
    selection().select(ids[1]);
    selection().select(ids[0]);
    selection().select(ids[2], Selection::PART_VERTEX, 4);
    EXPECT_EQ(items(selection().selection(1)),
        (std::vector<std::pair<GeoId, int>> {{ids[1], 1}, {ids[0], 1}}));
    EXPECT_EQ(items(selection().selection(3)),
        (std::vector<std::pair<GeoId, int>> {{ids[1], 1}, {ids[0], 1}, {ids[2], 2}}));
    const SelectionItemList* cached = &selection().selection(3);
    EXPECT_EQ(&selection().selection(3), cached);
    EXPECT_EQ(selection().first()->id(), ids[1]);

    selection().unselect(ids[1]);
    EXPECT_EQ(items(selection().selection(3)), (std::vector<std::pair<GeoId, int>> {{ids[0], 1}, {ids[2], 2}}));

    SelectionItemList list;
    list.setFromSelection(&model(), 1);
    EXPECT_EQ(items(list), (std::vector<std::pair<GeoId, int>> {{ids[0], 1}}));
    // No open document with that id: the list stays.
    list.setFromSelection(nquarex::housekeeping::DocumentId::build(987654));
    EXPECT_EQ(list.size(), 1);
    list.setFromSelection(document.id(), 2);
    EXPECT_EQ(items(list), (std::vector<std::pair<GeoId, int>> {{ids[2], 2}}));
    list.setFromSelection(static_cast<const Model*>(nullptr));
    EXPECT_TRUE(list.empty());
}

TEST_F(SelectionQueriesTest, EntriesWithoutKeysAreSelectedButEmpty)
{
    selection().replace_selection(ids[0], Selection::PART_VERTEX, {}, false, false);
    EXPECT_TRUE(selection().selected(ids[0], Selection::PART_VERTEX));
    EXPECT_TRUE(selection().empty(ids[0], Selection::PART_VERTEX));
    EXPECT_TRUE(selection().selected(Selection::PART_VERTEX));
    EXPECT_FALSE(selection().selected(Selection::PART_FACE));
    EXPECT_EQ(items(selection().selection(2)), (std::vector<std::pair<GeoId, int>> {{ids[0], 2}}));
    EXPECT_EQ(selection().firstGeoId(), ids[0]);
    EXPECT_EQ(selection().part_begin(ids[1], Selection::PART_FACE), selection().part_end(ids[1], Selection::PART_FACE));
}

TEST_F(SelectionQueriesTest, GeoIdsFallBackToTheMembersOfSelectedSets)
{
    auto set = model().geosets().create("S", "Horizon", GeoId::null());
    set->insert(ids[1], nullptr);
    set->insert(ids[2], nullptr);
    selection().select_set(set->id());
    EXPECT_EQ(selection().selectionGeosId(), (std::set<GeoId> {ids[1], ids[2]}));
    EXPECT_EQ(items(selection().selection(32)), (std::vector<std::pair<GeoId, int>> {{set->id(), 32}}));
    selection().select(ids[0]);
    EXPECT_EQ(selection().selectionGeosId(), (std::set<GeoId> {ids[0]}));
}

TEST_F(SelectionQueriesTest, KeysFiltersAndPickableTypes)
{
    const GeoId well = addShaped(std::make_shared<GeoWell>());
    const GeoId pin = addShaped(std::make_shared<GeoPin>());
    selection().select(Selection::IdList {ids[0], well, pin});
    const std::string cloudKey = model().findGeo(ids[0])->shape()->key();
    EXPECT_TRUE(selection().selected(cloudKey, false));
    EXPECT_TRUE(selection().selected(cloudKey, true));
    selection().replace_selection(Selection::IdList {ids[0], ids[1]});
    EXPECT_FALSE(selection().selected(cloudKey, true));
    EXPECT_FALSE(selection().selected("NoSuchKind", false));

    selection().select(Selection::IdList {well, pin});
    const auto idsOf = [](const std::vector<std::shared_ptr<Geo>>& geos) {
        std::vector<GeoId> out;
        for (const auto& geo : geos)
            out.push_back(geo->id());
        return out;
    };
    EXPECT_EQ(idsOf(selection().getFilteredSelection({Selection::EXCLUDE_FAULTS})),
        (std::vector<GeoId> {ids[0], ids[1]}));
    EXPECT_EQ(idsOf(selection().getFilteredSelection({Selection::EXCLUDE_PINS})),
        (std::vector<GeoId> {ids[0], ids[1], well}));
    EXPECT_EQ(idsOf(selection().getFilteredSelection({})).size(), 4u);

    const auto wellGeo = std::shared_ptr<const Geo>(model().findGeo(well));
    const auto pinGeo = std::shared_ptr<const Geo>(model().findGeo(pin));
    EXPECT_TRUE(selection().canObjectTypeBePicked(Selection::TYPE_WELL, wellGeo, false));
    EXPECT_FALSE(selection().canObjectTypeBePicked(Selection::TYPE_WELL, pinGeo, false));
    EXPECT_TRUE(selection().canObjectTypeBePicked(Selection::TYPE_PIN, pinGeo, false));
    EXPECT_TRUE(selection().canObjectTypeBePicked(Selection::TYPE_POINT_CLOUD, model().findGeo(ids[0]), false));
    EXPECT_FALSE(selection().canObjectTypeBePicked(4, wellGeo, false));
    EXPECT_FALSE(selection().canObjectTypeBePicked(19, wellGeo, false));
    EXPECT_TRUE(selection().canObjectTypeBePicked(19, nullptr, false));
    selection().setPartMode(true);
    EXPECT_TRUE(selection().canObjectTypeBePicked(Selection::TYPE_WELL, pinGeo, true));
    EXPECT_FALSE(selection().canObjectTypeBePicked(Selection::TYPE_WELL, pinGeo, false));
}

TEST_F(SelectionQueriesTest, FilterMenuEntriesAndIcons)
{
    const auto list = Selection::objectFilterList();
    ASSERT_EQ(list.size(), 12);
    EXPECT_EQ(list.front().first, "Select All");
    EXPECT_EQ(list.back().second, Selection::TYPE_TETRA_VOLUME);
    EXPECT_TRUE(Selection::getIconFromType(Selection::TYPE_CORNER_POINT_VOLUME).isNull());
    EXPECT_FALSE(Selection::getIconFromType(Selection::TYPE_WELL).isNull());
    EXPECT_FALSE(Selection::getIconFromType(Selection::TYPE_POINT_CLOUD).isNull());
}
