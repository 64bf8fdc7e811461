// The pointer read-out on mesh and grid surfaces, with the product's own
// registrations and units.
#include "base/qt/units/UnitManager.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/RockPropertiesContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeSet.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/utilities/GeoShapeUtilities.h"
#include "utilities/ColormapKey.h"

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using nquarex::utilities::ColormapKey;
using P = Point3<double>;

namespace {

class ReadOut : public ::testing::Test
{
protected:
    template<class Shape>
    std::shared_ptr<Geo> inserted(std::shared_ptr<Shape> shape)
    {
        auto geo = std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
        EXPECT_TRUE(model.insert(geo).second);
        return geo;
    }

    // One triangle rising from z = 0 at x = 0 to z = 30 at x = 30.
    std::shared_ptr<Geo> ramp()
    {
        auto mesh = std::make_shared<GeoTriangleMesh>();
        mesh->addVertex(1, P(0, 0, 0));
        mesh->addVertex(2, P(30, 0, 30));
        mesh->addVertex(3, P(0, 30, 0));
        mesh->addTriangle(1, 2, 3);
        return inserted(mesh);
    }

    Model model;
    // An id naming no attribute: the built-in elevation map.
    const ColormapKey elevation {-1, 0};
};

TEST_F(ReadOut, ElevationOnAMeshIsInterpolatedWithTheElevationUnit)
{
    const auto geo = ramp();
    QString name;
    double value = -1;
    // The pointer lies on the surface, as a view's pick gives it.
    const QString text
        = GeoShapeUtilities::valuePointer(model, geo->id(), elevation, 0, P(10, 5, 10), name, value, QString());
    EXPECT_EQ(name, "elevation");
    EXPECT_NEAR(value, 10.0, 1e-9);
    const auto units = model.attribute_registry().getElevationUnitManager();
    ASSERT_TRUE(units);
    EXPECT_EQ(text,
        QString::number(10.0, 'f', units->precision()) + units->getUnitTag(units->displayUnit()));
    EXPECT_DOUBLE_EQ(GeoShapeUtilities::depthValue(model, geo->id(), elevation, 0, P(10, 5, 10)), value);
}

TEST_F(ReadOut, UnreadableCellsAndAttachmentsGiveNothing)
{
    const auto geo = ramp();
    struct Case
    {
        const char* what;
        ColormapKey key;
        std::uint64_t cell;
    };
    const Case cases[] = {
        {"no cell under the pointer", elevation, NULL_KEY},
        {"a cell beyond the triangles", elevation, 1},
        {"cell attachment", ColormapKey(-1, 3), 0},
        {"well-log attachment", ColormapKey(-1, 4), 0},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(GeoShapeUtilities::valuePointer(model, geo->id(), c.key, c.cell, P(10, 5, 0)).isEmpty())
            << c.what;
    EXPECT_TRUE(GeoShapeUtilities::valuePointer(model, GeoId(), elevation, 0, P(10, 5, 0)).isEmpty());
}

TEST_F(ReadOut, FaceValuesPrintWithTwoDecimalsAndAGivenTextStandsInForMaps)
{
    const auto geo = ramp();
    auto faces = geo->attributes()->create_attribute_container(
        AttributeHandler::FACE_ATTACHMENT, "Porosity", "Real", QColor(), std::string());
    ASSERT_TRUE(faces);
    const auto mesh = geo->typedShape<GeoTriangleMesh>();
    faces->setValue(quint64(mesh->getFaceKeyFromIndex(0)), 0.125);
    const int index = model.attribute_registry().property_index("Porosity");
    QString name;
    double value = 0;
    const QString text = GeoShapeUtilities::valuePointer(
        model, geo->id(), ColormapKey(index, 2), 0, P(1, 1, 0), name, value, QString());
    EXPECT_TRUE(text.startsWith(QStringLiteral("0.13")) || text.startsWith(QStringLiteral("0.12")))
        << text.toStdString();
    EXPECT_EQ(name, "Porosity");
    EXPECT_NEAR(value, 0.125, 1e-6);

    // No container behind the map: the caller's text is shown, no value read.
    value = -7;
    EXPECT_EQ(GeoShapeUtilities::valuePointer(
                  model, geo->id(), elevation, 0, P(1, 1, 0), name, value, QStringLiteral("given")),
        "given");
    EXPECT_EQ(value, -7);
}

TEST_F(ReadOut, AGridCellWithAMissingCornerGivesNothing)
{
    auto grid = std::make_shared<GeoGrid>(P(0, 0, 0), 10, 10, 2, 2, 0.0);
    grid->addVertex(0, 0, 0.0);
    grid->addVertex(1, 0, 10.0);
    grid->addVertex(0, 1, 20.0);
    const auto geo = inserted(grid);
    EXPECT_TRUE(GeoShapeUtilities::valuePointer(model, geo->id(), elevation, 0, P(5, 5, 0)).isEmpty());

    grid->addVertex(1, 1, 30.0);
    // Bilinear: z = x + 2y on this cell.
    EXPECT_NEAR(GeoShapeUtilities::depthValue(model, geo->id(), elevation, 0, P(5, 2, 0)), 9.0, 1e-9);
}

TEST_F(ReadOut, ARockPropertyIdReadsAsItsRockType)
{
    auto column = std::make_shared<geo::StratColumnContainer>(&model.attribute_registry());
    auto rocks = std::make_shared<geo::RockPropertiesContainer>(&model.attribute_registry());
    auto types = rocks->row_attributes()->container(AttributeName::ROCK_TYPE);
    ASSERT_TRUE(types);
    types->setValue(quint64(3), QStringLiteral("Sandstone"));
    column->setRockProperties(rocks);
    ASSERT_TRUE(model.insert(column).second);
    ASSERT_EQ(model.getStratCol(), column);

    const auto geo = ramp();
    auto ids = geo->attributes()->create_vertex_attribute_container(
        AttributeName::ROCK_PROPERTY_ID, "Real", QColor(), std::string());
    ASSERT_TRUE(ids);
    for (quint64 key : {1, 2, 3})
        ids->setValue(key, 3.0);
    const int index = model.attribute_registry().property_index(AttributeName::ROCK_PROPERTY_ID);
    // Equal ids at every corner read as that id, not the row below it.
    EXPECT_EQ(GeoShapeUtilities::valuePointer(model, geo->id(), ColormapKey(index, 0), 0, P(10, 5, 10)),
        "Sandstone(3)");
}

} // namespace
