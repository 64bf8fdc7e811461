#include "model/inc/Selection.h"

#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/Geo.h"
#include "model/inc/SelectionItemList.h"
#include "model/inc/SelectionMessage.h"
#include "model/tests/SelectionRecorder.h"
#include "model/tests/edit/EditTestSupport.h"

#include <QObject>

#include <gtest/gtest.h>

using namespace nquarex::model;
using nquarex::model::geo::geo_shapes::GeoWell;

namespace {

class WellProjectionSyncTest : public ::testing::Test
{
protected:
    GeoId addWell(const std::string& name, const GeoId& parent = GeoId::null())
    {
        auto geo = std::make_shared<Geo>(
            std::make_shared<GeoWell>(), std::make_shared<AttributeHandler>(&model().attribute_registry()));
        geo->setName(name);
        EXPECT_TRUE(model().insert(geo).second);
        if (parent != GeoId::null())
            link(geo->id(), parent);
        return geo->id();
    }
    void link(const GeoId& child, const GeoId& parent)
    {
        ASSERT_TRUE(model().findGeo(child)->set_object_attribute(AttributeName::ORIGINAL_WELL_ID, parent));
    }
    Model& model() { return document.model(); }
    Selection& selection() { return *model().selection(); }
    QSet<std::uint64_t> vertices(const GeoId& id)
    {
        const auto it = selection().selectedPartsMap().find({id, Selection::PART_VERTEX});
        return it == selection().selectedPartsMap().end() ? QSet<std::uint64_t>() : it->second;
    }
    bool hasVertexEntry(const GeoId& id)
    {
        return selection().selectedPartsMap().count({id, Selection::PART_VERTEX}) != 0;
    }
    static std::set<std::uint64_t> recorded(
        const SelectionPartMessage& message, const GeoId& id, SelectionPartMessage::SelectionType type)
    {
        const auto it = message.selected_vertices_map().find({id, type});
        return it == message.selected_vertices_map().end() ? std::set<std::uint64_t>() : it->second;
    }

    edit_test::ModelDocument document;
};

} // namespace

TEST_F(WellProjectionSyncTest, AVertexPickedOnAProjectionIsPickedOnTheWholeFamily)
{
    const GeoId well = addWell("W");
    const GeoId first = addWell("P1", well);
    const GeoId second = addWell("P2", well);
    const GeoId other = addWell("alone");
    mdl_test::SelectionRecorder recorder;
    selection().select(first, Selection::PART_VERTEX, 7);
    for (const GeoId& id : {well, first, second})
        EXPECT_EQ(vertices(id), (QSet<std::uint64_t> {7})) << id;
    EXPECT_FALSE(hasVertexEntry(other));
    ASSERT_EQ(recorder.parts.size(), 1u);
    for (const GeoId& id : {well, first, second})
        EXPECT_EQ(recorded(recorder.parts[0], id, SelectionPartMessage::Selected), (std::set<std::uint64_t> {7}));

    // Taking it off one member takes it off all, and leaves no entries.
    selection().unselect(second, Selection::PART_VERTEX, 7);
    for (const GeoId& id : {well, first, second})
        EXPECT_FALSE(hasVertexEntry(id)) << id;
}

TEST_F(WellProjectionSyncTest, AWellWithoutRelativesAndFacesPassUnchanged)
{
    const GeoId alone = addWell("alone");
    const GeoId well = addWell("W");
    addWell("P", well);
    mdl_test::SelectionRecorder recorder;
    selection().select(alone, Selection::PART_VERTEX, 3);
    selection().select(well, Selection::PART_FACE, 4);
    EXPECT_EQ(selection().selectedPartsMap().size(), 2u);
    ASSERT_EQ(recorder.parts.size(), 2u);
    EXPECT_EQ(recorder.parts[0].selected_vertices_map().size(), 1u);
    EXPECT_EQ(recorder.parts[1].selected_faces_map().size(), 1u);
}

TEST_F(WellProjectionSyncTest, SelectedWinsOverUnselectedWithinOneMessage)
{
    const GeoId well = addWell("W");
    const GeoId first = addWell("P1", well);
    const GeoId second = addWell("P2", well);
    selection().select(second, Selection::PART_VERTEX, 5);
    // Replacing the part selection with k on P1 reports the old k of the
    // other members as unselected and the new one as selected.
    SelectionItem item(model().findGeo(first));
    item.part = Selection::PART_VERTEX;
    item.keys = {5};
    SelectionItemList list;
    list.append(item);
    mdl_test::SelectionRecorder recorder;
    selection().select(list, true);
    ASSERT_EQ(recorder.parts.size(), 1u);
    for (const GeoId& id : {well, first, second}) {
        EXPECT_EQ(vertices(id), (QSet<std::uint64_t> {5})) << id;
        EXPECT_EQ(recorded(recorder.parts[0], id, SelectionPartMessage::Selected), (std::set<std::uint64_t> {5}));
        EXPECT_TRUE(recorded(recorder.parts[0], id, SelectionPartMessage::Unselected).empty()) << id;
    }
}

TEST_F(WellProjectionSyncTest, CyclicParentLinksEndTheWalk)
{
    // Links as an imported file may carry them: a loop of two and a well
    // that names itself.
    const GeoId a = addWell("A");
    const GeoId b = addWell("B", a);
    link(a, b);
    const GeoId self = addWell("S");
    link(self, self);
    const GeoId c = addWell("C", b);

    selection().select(a, Selection::PART_VERTEX, 1);
    for (const GeoId& id : {a, b, c})
        EXPECT_EQ(vertices(id), (QSet<std::uint64_t> {1})) << id;
    selection().select(self, Selection::PART_VERTEX, 2);
    EXPECT_EQ(vertices(self), (QSet<std::uint64_t> {2}));
    EXPECT_EQ(vertices(a), (QSet<std::uint64_t> {1}));
}

namespace {

// Reads the part items while the geo message of a change is delivered,
// before the part message of the same change goes out.
class EarlyReader : public QObject
{
    Q_OBJECT

public:
    explicit EarlyReader(Selection& selection)
        : m_selection(selection)
    {
        SelectionMessage::subscribe(this, Qt::DirectConnection);
    }
    ~EarlyReader() override { SelectionMessage::unsubscribe(this); }

public slots:
    void handle_message(model::SelectionMessage&)
    {
        (void)m_selection.selection(Selection::PART_VERTEX);
        ++reads;
    }

public:
    int reads = 0;

private:
    Selection& m_selection;
};

} // namespace

TEST_F(WellProjectionSyncTest, ItemListsReadDuringTheChangeShowTheWholeFamily)
{
    const GeoId well = addWell("W");
    const GeoId child = addWell("P", well);
    selection().select(well);
    EarlyReader reader(selection());
    SelectionItem item(model().findGeo(child));
    item.part = Selection::PART_VERTEX;
    item.keys = {9};
    SelectionItemList list;
    list.append(item);
    selection().select(list, true);
    EXPECT_EQ(reader.reads, 1);
    std::set<GeoId> withVertices;
    for (const SelectionItem& entry : selection().selection(Selection::PART_VERTEX))
        withVertices.insert(entry.id);
    EXPECT_EQ(withVertices, (std::set<GeoId> {well, child}));
}

#include "WellProjectionSyncTest.moc"
