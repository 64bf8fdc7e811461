#include "docview/Document.h"
#include "docview/SplitOperation.h"

#include "base/qt/product/rkProductInfo.h"
#include "housekeeping/AbstractDocumentHistory.h"
#include "housekeeping/CommandManager.h"
#include "housekeeping/DocumentManager.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/Model.h"
#include "model/inc/Selection.h"
#include "model/inc/Set.h"

#include <gtest/gtest.h>

#include <QVariant>

#include <algorithm>
#include <vector>

using namespace nquarex;
using namespace nquarex::docview;
using model::AttributeHandler;
using model::AttributeName;
using model::GeoId;
using P = model::Point3<double>;

namespace {

struct Protected : Document {
    static constexpr auto splitAfterLoad = &Protected::splitVertexCloudAfterLoad;
};

class SplitPointCloudTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rkBase::rkProductInfo::init("QuarexViewer");
        m_document = &dynamic_cast<Document&>(housekeeping::DocumentManager::instance().create_document());
    }
    void TearDown() override
    {
        auto& manager = housekeeping::DocumentManager::instance();
        for (const auto& id : manager.current_documents())
            manager.destroy_document(id, true, true, false, housekeeping::DocumentId::null());
    }

    model::Model& mdl() { return static_cast<model::Model&>(m_document->model()); }

    // A cloud of n vertices along x.
    std::shared_ptr<model::Geo> addCloud(const std::string& name, int n)
    {
        auto shape = std::make_shared<model::geo::geo_shapes::GeoVertexCloud>();
        for (int i = 0; i < n; ++i)
            shape->addVertex(P(i, 0, 0));
        auto geo = std::make_shared<model::Geo>(shape, std::make_shared<AttributeHandler>(&mdl().attribute_registry()));
        geo->setName(name);
        mdl().insert(geo);
        return geo;
    }
    // Values per vertex; an invalid QVariant leaves the vertex without one.
    static void setValues(model::Geo& geo, const std::string& name, const std::string& type, std::vector<QVariant> values)
    {
        auto column = geo.attributes()->create_vertex_attribute_container(name, type, QColor(), "");
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i].isValid())
                column->setValue(geo.vertexShape()->getVertexKeyFromIndex(i), values[i]);
    }
    // The clouds of the model other than those given, by name.
    std::vector<std::shared_ptr<model::Geo>> cloudsNamed(const std::string& name)
    {
        std::vector<std::shared_ptr<model::Geo>> found;
        for (const auto& [id, geo] : mdl())
            if (geo->isVertexCloud() && geo->name() == name)
                found.push_back(geo);
        return found;
    }
    std::uint64_t undoSteps() const { return m_document->document_history().undoSize(); }

    Document* m_document = nullptr;
};

std::vector<QString> keysOf(const SplitOperation::Grouping& grouping)
{
    std::vector<QString> keys(grouping.keyBegin(), grouping.keyEnd());
    std::sort(keys.begin(), keys.end());
    return keys;
}

} // namespace

TEST_F(SplitPointCloudTest, VerticesAreGroupedByTheTextOfTheirValues)
{
    auto cloud = addCloud("c", 5);
    setValues(*cloud, "zone_id", "Integer", {3, 10, 3, QVariant(), 10});
    setValues(*cloud, "ratio", "Real", {0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    setValues(*cloud, "rock", "Text", {QString("sand"), QString(""), QString("shale"), QVariant(), QString("sand")});
    setValues(*cloud, "nothing", "Integer", {});
    SplitOperation operation;

    const auto zones = operation.getSplitGeoByAttribute(cloud, "zone_id", false);
    EXPECT_EQ(keysOf(zones), (std::vector<QString>{"", "10", "3"}));
    EXPECT_EQ(zones.value("3"), (std::set<unsigned long long>{cloud->vertexShape()->getVertexKeyFromIndex(0),
                                    cloud->vertexShape()->getVertexKeyFromIndex(2)}));
    EXPECT_EQ(keysOf(operation.getSplitGeoByAttribute(cloud, "ratio", true)), std::vector<QString>{"0.1"});
    EXPECT_EQ(keysOf(operation.getSplitGeoByAttribute(cloud, "rock", false)),
        (std::vector<QString>{"", "sand", "shale"}));
    EXPECT_EQ(operation.getSplitGeoByAttribute(cloud, "rock", false).value("").size(), 2u);
    EXPECT_TRUE(operation.getSplitGeoByAttribute(cloud, "nothing", false).isEmpty());
    EXPECT_TRUE(operation.getSplitGeoByAttribute(cloud, "no_such_attribute", false).isEmpty());
    // One group does not split.
    EXPECT_NE(mdl().find(cloud->id()), mdl().end());

    auto shape = std::make_shared<model::geo::geo_shapes::GeoPolylineCollection>();
    shape->addVertex(P(0, 0, 0));
    shape->addVertex(P(1, 0, 0));
    auto line = std::make_shared<model::Geo>(shape, std::make_shared<AttributeHandler>(&mdl().attribute_registry()));
    mdl().insert(line);
    setValues(*line, "zone_id", "Integer", {1, 2});
    EXPECT_TRUE(operation.getSplitGeoByAttribute(line, "zone_id", true).isEmpty());
}

TEST_F(SplitPointCloudTest, ANumericSplitNamesTheCloudsByAttributeAndValueAndIsOneUndoStep)
{
    auto cloud = addCloud("Survey", 4);
    setValues(*cloud, "Zone", "Integer", {1, 2, 1, 2});
    setValues(*cloud, "depth", "Real", {10.0f, 20.0f, 30.0f, 40.0f});
    auto set = mdl().geosets().create("Picks", model::Set::HORIZON_SET_TYPE, GeoId::null());
    set->insert(cloud->id(), nullptr);
    const auto before = undoSteps();

    SplitOperation().getSplitGeoByAttribute(cloud, "Zone", true);
    EXPECT_EQ(mdl().find(cloud->id()), mdl().end());
    EXPECT_EQ(undoSteps(), before + 1);
    const auto one = cloudsNamed("Zone 1");
    const auto two = cloudsNamed("Zone 2");
    ASSERT_EQ(one.size(), 1u);
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(one.front()->vertexShape()->numberVertices(), 2u);
    EXPECT_TRUE(set->isMember(one.front()->id()));
    // The vertices keep their attributes.
    float depth = 0;
    ASSERT_TRUE(two.front()->attributes()->attribute(AttributeHandler::VERTEX_ATTACHMENT,
        two.front()->vertexShape()->getVertexKeyFromIndex(1), "depth", depth));
    EXPECT_FLOAT_EQ(depth, 40.0f);

    housekeeping::CommandManager::instance().undo(m_document->id());
    EXPECT_NE(mdl().find(cloud->id()), mdl().end());
    EXPECT_TRUE(cloudsNamed("Zone 1").empty());
}

TEST_F(SplitPointCloudTest, WithOtherCloudsInTheModelTheNamesStartWithTheSourceName)
{
    addCloud("other", 1);
    auto cloud = addCloud("Survey", 3);
    setValues(*cloud, "Zone", "Integer", {1, 2, QVariant()});
    SplitOperation().getSplitGeoByAttribute(cloud, "Zone", true);
    EXPECT_EQ(cloudsNamed("Survey Zone 1").size(), 1u);
    EXPECT_EQ(cloudsNamed("Survey Zone 2").size(), 1u);
    EXPECT_EQ(cloudsNamed("undefined value").size(), 1u);
}

TEST_F(SplitPointCloudTest, SelectedVerticesReplaceTheirCloudAndTheOthersAreAdded)
{
    auto cloud = addCloud("Survey", 10);
    auto whole = addCloud("Whole", 2);
    auto& selection = *mdl().selection();
    for (int i : {1, 4, 7})
        selection.select(cloud->id(), model::Selection::PART_VERTEX, cloud->vertexShape()->getVertexKeyFromIndex(i));
    for (int i : {0, 1})
        selection.select(whole->id(), model::Selection::PART_VERTEX, whole->vertexShape()->getVertexKeyFromIndex(i));
    const auto before = undoSteps();

    SplitOperation().splitVertexClouds();
    EXPECT_EQ(undoSteps(), before + 1);
    EXPECT_EQ(mdl().find(cloud->id()), mdl().end());
    EXPECT_NE(mdl().find(whole->id()), mdl().end());
    std::vector<std::uint64_t> sizes;
    for (const auto& piece : cloudsNamed("Survey"))
        sizes.push_back(piece->vertexShape()->numberVertices());
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (std::vector<std::uint64_t>{3, 7}));
    EXPECT_TRUE(selection.selectedPartsMap().empty());

    housekeeping::CommandManager::instance().undo(m_document->id());
    EXPECT_NE(mdl().find(cloud->id()), mdl().end());
    EXPECT_TRUE(cloudsNamed("Survey").size() == 1u);

    // Nothing split: no step.
    selection.select(whole->id(), model::Selection::PART_VERTEX, whole->vertexShape()->getVertexKeyFromIndex(0));
    selection.select(whole->id(), model::Selection::PART_VERTEX, whole->vertexShape()->getVertexKeyFromIndex(1));
    const auto after = undoSteps();
    SplitOperation().splitVertexClouds();
    EXPECT_EQ(undoSteps(), after);
}

TEST_F(SplitPointCloudTest, OlderCloudsNamingASplitAttributeAreSplitAfterAnImport)
{
    m_document->recordContext();
    mdl().attribute_registry().insert_property(AttributeName::SPLIT_CLOUD_ATTRIBUTE, "Text");
    auto cloud = addCloud("Old", 6);
    setValues(*cloud, "facies", "Integer", {1, 2, 3, 1, 2, 3});
    cloud->set_object_attribute(AttributeName::SPLIT_CLOUD_ATTRIBUTE, std::string("facies"));
    auto unsplit = addCloud("Kept", 2);
    unsplit->set_object_attribute(AttributeName::SPLIT_CLOUD_ATTRIBUTE, std::string(""));

    (m_document->*Protected::splitAfterLoad)({cloud->id(), unsplit->id()}, false);
    EXPECT_EQ(mdl().find(cloud->id()), mdl().end());
    int pieces = 0;
    for (const auto& [id, geo] : mdl()) {
        if (!geo->isVertexCloud() || geo == unsplit)
            continue;
        ++pieces;
        EXPECT_FALSE(geo->object_attribute_defined(AttributeName::SPLIT_CLOUD_ATTRIBUTE)) << geo->name();
    }
    EXPECT_EQ(pieces, 3);
    EXPECT_NE(mdl().find(unsplit->id()), mdl().end());
    EXPECT_FALSE(unsplit->object_attribute_defined(AttributeName::SPLIT_CLOUD_ATTRIBUTE));
}
