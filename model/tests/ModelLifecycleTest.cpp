// A model through a document's life: thousands of geos with clashing names
// filed into nested section sets, erased and replaced, renamed on paste,
// numbered out of range, cleared and closed.

#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/ModelTestKinds.h"

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using P = Point3<double>;

namespace {

// A multiple of 6, so that the sets and the erasures below come out even.
constexpr int kGeos = 2004;

class ModelLifecycleTest : public ::testing::Test
{
protected:
    void SetUp() override { mdl_test::registerModelTestKinds(); }

    std::shared_ptr<Geo> line(int i)
    {
        auto shape = std::make_shared<GeoPolylineCollection>();
        shape->addVertex(P(i, 0, -i));
        shape->addVertex(P(i, 100, -i));
        return std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    }

    Model model;
};

} // namespace

TEST_F(ModelLifecycleTest, ThousandsOfGeosThroughNestedSectionsEraseReplaceAndClear)
{
    // Three levels of section sets: a survey, its lines, their panels.
    auto survey = model.geosets().create("Survey", Set::SECTION_SET_TYPE, GeoId::null());
    auto lineA = model.geosets().create("Line A", Set::SECTION_SET_TYPE, survey->id());
    auto lineB = model.geosets().create("Line B", Set::SECTION_SET_TYPE, survey->id());
    auto panel = model.geosets().create("Panel", Set::SECTION_SET_TYPE, lineA->id());
    ASSERT_TRUE(survey && lineA && lineB && panel);
    EXPECT_EQ(model.topLevelSectionSets(), std::vector<std::shared_ptr<Set>> {survey});
    EXPECT_EQ(panel->parentSet(), lineA);
    EXPECT_EQ(lineA->parentSet(), survey);

    // Every geo is named "Horizon top" as a reader would name them; the
    // "Section" attribute files them, by name, into the sets.
    std::vector<std::shared_ptr<Geo>> geos;
    {
        mdl_test::ModelMessageRecorder recorder;
        ModelMessage message;
        for (int i = 0; i < kGeos; ++i) {
            auto geo = line(i);
            std::string name = "Horizon top";
            model.ensureUniqueGeoName(name, Geo::eTypePolyLine);
            geo->set_object_attribute(AttributeName::NAME, name);
            const char* section = i % 3 == 0 ? "Panel" : i % 3 == 1 ? "Line B" : "Nowhere";
            geo->set_object_attribute(AttributeName::SECTION, QString::fromLatin1(section));
            ASSERT_TRUE(model.insert(geo, &message).second);
            geos.push_back(geo);
        }
        // One message for the whole load, dispatched by its owner.
        EXPECT_TRUE(recorder.messages.empty());
        EXPECT_EQ(message.geo_change_map().size(), std::size_t(kGeos));
    }
    EXPECT_EQ(model.size(), std::uint64_t(kGeos));

    // Identifiers are unique and follow the sets' identifiers; names are unique.
    std::set<GeoId> ids;
    std::set<std::string> names;
    for (const auto& entry : model) {
        EXPECT_EQ(entry.first, entry.second->id());
        EXPECT_FALSE(entry.second->object_attribute_defined(AttributeName::SECTION));
        ids.insert(entry.first);
        names.insert(entry.second->name());
        EXPECT_FALSE(model.geosets().find(entry.first));
    }
    EXPECT_EQ(ids.size(), std::size_t(kGeos));
    // The identifier iterators walk the same ids in the same order.
    const std::vector<GeoId> walked(model.id_begin(), model.id_end());
    EXPECT_EQ(walked, std::vector<GeoId>(ids.begin(), ids.end()));
    const Model& constModel = model;
    EXPECT_EQ(*constModel.id_begin(), *ids.begin());
    EXPECT_EQ(*std::prev(constModel.id_end()), *ids.rbegin());
    EXPECT_EQ(names.size(), std::size_t(kGeos));
    EXPECT_EQ(names.count("Horizon top"), 1u);
    EXPECT_EQ(names.count("Horizon top_2"), 1u);
    EXPECT_EQ(names.count("Horizon top_" + std::to_string(kGeos)), 1u);
    EXPECT_EQ(panel->size(), std::size_t(kGeos / 3));
    EXPECT_EQ(lineB->size(), std::size_t(kGeos / 3));

    QStringList list;
    int highest = 0;
    model.createNameList(list, highest, Geo::eTypePolyLine);
    EXPECT_EQ(list.size(), kGeos);
    EXPECT_EQ(highest, kGeos);

    // The box covers every geo.
    const BoundingBox<double>& box = model.bounding_box();
    EXPECT_TRUE(box.contains(P(0, 0, 0)));
    EXPECT_TRUE(box.contains(P(kGeos - 1, 100, -(kGeos - 1))));

    // Erase every other geo of the panel: it leaves the map, the set and the
    // selection, and is announced once.
    model.selection()->select(geos[0]->id());
    {
        mdl_test::ModelMessageRecorder recorder;
        ModelMessage message;
        int erased = 0;
        for (int i = 0; i < kGeos; i += 6) {
            EXPECT_EQ(model.erase(geos[std::size_t(i)]->id(), &message), 1u);
            ++erased;
        }
        EXPECT_EQ(model.erase(geos[0]->id(), &message), 0u);
        EXPECT_EQ(model.size(), std::uint64_t(kGeos - erased));
        EXPECT_EQ(panel->size(), std::size_t(kGeos / 3 - erased));
        EXPECT_FALSE(panel->isMember(geos[0]->id()));
        EXPECT_FALSE(model.selection()->selected(geos[0]->id()));
        EXPECT_EQ(message.geo_change_map().at(geos[6]->id()), ModelMessage::GeoErased);
    }

    // An erased geo keeps its owner and id and gets the id back when it is
    // inserted again while the id is free.
    const GeoId firstId = geos[0]->id();
    EXPECT_EQ(&geos[0]->owner(), &model);
    ASSERT_TRUE(model.insert(geos[0]).second);
    EXPECT_EQ(geos[0]->id(), firstId);

    // Undo of an edit: a snapshot of the same kind swaps back in place.
    std::shared_ptr<Geo> snapshot(geos[1]->clone());
    const GeoId editedId = geos[1]->id();
    ModelMessage undo;
    const auto swapped = model.replace(editedId, snapshot, &undo);
    ASSERT_NE(swapped, model.end());
    EXPECT_EQ(snapshot, geos[1]);
    EXPECT_EQ(swapped->second->id(), editedId);
    EXPECT_EQ(undo.geo_change_map().at(editedId), ModelMessage::GeoModified);
    // A vertex cloud cannot stand in for a line.
    auto cloud = std::make_shared<Geo>(
        std::make_shared<GeoVertexCloud>(), std::make_shared<AttributeHandler>(&model.attribute_registry()));
    EXPECT_EQ(model.replace(editedId, cloud, &undo), model.end());
    EXPECT_FALSE(cloud->isOwnerValid());

    // A successor replaces a geo by identifier.
    auto successor = line(-1);
    ASSERT_TRUE(model.insert(successor).second);
    ModelMessage replacement;
    EXPECT_EQ(model.replace(geos[2]->id(), successor->id(), &replacement), 1u);
    EXPECT_EQ(replacement.geo_replaced_by(geos[2]->id()), QSet<GeoId> {successor->id()});

    // Duplicating a section moves the identifiers past everything in use.
    model.makeIdOutOfRange();
    const GeoId fresh = model.createUniqueId();
    EXPECT_GT(fresh.getId(), model.geosets().maxIdInUse().getId());
    EXPECT_GT(fresh.getId(), std::prev(model.end())->first.getId());

    // Closing the document: the map empties silently, the sets stay.
    const std::size_t sets = model.geosets().size();
    {
        mdl_test::ModelMessageRecorder recorder;
        model.close();
        EXPECT_TRUE(recorder.messages.empty());
    }
    EXPECT_EQ(model.size(), 0u);
    EXPECT_TRUE(model.empty());
    EXPECT_TRUE(model.topLevelSectionSets().empty());
    EXPECT_EQ(model.geosets().size(), sets);
    // The model stays usable.
    EXPECT_TRUE(model.insert(line(0)).second);
}
