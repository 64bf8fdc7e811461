#include "model/inc/Selection.h"

#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/inc/SelectionItemList.h"
#include "model/inc/Set.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/ModelTestKinds.h"
#include "model/tests/ModelTestSupport.h"
#include "model/tests/SelectionRecorder.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using nquarex::model::geo::geo_shapes::GeoVertexCloud;
using Sel = Selection;
using PM = SelectionPartMessage;

namespace {

GeoId gid(std::uint64_t value)
{
    return GeoId::build(value);
}

class SelectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mdl_test::registerModelTestKinds();
        for (int i = 0; i < 4; ++i) {
            auto shape = std::make_shared<GeoVertexCloud>();
            for (int k = 0; k < 3; ++k)
                shape->addVertex(Point3<double>(i, k, 0));
            auto geo = std::make_shared<Geo>(
                shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
            ASSERT_TRUE(model.insert(geo).second);
            ids.push_back(geo->id());
        }
        fault = model.geosets().create("F1", Set::FAULT_SET_TYPE, GeoId::null())->id();
        other = model.geosets().create("F2", Set::FAULT_SET_TYPE, GeoId::null())->id();
    }

    Selection& sel() { return *model.selection(); }
    GeoId absent() const { return gid(9999); }

    Model model;
    attr_test::OpenDocument document {model};
    std::vector<GeoId> ids;
    GeoId fault;
    GeoId other;
};

} // namespace

TEST(SelectionMessagesTest, RecordingRules)
{
    mdl_test::LogWatch log;
    SelectionMessage geos;
    geos.insert_geo_selection(gid(3), SelectionMessage::Selected);
    geos.insert_geo_selection(gid(3), SelectionMessage::Unselected);
    geos.insert_geo_selection(gid(1), SelectionMessage::Selected);
    EXPECT_EQ(log.count("inserted"), 1);
    EXPECT_EQ(geos.selected_geos_map().at(gid(3)), SelectionMessage::Selected);
    EXPECT_TRUE(geos.selectedGeos(SelectionMessage::Unselected).empty());
    EXPECT_EQ(geos.selectedGeos(SelectionMessage::Selected), (std::set<GeoId> {gid(1), gid(3)}));

    PM parts;
    parts.insert_face_selection(gid(2), QSet<std::uint64_t> {1, 2}, PM::Selected);
    parts.insert_face_selection(gid(2), std::set<std::uint64_t> {2, 3}, PM::Selected);
    parts.insert_face_selection(gid(2), 4, PM::Unselected);
    EXPECT_EQ(parts.selected_faces_map().at({gid(2), PM::Selected}), (std::set<std::uint64_t> {1, 2, 3}));
    EXPECT_EQ(parts.selected_faces_map().size(), 2u);
    parts.clear_vertex_selection(gid(2), PM::Selected);
    EXPECT_EQ(parts.selected_faces_map().size(), 2u);
    parts.insert_cell_selection(gid(5), QSet<std::uint64_t>(), PM::Selected);
    EXPECT_TRUE(parts.selected_cells_map().at({gid(5), PM::Selected}).empty());

    std::unique_ptr<SelectionModeMessage> mode(SelectionModeMessage::instance());
    EXPECT_EQ(mode->change(), SelectionModeMessage::ModeChangeNone);
    EXPECT_EQ(mode->document_id(), nquarex::housekeeping::DocumentId::null());

    log.mark();
    EXPECT_EQ(SelectionSetMessage().document_id(), nquarex::housekeeping::DocumentId::null());
    EXPECT_TRUE(log.contains("m_document_id_set"));
}

TEST_F(SelectionTest, WholeGeoOperationsAnnounceWhatChanged)
{
    mdl_test::SelectionRecorder rec;
    sel().select(ids[0]);
    sel().select(ids[0]);
    EXPECT_EQ(sel().selectedGeosMap().at(ids[0]), 1u);
    ASSERT_EQ(rec.geos.size(), 2u);
    EXPECT_EQ(rec.geos[0].document_id(), document.id());

    sel().select(ids[1]);
    sel().select(Selection::IdList {ids[2]});
    // The whole map is reported, not only the new geo.
    EXPECT_EQ(rec.geos.back().selectedGeos(SelectionMessage::Selected),
        (std::set<GeoId> {ids[0], ids[1], ids[2]}));

    sel().unselect(ids[3]);
    EXPECT_TRUE(rec.geos.back().selected_geos_map().empty());

    sel().toggle(ids[2]);
    EXPECT_EQ(rec.geos.back().selected_geos_map().at(ids[2]), SelectionMessage::Unselected);

    sel().invert();
    EXPECT_EQ(rec.geos.back().selectedGeos(SelectionMessage::Unselected), (std::set<GeoId> {ids[0], ids[1]}));
    EXPECT_EQ(rec.geos.back().selectedGeos(SelectionMessage::Selected), (std::set<GeoId> {ids[2], ids[3]}));
    EXPECT_EQ(sel().selectedGeosMap(), (Selection::OrderMap {{ids[2], 0}, {ids[3], 1}}));
}

TEST_F(SelectionTest, IdsTheModelDoesNotHoldAreNeverSelected)
{
    mdl_test::LogWatch log;
    mdl_test::SelectionRecorder rec;
    sel().select(absent());
    sel().toggle(absent());
    sel().select(Selection::IdList {absent(), ids[0]});
    sel().replace_selection(Selection::IdList {absent(), ids[1]});
    sel().select_set(absent());
    sel().replace_selection({ids[1]}, {absent(), fault}, {absent()});
    sel().select_cube(absent());
    EXPECT_EQ(sel().selectedGeosMap(), (Selection::OrderMap {{ids[1], 0}}));
    EXPECT_EQ(sel().selectedSetsMap(), (Selection::OrderMap {{fault, 1}}));
    EXPECT_TRUE(sel().selectedCubesMap().empty());
    EXPECT_TRUE(log.contains("m_p_owner->find(id) != m_p_owner->end()"));
    EXPECT_TRUE(log.contains("m_p_owner->geosets().find(id)"));
    EXPECT_TRUE(log.contains("m_p_owner->seismic_cubes().find(id)"));
    for (const auto& message : rec.geos)
        EXPECT_EQ(message.selected_geos_map().count(absent()), 0u);

    // A held cube is entered.
    auto cube = model.seismic_cubes().create("Cube", "User Defined Set", GeoId::null());
    sel().select_cube(cube->id());
    EXPECT_TRUE(sel().cube_selected(cube->id()));
}

TEST_F(SelectionTest, ReplacementReportsOnlyDifferencesAndDropsCubesSilently)
{
    auto cube = model.seismic_cubes().create("Cube", "User Defined Set", GeoId::null());
    sel().select_cube(cube->id());
    sel().replace_selection(Selection::IdList {ids[0], ids[1]});
    mdl_test::SelectionRecorder rec;

    sel().replace_selection(Selection::IdList {ids[0], ids[1]});
    EXPECT_TRUE(rec.kinds.empty());

    sel().replace_selection(Selection::IdList {ids[1], ids[0]});
    ASSERT_EQ(rec.kinds, "g");
    EXPECT_TRUE(rec.geos[0].selected_geos_map().empty());
    EXPECT_EQ(sel().selectedGeosMap().at(ids[1]), 0u);
    EXPECT_FALSE(sel().cube_selected(cube->id()));

    sel().replace_selection({ids[2]}, {fault}, {cube->id()});
    EXPECT_EQ(rec.kinds, "ggss");
    EXPECT_EQ(rec.sets[1].selected_sets_map().at(cube->id()), SelectionSetMessage::CubeSelected);

    // Clearing with only sets selected leaves them and says nothing.
    sel().clear_selection();
    EXPECT_EQ(rec.kinds, "ggssgs");
    rec.kinds.clear();
    sel().clear_selection();
    EXPECT_TRUE(rec.kinds.empty());
    EXPECT_TRUE(sel().set_selected(fault));
    sel().clear_cubes_selection();
    EXPECT_TRUE(rec.kinds.empty());
    sel().clearAll();
    EXPECT_EQ(rec.kinds, "s");
}

TEST_F(SelectionTest, PartSelectionsAndPartType)
{
    mdl_test::SelectionRecorder rec;
    for (std::uint64_t k : {5u, 6u, 7u})
        sel().select(ids[1], Sel::PART_FACE, k);
    sel().replace_selection(ids[0], Sel::PART_VERTEX, {1, NULL_KEY, 2}, true, false);
    const PM& replaced = rec.parts.back();
    EXPECT_EQ(replaced.selected_faces_map().at({ids[1], PM::Unselected}), (std::set<std::uint64_t> {5, 6, 7}));
    EXPECT_EQ(replaced.selected_vertices_map().at({ids[0], PM::Selected}), (std::set<std::uint64_t> {1, 2}));
    EXPECT_EQ(sel().selectedPartsMap().size(), 1u);
    EXPECT_EQ(sel().lastPartGeo(), ids[0]);

    sel().unselect(ids[0], Sel::PART_VERTEX, 1);
    sel().unselect(ids[0], Sel::PART_VERTEX, 2);
    EXPECT_TRUE(sel().selectedPartsMap().empty());

    // A caller's message collects the change and is not dispatched here.
    const std::size_t before = rec.parts.size();
    PM collected;
    sel().select(ids[2], Sel::PART_MARKER, 3, &collected);
    EXPECT_EQ(rec.parts.size(), before);
    EXPECT_EQ(collected.selected_markers_map().size(), 1u);

    rec.kinds.clear();
    sel().setPartType(Sel::PART_MARKER);
    EXPECT_EQ(sel().partType(), Sel::PART_MARKER);
    EXPECT_EQ(rec.kinds, "pm");
    EXPECT_EQ(rec.modes.back().change(), SelectionModeMessage::PartTypeVertex);
    EXPECT_TRUE(sel().selectedPartsMap().empty());

    mdl_test::LogWatch log;
    sel().setPartType(static_cast<Sel::Part>(4));
    EXPECT_EQ(sel().partType(), Sel::PART_MARKER);
    EXPECT_TRUE(log.contains("false"));

    sel().setPartMode(true);
    sel().setPartMode(true);
    EXPECT_EQ(rec.modes.back().change(), SelectionModeMessage::PartModeOn);
    EXPECT_EQ(rec.modes.size(), 2u);
}

TEST_F(SelectionTest, ItemListsReplaceGeosAndParts)
{
    sel().select(ids[0]);
    sel().select(ids[1], Sel::PART_FACE, 4);
    SelectionItemList list;
    SelectionItem vertices;
    vertices.id = ids[2];
    vertices.keys = {1, 2};
    list.append(vertices);
    mdl_test::SelectionRecorder rec;
    sel().select(list, true);
    EXPECT_EQ(rec.kinds, "gp");
    EXPECT_EQ(rec.geos[0].selectedGeos(SelectionMessage::Unselected), (std::set<GeoId> {ids[0]}));
    EXPECT_EQ(rec.parts[0].selected_faces_map().at({ids[1], PM::Unselected}), (std::set<std::uint64_t> {4}));
    EXPECT_TRUE(sel().empty());
    EXPECT_EQ(sel().selectedPartsMap().at({ids[2], Sel::PART_VERTEX}), (QSet<std::uint64_t> {1, 2}));

    SelectionItemList wholes(model.findGeo(ids[3]));
    sel().select(wholes, false);
    EXPECT_TRUE(sel().selected(ids[3]));
    EXPECT_EQ(sel().selectedPartsMap().size(), 1u);

    // A geo leaving the model leaves the selection without a message.
    rec.kinds.clear();
    model.erase(ids[2], nullptr);
    EXPECT_TRUE(sel().selectedPartsMap().empty());
    EXPECT_EQ(rec.kinds, "");
}

TEST_F(SelectionTest, ItemListQueries)
{
    SelectionItem dflt;
    dflt.id = ids[0];
    EXPECT_FALSE(dflt == ids[0]);

    SelectionItemList list;
    list.append(SelectionItem());
    list.addGeo(std::shared_ptr<Geo>());
    EXPECT_EQ(list.size(), 1);
    EXPECT_TRUE(list.containsGeoId(GeoId::null()));
    EXPECT_TRUE(list.geoIds(0).empty());

    SelectionItem whole(model.findGeo(ids[1]));
    whole.order = 5;
    SelectionItem faces;
    faces.id = ids[2];
    faces.part = Sel::PART_FACE;
    SelectionItem verts;
    verts.id = ids[3];
    verts.keys = {0, 1, 2, 3, 4};
    list.append(whole);
    list.append(faces);
    list.append(verts);
    EXPECT_EQ(list.geoIds(8), (std::set<GeoId> {ids[1]}));
    EXPECT_EQ(list.filter(3).size(), 1);
    EXPECT_EQ(list.filter(3).front().id, ids[3]);
    EXPECT_TRUE(list.filter(32).isEmpty());
    EXPECT_EQ(list.numberElements(&model, 2), 3u + 5u);
    EXPECT_EQ(list.numberElements(&model, 1), 1u);

    const std::vector<GeoId> sorted = list.sortedGeoIds(2);
    EXPECT_EQ(sorted, (std::vector<GeoId> {ids[3], ids[1]}));
    EXPECT_EQ(list.back().id, ids[1]);

    const BoundingBox<double> box = list.boundingBox(&model);
    EXPECT_DOUBLE_EQ(box.min.x(), 1.0);
    EXPECT_DOUBLE_EQ(box.max.x(), 3.0);

    auto f1 = model.geosets().find(fault);
    auto f2 = model.geosets().find(other);
    f1->insert(ids[1], nullptr);
    f2->insert(ids[1], nullptr);
    f2->insert(ids[3], nullptr);
    SelectionItemList pair;
    pair.addGeo(model.findGeo(ids[1]));
    pair.addGeo(model.findGeo(ids[3]));
    ASSERT_EQ(pair.commonSets(&model).size(), 1u);
    EXPECT_EQ(pair.commonSets(&model)[0], f2);
    EXPECT_TRUE(SelectionItemList(model.findGeo(ids[0])).commonSets(&model).empty());
}
