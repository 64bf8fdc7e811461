#include "model/inc/Model.h"
#include "model/connections/ConnectionManager.h"
#include "model/db/ModelDatabase.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"
#include "model/inc/Z4OAbstractModelBrowserData.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/ModelMessageRecorder.h"
#include "model/tests/ModelTestKinds.h"
#include "model/tests/ModelTestSupport.h"

#include "housekeeping/AbstractModelFactory.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using P = Point3<double>;

namespace {

class ModelTest : public ::testing::Test
{
protected:
    void SetUp() override { mdl_test::registerModelTestKinds(); }

    // A geo of the model's registry with a point cloud at the given points.
    std::shared_ptr<Geo> cloud(std::initializer_list<P> points = {}, GeoId id = GeoId::null())
    {
        auto shape = std::make_shared<GeoVertexCloud>();
        for (const P& p : points)
            shape->addVertex(p);
        auto geo
            = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
        geo->setId(id);
        return geo;
    }

    Model model;
};

std::shared_ptr<Geo> inserted(Model& model, std::shared_ptr<Geo> geo)
{
    EXPECT_TRUE(model.insert(geo).second);
    return geo;
}

} // namespace

TEST_F(ModelTest, ANewModelStartsEmptyWithItsDefaults)
{
    EXPECT_EQ(model.size(), 0u);
    EXPECT_TRUE(model.empty());
    EXPECT_EQ(model.defaultHorizonNames().size(), 50);
    EXPECT_EQ(model.defaultHorizonNames().front(), QStringLiteral("Horizon_01"));
    EXPECT_EQ(model.defaultHorizonNames().back(), QStringLiteral("Horizon_50"));
    EXPECT_TRUE(model.isDefaultHorizonName(std::string("horizon_07")));
    EXPECT_FALSE(model.isDefaultHorizonName(QStringLiteral("Horizon_7")));
    EXPECT_FALSE(model.isDefaultHorizonName(QStringLiteral("Horizon_51")));
    EXPECT_EQ(model.strainRadius(), 25.0);
    EXPECT_EQ(model.section_horizontal_grid_spacing(), 500.0);
    EXPECT_EQ(model.section_vertical_grid_spacing(), 500.0);
    EXPECT_EQ(model.map_horizontal_grid_spacing(), 500.0);
    EXPECT_EQ(model.map_vertical_grid_spacing(), 500.0);
    EXPECT_TRUE(model.allow_bbox_to_expand());
    EXPECT_TRUE(model.expand_bbox_to_rounded_extents());
    EXPECT_TRUE(model.bounding_box_requires_update());
    EXPECT_FALSE(model.getConnectionManager());
    EXPECT_FALSE(model.log());
    EXPECT_EQ(model.getDatabasePath(), QString());
    EXPECT_EQ(model.model_type(), "NQuarex");
    EXPECT_EQ(model.active_survey_coordinate_index(), -1);
    EXPECT_TRUE(model.selection());
    EXPECT_EQ(model.getOffset(), P(0, 0, 0));
}

TEST_F(ModelTest, CreatedModelsHaveRegistriesOfTheirOwn)
{
    auto shared = model.attribute_registry_ptr();
    Model sharing(shared);
    EXPECT_EQ(&sharing.attribute_registry(), &model.attribute_registry());
    std::unique_ptr<Model> made(sharing.create());
    EXPECT_NE(&made->attribute_registry(), &model.attribute_registry());
    EXPECT_EQ(made->model_type(), "NQuarex");

    auto byKey = nquarex::housekeeping::AbstractModelFactory::create("NQuarex");
    EXPECT_TRUE(std::dynamic_pointer_cast<Model>(byKey));
}

TEST_F(ModelTest, ContainersAloneLeaveTheModelEmpty)
{
    model.insert(std::make_shared<geo::StratColumnContainer>(&model.attribute_registry()));
    model.insert(std::make_shared<geo::PointSymbolAttributeContainer>(&model.attribute_registry()));
    EXPECT_TRUE(model.empty());
    EXPECT_EQ(model.size(), 2u);
    ASSERT_TRUE(model.getStratCol());
    ASSERT_TRUE(model.pointSymbols());
    inserted(model, cloud({P(0, 0, 0)}));
    EXPECT_FALSE(model.empty());
}

TEST_F(ModelTest, ClearAnnouncesEveryGeoOnceUnlessSilent)
{
    auto dips = std::make_shared<geo::OrientationSymbolsContainer>(&model.attribute_registry());
    model.insert(dips);
    auto a = inserted(model, cloud({P(0, 0, 0)}));
    auto b = inserted(model, cloud({P(1, 1, 1)}));
    model.selection()->select(a->id());
    model.geosets().create("Line", Set::SECTION_SET_TYPE, GeoId::null());
    ASSERT_EQ(model.topLevelSectionSets().size(), 1u);

    mdl_test::ModelMessageRecorder recorder;
    model.clear(true);
    ASSERT_EQ(recorder.messages.size(), 1u);
    const auto& changes = recorder.messages.front().geo_change_map();
    ASSERT_EQ(changes.size(), 3u);
    for (const auto& change : changes)
        EXPECT_EQ(change.second, ModelMessage::GeoErased);
    EXPECT_EQ(recorder.messages.front().document_id(), model.id());
    EXPECT_EQ(model.size(), 0u);
    EXPECT_TRUE(model.selection()->empty());
    EXPECT_TRUE(model.topLevelSectionSets().empty());
    EXPECT_TRUE(model.bounding_box_requires_update());
    // The sets and the container pointers stay.
    EXPECT_EQ(model.geosets().size(), 1u);
    EXPECT_EQ(model.dipSymbols(), dips);

    inserted(model, cloud({P(0, 0, 0)}));
    recorder.messages.clear();
    model.clear(false);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(model.size(), 0u);
    EXPECT_FALSE(model.bounding_box_requires_update());

    model.clear(true);
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ModelTest, StoreAndLogLifecycle)
{
    EXPECT_THROW(static_cast<const Model&>(model).modelDatabase(), nquarex::Exception);

    inserted(model, cloud());
    model.close();
    EXPECT_EQ(model.size(), 0u);

    model.setupDatabase(QString());
    ModelDatabase* store = &model.modelDatabase();
    EXPECT_EQ(model.getDatabasePath(), QString());
    model.setupDatabase(QString());
    EXPECT_EQ(&model.modelDatabase(), store);
    // Without an open project store there is no log.
    EXPECT_FALSE(model.log());
    EXPECT_FALSE(model.startLog());

    // The legacy database path needs the document the model belongs to.
    attr_test::OpenDocument document(model);
    model.setupDatabase(QStringLiteral("/projects/a.quarexd"));
    EXPECT_EQ(model.getDatabasePath(), QStringLiteral("/projects/a.quarexd/main.db3"));
    EXPECT_EQ(model.modelDatabase().owner(), &model);
    model.close();
    EXPECT_EQ(model.modelDatabase().owner(), nullptr);
}

TEST_F(ModelTest, DocumentBindingAndConnections)
{
    QString message;
    EXPECT_TRUE(model.okToClose(message));
    EXPECT_TRUE(model.okToSave(true, message));
    EXPECT_EQ(model.workingDirectory(), QString());
    {
        attr_test::OpenDocument document(model);
        ASSERT_TRUE(model.getConnectionManager());
        EXPECT_EQ(model.getConnectionManager()->document(), document.id());
        EXPECT_EQ(model.id(), document.id());
        EXPECT_EQ(model.workingDirectory(), QString());
        EXPECT_TRUE(model.okToClose(message));
    }
    EXPECT_THROW(Model::instance(nquarex::housekeeping::DocumentId::build(987654)), nquarex::Exception);
}

TEST_F(ModelTest, BrowserDataAttachesOnce)
{
    mdl_test::LogWatch log;
    Z4OAbstractModelBrowserData first;
    Z4OAbstractModelBrowserData second;
    first.attach(&model);
    EXPECT_EQ(model.modelData(), &first);
    model.setModelData(&second);
    EXPECT_TRUE(log.contains(": m_modelData == 0 || d == 0\n"));
    EXPECT_EQ(model.modelData(), &second);
    model.setModelData(nullptr);
    first.attach(nullptr);
    EXPECT_EQ(model.modelData(), nullptr);
}

TEST_F(ModelTest, InsertHandsOutIdentifiersFromOneUpwards)
{
    mdl_test::ModelMessageRecorder recorder;
    auto first = cloud();
    auto result = model.insert(first);
    EXPECT_TRUE(result.second);
    EXPECT_EQ(first->id().getId(), 1u);
    EXPECT_EQ(result.first->second, first);
    EXPECT_EQ(&first->owner(), &model);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].geo_change_map().at(first->id()), ModelMessage::GeoInserted);

    auto second = inserted(model, cloud());
    EXPECT_EQ(second->id().getId(), 2u);

    // A wanted identifier that is free is kept; fresh ones skip it later.
    auto seventh = inserted(model, cloud({}, GeoIdFromInteger(7)));
    EXPECT_EQ(seventh->id().getId(), 7u);
    for (std::uint64_t expected : {3u, 4u, 5u, 6u, 8u})
        EXPECT_EQ(model.createUniqueId().getId(), expected);

    // Geo and set identifiers share one space.
    auto set = model.geosets().create("Fault A", Set::FAULT_SET_TYPE, GeoId::null());
    auto clash = inserted(model, cloud({}, set->id()));
    EXPECT_NE(clash->id(), set->id());
    EXPECT_EQ(model.createUniqueId(set->id()), GeoIdFromInteger(clash->id().getId() + 1));
}

TEST_F(ModelTest, InsertWithKeepIdRefusesATakenIdentifier)
{
    auto geo = inserted(model, cloud());
    mdl_test::ModelMessageRecorder recorder;
    auto twin = cloud({}, geo->id());
    const auto result = model.insert(twin, nullptr, true);
    EXPECT_FALSE(result.second);
    EXPECT_EQ(result.first->second, geo);
    EXPECT_EQ(model.size(), 1u);
    EXPECT_FALSE(twin->isOwnerValid());
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(ModelTest, InsertIntoACallersMessage)
{
    mdl_test::ModelMessageRecorder recorder;
    ModelMessage message;
    auto a = cloud();
    auto b = cloud();
    model.insert(a, &message);
    model.insert(b, &message);
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_EQ(message.geo_change_map().size(), 2u);
}

TEST_F(ModelTest, InsertOfAnUnknownKindIsLoggedButDone)
{
    mdl_test::LogWatch log;
    auto geo = std::make_shared<Geo>(&model.attribute_registry());
    EXPECT_TRUE(model.insert(geo).second);
    EXPECT_EQ(log.count("ASSERT FAILED"), 1);
    EXPECT_TRUE(log.contains("p_geo->geoType() != Geo::eTypeUnknown"));
}

TEST_F(ModelTest, InsertNamesAndColoursGeosThatHaveNone)
{
    auto unnamed = inserted(model, cloud());
    EXPECT_EQ(unnamed->name(), "Geo_" + unnamed->id().getString());
    EXPECT_EQ(unnamed->color(), QColor(255, 255, 255));

    auto named = cloud();
    named->setName("Sandstone top");
    named->setColor(Qt::yellow);
    inserted(model, named);
    EXPECT_EQ(named->name(), "Sandstone top");
    EXPECT_EQ(named->color(), QColor(Qt::yellow));
}

TEST_F(ModelTest, InsertFilesGeosIntoTheirNamedSection)
{
    auto section = model.geosets().create("Line 7", Set::SECTION_SET_TYPE, GeoId::null());
    auto inLine = cloud();
    inLine->set_object_attribute(AttributeName::SECTION, std::string("Line 7"));
    inserted(model, inLine);
    EXPECT_TRUE(section->isMember(inLine->id()));
    EXPECT_FALSE(inLine->object_attribute_defined(AttributeName::SECTION));

    auto nowhere = cloud();
    nowhere->set_object_attribute(AttributeName::SECTION, std::string("Line 8"));
    inserted(model, nowhere);
    std::vector<GeoId> sets;
    EXPECT_FALSE(model.geosets().find(nowhere->id(), sets));
    EXPECT_FALSE(nowhere->object_attribute_defined(AttributeName::SECTION));
}

TEST_F(ModelTest, ALaterContainerTakesThePointerAndTheFirstStays)
{
    auto first = std::make_shared<geo::OrientationSymbolsContainer>(&model.attribute_registry());
    auto second = std::make_shared<geo::OrientationSymbolsContainer>(&model.attribute_registry());
    model.insert(first);
    model.insert(second);
    EXPECT_EQ(model.dipSymbols(), second);
    EXPECT_NE(model.find(first->id()), model.end());
}

TEST_F(ModelTest, TheBoxGrowsWithInsertedGeosUnlessFrozen)
{
    rkBase::ContourSettings settings;
    settings.increment(10);
    settings.top(100);
    model.contour_settings(settings);
    inserted(model, cloud({P(0, 0, 0), P(100, 200, 50)}));
    // The first geo with a box resets the box and the contour settings.
    EXPECT_FALSE(model.contour_settings().valid());
    EXPECT_TRUE(model.bounding_box_no_update().contains(P(100, 200, 50)));
    EXPECT_TRUE(model.bounding_box_no_update().contains(P(0, 0, 0)));

    Model frozen;
    frozen.set_allow_bbox_to_expand(false);
    const BoundingBox<double> before = frozen.bounding_box_no_update();
    for (int i = 0; i < 3; ++i) {
        auto geo = std::make_shared<Geo>(std::make_shared<GeoVertexCloud>(),
            std::make_shared<AttributeHandler>(&frozen.attribute_registry()));
        std::static_pointer_cast<GeoVertexCloud>(geo->shape())->addVertex(P(i, i, i));
        frozen.insert(geo);
    }
    EXPECT_EQ(frozen.bounding_box_no_update(), before);
}

TEST_F(ModelTest, EraseTakesTheGeoOutOfEverything)
{
    auto geo = inserted(model, cloud());
    const GeoId id = geo->id();
    auto fault = model.geosets().create("F1", Set::FAULT_SET_TYPE, GeoId::null());
    fault->insert(id, nullptr);
    model.selection()->select(id);
    std::weak_ptr<Geo> watch = geo;
    geo.reset();

    mdl_test::ModelMessageRecorder recorder;
    EXPECT_EQ(model.erase(id, nullptr), 1u);
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(fault->isMember(id));
    EXPECT_FALSE(model.selection()->selected(id));
    EXPECT_EQ(model.find(id), model.end());
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].geo_change_map().at(id), ModelMessage::GeoErased);
    EXPECT_EQ(recorder.messages[0].set_change_map().at(fault->id()), ModelMessage::SetChanged);

    EXPECT_EQ(model.erase(id, nullptr), 0u);
    EXPECT_EQ(recorder.messages.size(), 1u);

    // An erased geo keeps its owner and identifier and can come back.
    auto again = inserted(model, cloud());
    const GeoId againId = again->id();
    ModelMessage message;
    model.erase(model.find(againId), &message);
    EXPECT_EQ(message.geo_change_map().at(againId), ModelMessage::GeoErased);
    EXPECT_EQ(&again->owner(), &model);
    EXPECT_TRUE(model.insert(again).second);
    EXPECT_EQ(again->id(), againId);
}

TEST_F(ModelTest, EraseWaitsForTheGeosLock)
{
    auto geo = inserted(model, cloud());
    const GeoId id = geo->id();
    geo->m_lock.lockForRead();
    std::atomic<bool> done {false};
    std::thread eraser([&] {
        model.erase(id, nullptr);
        done = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(done);
    geo->m_lock.unlock();
    eraser.join();
    EXPECT_TRUE(done);
    EXPECT_EQ(model.find(id), model.end());
}

TEST_F(ModelTest, ReplaceSwapsOnlyCompatibleGeos)
{
    auto stored = inserted(model, cloud({P(1, 1, 1)}));
    const GeoId id = stored->id();

    std::shared_ptr<Geo> line = std::make_shared<Geo>(std::make_shared<GeoPolylineCollection>(),
        std::make_shared<AttributeHandler>(&model.attribute_registry()));
    EXPECT_EQ(model.replace(id, line, nullptr), model.end());
    EXPECT_EQ(model.find(id)->second, stored);

    std::shared_ptr<Geo> snapshot = cloud({P(2, 2, 2)});
    mdl_test::ModelMessageRecorder recorder;
    const auto it = model.replace(id, snapshot, nullptr);
    ASSERT_NE(it, model.end());
    EXPECT_EQ(snapshot, stored);
    EXPECT_EQ(it->second->id(), id);
    EXPECT_EQ(&it->second->owner(), &model);
    EXPECT_TRUE(recorder.messages.empty());

    std::shared_ptr<Geo> back = stored;
    ModelMessage message;
    EXPECT_NE(model.replace(id, back, &message), model.end());
    EXPECT_EQ(message.geo_change_map().at(id), ModelMessage::GeoModified);
    EXPECT_EQ(model.replace(GeoIdFromInteger(999), back, &message), model.end());
}

TEST_F(ModelTest, AReplacementThatCannotSwapKeepsItsOwnerAndId)
{
    auto stored = inserted(model, cloud({P(1, 1, 1)}));
    const GeoId id = stored->id();

    // An unowned replacement of another shape kind is refused untouched, so
    // it can still go into another model under its own id.
    std::shared_ptr<Geo> line = std::make_shared<Geo>(std::make_shared<GeoPolylineCollection>(),
        std::make_shared<AttributeHandler>(&model.attribute_registry()));
    line->setId(GeoIdFromInteger(77));
    EXPECT_EQ(model.replace(id, line, nullptr), model.end());
    EXPECT_FALSE(line->isOwnerValid());
    EXPECT_EQ(line->id(), GeoIdFromInteger(77));

    Model other;
    EXPECT_TRUE(other.insert(line, nullptr, true).second);
    EXPECT_EQ(line->id(), GeoIdFromInteger(77));
    EXPECT_EQ(&line->owner(), &other);

    // A geo owned by another model is refused too.
    std::shared_ptr<Geo> foreign = line;
    EXPECT_EQ(model.replace(id, foreign, nullptr), model.end());
    EXPECT_EQ(&foreign->owner(), &other);
    EXPECT_EQ(model.find(id)->second, stored);
}

TEST_F(ModelTest, ReplaceByIdentifiersRecordsTheSuccessor)
{
    auto old = inserted(model, cloud());
    auto successor = inserted(model, cloud());
    mdl_test::ModelMessageRecorder recorder;
    EXPECT_EQ(model.replace(old->id(), successor->id(), nullptr), 1u);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.messages[0].geo_replaced(old->id()));
    EXPECT_EQ(recorder.messages[0].geo_replaced_by(old->id()), QSet<GeoId> {successor->id()});
    EXPECT_EQ(model.find(old->id()), model.end());
    EXPECT_EQ(model.replace(old->id(), successor->id(), nullptr), 0u);
}

TEST_F(ModelTest, IdentifiersMoveOutOfRange)
{
    for (int i = 0; i < 10; ++i)
        model.createUniqueId();
    inserted(model, cloud({}, GeoIdFromInteger(40)));
    ASSERT_TRUE(model.geosets().create(GeoIdFromInteger(55), "Late", Set::FAULT_SET_TYPE));
    model.makeIdOutOfRange();
    EXPECT_EQ(model.createUniqueId().getId(), 57u);
}

TEST_F(ModelTest, UniqueGeoNamesAndNameLists)
{
    auto top = cloud();
    top->setName("Top");
    inserted(model, top);
    auto top2 = cloud();
    top2->setName("Top_2");
    inserted(model, top2);
    auto mesh = std::make_shared<Geo>(
        std::make_shared<GeoTriangleMesh>(), std::make_shared<AttributeHandler>(&model.attribute_registry()));
    mesh->setName("Base_9");
    inserted(model, mesh);

    std::string name = "Top";
    model.ensureUniqueGeoName(name, Geo::eTypeVertexCloud);
    EXPECT_EQ(name, "Top_3");
    name = "Top";
    model.ensureUniqueGeoName(name, Geo::eTypeMeshSurface);
    EXPECT_EQ(name, "Top");
    name = "Base_9";
    model.ensureUniqueGeoName(name, Geo::eTypeUnknown);
    EXPECT_EQ(name, "Base_9_2");

    QStringList names;
    int highest = 1;
    model.createNameList(names, highest, Geo::eTypeVertexCloud);
    EXPECT_EQ(names, QStringList({"Top", "Top_2"}));
    EXPECT_EQ(highest, 2);
    names.clear();
    model.createNameList(names, highest, Geo::eTypeUnknown);
    EXPECT_EQ(names.size(), 3);
    EXPECT_EQ(highest, 9);
}

TEST_F(ModelTest, UniqueSetNamesCountTheSetsOfTheType)
{
    QString name = QStringLiteral("Faults");
    EXPECT_FALSE(model.createUniqueSetName(name));
    EXPECT_EQ(name, QStringLiteral("Faults"));

    model.geosets().create("A", Set::FAULT_SET_TYPE, GeoId::null());
    model.geosets().create("B", Set::FAULT_SET_TYPE, GeoId::null());
    name = QStringLiteral("A");
    EXPECT_TRUE(model.createUniqueSetName(name));
    EXPECT_EQ(name, QStringLiteral("A_2"));
    model.geosets().create("A_2", Set::FAULT_SET_TYPE, GeoId::null());
    name = QStringLiteral("A");
    EXPECT_TRUE(model.createUniqueSetName(name));
    EXPECT_EQ(name, QStringLiteral("A_3"));
}

TEST_F(ModelTest, OffsetFollowsTheBox)
{
    inserted(model, cloud({P(1000, 2000, -300), P(5000, 6000, 100)}));
    mdl_test::ModelMessageRecorder recorder;
    EXPECT_TRUE(model.updateOffset());
    EXPECT_EQ(model.getOffset(), model.bounding_box().min);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_TRUE(recorder.messages[0].model_offset_updated());
    EXPECT_FALSE(model.updateOffset());
    EXPECT_EQ(recorder.messages.size(), 1u);
}

TEST_F(ModelTest, TheModelsOwnAttributes)
{
    EXPECT_EQ(model.attribute_size(), 0u);
    EXPECT_TRUE(model.set_attribute(AttributeName::NAME, std::string("Project")));
    std::string name;
    EXPECT_TRUE(model.attribute(AttributeName::NAME, name));
    EXPECT_EQ(name, "Project");
    const int index = model.property_to_index(AttributeName::NAME);
    EXPECT_EQ(model.index_to_property(index), AttributeName::NAME);
    EXPECT_TRUE(model.attribute_defined(index));
    EXPECT_TRUE(model.property_exists(AttributeName::NAME));
    EXPECT_TRUE(model.property_exists(index));
    EXPECT_EQ(model.attribute_size(), 1u);
    model.remove_attribute(AttributeName::NAME);
    EXPECT_FALSE(model.attribute_defined(AttributeName::NAME));
    EXPECT_FALSE(model.set_attribute(std::string("no such property"), 3));
    EXPECT_FALSE(model.property_exists(std::string("no such property")));
}

TEST_F(ModelTest, ClearingTheBoxLeavesTheUpdateMarkAlone)
{
    model.set_bounding_box(P(1, 2, 3), P(4, 5, 6), P(10, 10, 10));
    ASSERT_FALSE(model.bounding_box_requires_update());
    model.clear_bounding_box();
    EXPECT_FALSE(model.bounding_box_requires_update());
    EXPECT_EQ(model.bounding_box_no_update().min, BoundingBox<double>().min);
    EXPECT_EQ(model.bounding_box_no_update().max, BoundingBox<double>().max);

    model.bounding_box_invalid();
    model.clear_bounding_box();
    EXPECT_TRUE(model.bounding_box_requires_update());
}

TEST_F(ModelTest, AnEmptyModelHasTheDefaultExtent)
{
    const BoundingBox<double>& box = model.bounding_box();
    EXPECT_EQ(box.min, P(0, 0, -3000));
    EXPECT_EQ(box.max, P(5000, 5000, 0));
    EXPECT_FALSE(model.bounding_box_requires_update());
    EXPECT_FALSE(model.has_geo_with_valid_bb());
}
