#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/RockPropertiesContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/PointDataTypes.h"
#include "model/tests/ModelTestKinds.h"

#include "base/qt/matrixdata/ContourSettings.h"

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::geo;
using namespace nquarex::model::geo::geo_shapes;
using P = Point3<double>;

namespace {

class ModelSymbolsTest : public ::testing::Test
{
protected:
    void SetUp() override { mdl_test::registerModelTestKinds(); }

    std::shared_ptr<OrientationSymbolsContainer> dipContainer()
    {
        return std::make_shared<OrientationSymbolsContainer>(&model.attribute_registry());
    }

    // A vertex cloud of the data type whose vertices carry the style keys
    // (no style column at all when styles is empty).
    std::shared_ptr<Geo> cloudWithStyles(const QString& dataType, std::initializer_list<int> styles)
    {
        auto shape = std::make_shared<GeoVertexCloud>();
        auto geo = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
        geo->set_object_attribute(AttributeName::DATA_TYPE, dataType);
        std::shared_ptr<AttributeContainer> column;
        if (styles.size() != 0) {
            column = geo->attributes()->create_vertex_attribute_container(
                AttributeName::DIP_DATA_SYMBOL_STYLE, "Integer", QColor(), std::string());
        }
        double x = 0;
        for (const int style : styles) {
            const auto key = shape->addVertex(P(x++, 0, 0));
            column->setValue(key, QVariant(style));
        }
        EXPECT_TRUE(model.insert(geo).second);
        return geo;
    }

    static std::vector<int> stylesOf(const Geo& geo)
    {
        std::vector<int> result;
        const auto column = geo.attributes()->get_vertex_attribute_container(AttributeName::DIP_DATA_SYMBOL_STYLE);
        const auto shape = geo.vertexShape();
        for (std::uint64_t i = 0; i < shape->numberVertices(); ++i)
            result.push_back(column->value(shape->getVertexKeyFromIndex(i)).toInt());
        return result;
    }

    Model model;
};

} // namespace

TEST_F(ModelSymbolsTest, ResetDropsOnlyTheLatestContainersAndLeavesTheColumn)
{
    auto first = dipContainer();
    auto second = dipContainer();
    auto column = std::make_shared<StratColumnContainer>(&model.attribute_registry());
    auto rocks = std::make_shared<RockPropertiesContainer>(&model.attribute_registry());
    column->setRockProperties(rocks);
    auto points = std::make_shared<PointSymbolAttributeContainer>(&model.attribute_registry());
    for (const std::shared_ptr<Geo>& geo : std::vector<std::shared_ptr<Geo>> {first, second, column, rocks, points})
        ASSERT_TRUE(model.insert(geo).second);
    EXPECT_EQ(model.dipSymbols(), second);

    model.resetSymbolContainers();
    EXPECT_EQ(model.dipSymbols(), nullptr);
    EXPECT_EQ(model.pointSymbols(), nullptr);
    EXPECT_NE(model.find(first->id()), model.end());
    EXPECT_EQ(model.find(second->id()), model.end());
    EXPECT_EQ(model.find(points->id()), model.end());
    EXPECT_EQ(model.getStratCol(), column);
    EXPECT_EQ(model.size(), 3u);

    model.clearStratColumn();
    EXPECT_EQ(model.getStratCol(), nullptr);
    EXPECT_EQ(model.find(column->id()), model.end());
    EXPECT_EQ(model.find(rocks->id()), model.end());
    EXPECT_EQ(model.size(), 1u);
}

TEST_F(ModelSymbolsTest, OnlyUnknownSymbolTypesNeedAMerge)
{
    auto own = dipContainer();
    model.insert(own);
    own->addNewDefaultRow("Bedding", 1, 2, 3, 1.0, 8, 50.0, Qt::red, true);

    EXPECT_FALSE(model.containerNeedsMerged(nullptr, DIP_DATA_TYPE));
    auto incoming = dipContainer();
    incoming->addNewDefaultRow("Bedding", 4, 5, 6, 3.0, 9, 70.0, Qt::blue, true);
    EXPECT_FALSE(model.containerNeedsMerged(incoming, DIP_DATA_TYPE));
    incoming->addNewDefaultRow("Cleavage", 1, 1, 1, 1.0, 8, 50.0, Qt::green, true);
    EXPECT_TRUE(model.containerNeedsMerged(incoming, DIP_DATA_TYPE));
}

TEST_F(ModelSymbolsTest, MergeMapsEveryIncomingRowToTheModelsRowOfItsType)
{
    auto own = dipContainer();
    model.insert(own);
    const auto ownBedding = own->addNewDefaultRow("Bedding", 1, 2, 3, 1.0, 8, 50.0, Qt::red, true);
    const auto ownJoint = own->addNewDefaultRow("Joint", 1, 2, 3, 1.0, 8, 50.0, Qt::red, true);

    // The pasted data numbers its rows its own way: Joint is 1, Bedding 2,
    // Cleavage (new to the model) 3.
    auto incoming = dipContainer();
    const auto inJoint = incoming->addNewDefaultRow("Joint", 1, 2, 3, 1.0, 8, 50.0, Qt::red, true);
    const auto inBedding = incoming->addNewDefaultRow("Bedding", 1, 2, 3, 1.0, 8, 50.0, Qt::red, true);
    const auto inCleavage = incoming->addNewDefaultRow("Cleavage", 7, 8, 9, 2.0, 12, 60.0, Qt::green, true);
    auto pasted = cloudWithStyles(DIP_DATA_TYPE, {int(inJoint), int(inBedding), int(inCleavage), 99});
    auto other = cloudWithStyles(FAULT_STRUCTURE_DATA_TYPE, {int(inJoint)});
    auto bare = cloudWithStyles(DIP_DATA_TYPE, {});

    QStringList styles, colours;
    model.mergeSymbolContainer(incoming, DIP_DATA_TYPE, {pasted->id(), other->id(), bare->id()}, styles, colours);
    EXPECT_TRUE(styles.isEmpty());
    EXPECT_TRUE(colours.isEmpty());
    ASSERT_EQ(own->size(), 3);
    const auto ownCleavage = own->getKey("Cleavage");
    ASSERT_NE(ownCleavage, NULL_KEY);
    EXPECT_EQ(own->style3D(ownCleavage), 9);
    EXPECT_EQ(own->styleMap(ownCleavage), 7);

    // Known and added types alike now name the model's rows; a value of no
    // incoming row stays.
    EXPECT_EQ(stylesOf(*pasted),
        (std::vector<int> {int(ownJoint), int(ownBedding), int(ownCleavage), 99}));
    // Other data types are not touched; a cloud without the column gets an
    // empty one.
    EXPECT_EQ(stylesOf(*other), std::vector<int> {int(inJoint)});
    ASSERT_TRUE(bare->attributes()->vertex_attribute_container_exists(AttributeName::DIP_DATA_SYMBOL_STYLE));
    EXPECT_TRUE(bare->attributes()->get_vertex_attribute_container(AttributeName::DIP_DATA_SYMBOL_STYLE)->empty());
}

TEST_F(ModelSymbolsTest, DifferencesOfKnownTypesAreListedNotApplied)
{
    auto own = std::make_shared<FaultSymbolsAttributeContainer>(&model.attribute_registry());
    model.insert(own);
    own->addNewDefaultRow("Normal", 1, 2, 1.0, 8, 50.0, Qt::red, true);
    own->addNewDefaultRow("Reverse", 1, 2, 1.0, 8, 50.0, Qt::red, true);

    auto incoming = std::make_shared<FaultSymbolsAttributeContainer>(&model.attribute_registry());
    incoming->addNewDefaultRow("Normal", 1, 2, 1.0, 8, 50.0, Qt::blue, true);
    incoming->addNewDefaultRow("Reverse", 1, 2, 1.5, 8, 50.0, Qt::red, true);
    QStringList styles, colours;
    model.mergeSymbolContainer(incoming, FAULT_STRUCTURE_DATA_TYPE, {}, styles, colours);
    EXPECT_EQ(styles, QStringList {"Reverse"});
    EXPECT_EQ(colours, QStringList {"Normal"});
    QColor colour;
    QString type;
    own->name(own->getKey("Normal"), type, colour);
    EXPECT_EQ(colour, QColor(Qt::red));
    EXPECT_EQ(own->size(), 2);
}

TEST_F(ModelSymbolsTest, ColourMapsAreKeptOncePerColourRange)
{
    auto map = std::make_shared<nquarex::utilities::Colormap>();
    map->insert(0.0, Qt::blue);
    map->insert(1.0, Qt::red);
    model.addModelColorMap(map);
    model.addModelColorMap(map);
    EXPECT_EQ(model.modelColorMaps().size(), 1u);
    auto other = std::make_shared<nquarex::utilities::Colormap>();
    other->insert(0.0, Qt::green);
    other->insert(1.0, Qt::red);
    model.addModelColorMap(other);
    EXPECT_EQ(model.modelColorMaps().size(), 2u);
    model.addModelColorMap(nullptr);
    EXPECT_EQ(model.modelColorMaps().size(), 2u);
}

TEST_F(ModelSymbolsTest, ContourSettingsGoToTheFirstSurfaceOnly)
{
    const auto grid = [this] {
        auto geo = std::make_shared<Geo>(
            std::make_shared<GeoGrid>(), std::make_shared<AttributeHandler>(&model.attribute_registry()));
        EXPECT_TRUE(model.insert(geo).second);
        return geo;
    };
    auto first = grid();
    auto second = grid();
    const rkBase::ContourSettings before = second->contourSettings();
    rkBase::ContourSettings settings;
    settings.model_default(false);
    settings.labelsOption(rkBase::ContourSettings::AllLineLabels);
    model.contour_settings(settings);
    EXPECT_EQ(model.contour_settings().labelsOption(), rkBase::ContourSettings::AllLineLabels);
    EXPECT_EQ(first->contourSettings().labelsOption(), rkBase::ContourSettings::AllLineLabels);
    EXPECT_EQ(second->contourSettings().labelsOption(), before.labelsOption());
}
