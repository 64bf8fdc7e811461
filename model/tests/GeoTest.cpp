#include "model/inc/Geo.h"
#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/geo/geo_shapes/ConstructionGrid2D.h"
#include "model/geo/geo_shapes/GeoDFN.h"
#include "model/geo/geo_shapes/GeoGrid.h"
#include "model/geo/geo_shapes/GeoOSGEarthLayer.h"
#include "model/geo/geo_shapes/GeoPin.h"
#include "model/geo/geo_shapes/GeoPolygon.h"
#include "model/geo/geo_shapes/GeoPolylineCollection.h"
#include "model/geo/geo_shapes/GeoPost.h"
#include "model/geo/geo_shapes/GeoTetraVolume.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AbstractGeoShapeVisitor.h"
#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/ConstAbstractGeoShapeVisitor.h"
#include "model/inc/GeoVisitor.h"
#include "model/inc/Model.h"
#include "model/inc/PointDataTypes.h"
#include "model/inc/Section.h"
#include "model/tests/AttributeModelFixture.h"
#include "model/tests/ModelTestKinds.h"
#include "model/tests/ModelTestSupport.h"
#include "model/utilities/StrainHandler.h"
#include "platform/osgearth/GDALOptions.h"
#include "platform/osgearth/ImageLayer.h"

#include "base/qt/matrixdata/ContourSettings.h"
#include "base/qt/coordinates/RKCoordinateSystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace nquarex::model;
using namespace nquarex::model::geo::geo_shapes;
using P = Point3<double>;

namespace {

constexpr double kPi = 3.14159265358979323846;

class GeoTest : public ::testing::Test
{
protected:
    void SetUp() override { mdl_test::registerModelTestKinds(); }

    std::shared_ptr<Geo> makeGeo(std::shared_ptr<AbstractGeoShape> shape = nullptr)
    {
        return std::make_shared<Geo>(shape, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    }
    template<class Shape>
    std::shared_ptr<Shape> shapeWith(std::initializer_list<P> points)
    {
        auto shape = std::make_shared<Shape>();
        for (const P& p : points)
            shape->addVertex(p);
        return shape;
    }

    Model model;
};

// A visitor that records what reached it and answers as told.
class RecordingVisitor : public GeoVisitor,
                         public AbstractGeoShapeVisitor,
                         public ConstAbstractGeoShapeVisitor
{
public:
    bool visit(std::shared_ptr<AbstractGeoShape> shape, std::shared_ptr<Geo> geo) override
    {
        shapes.push_back(shape.get());
        lastGeo = geo.get();
        return shapeAnswer;
    }
    bool visit(std::shared_ptr<const AbstractGeoShape> shape, std::shared_ptr<const Geo>) override
    {
        shapes.push_back(shape.get());
        return shapeAnswer;
    }
    bool visit(const Geo&) override
    {
        ++geoVisits;
        return geoAnswer;
    }
    bool visit(Geo&) override
    {
        ++geoVisits;
        return geoAnswer;
    }
    bool sectionVisitor() const override { return section; }

    std::vector<const AbstractGeoShape*> shapes;
    const Geo* lastGeo = nullptr;
    int geoVisits = 0;
    bool shapeAnswer = true;
    bool geoAnswer = true;
    bool section = false;
};

// A set that answers as a section set without being a Section.
class SectionLikeSet : public Set
{
public:
    bool isSectionSet() const override { return true; }
};

// A geo subclass with a key of its own, as the geological entities have.
class KeyedGeo : public Geo
{
public:
    KeyedGeo(AttributeRegistry* registry, std::string key)
        : Geo(registry)
        , m_key(std::move(key))
    {
    }
    const std::string& key() const override { return m_key; }

private:
    std::string m_key;
};

// A geo whose protected assignment the tests can reach.
class AssignableGeo : public Geo
{
public:
    using Geo::Geo;
    using Geo::operator=;
};

} // namespace

TEST_F(GeoTest, ACreatedGeoHasNothingAndFallsBackEverywhere)
{
    Geo prototype(&model.attribute_registry(), Geo::eTypeWell);
    std::unique_ptr<Geo> geo(prototype.create());
    EXPECT_FALSE(geo->shape());
    EXPECT_EQ(geo->geoType(), Geo::eTypeUnknown);
    EXPECT_EQ(geo->geoTypeString(), "");
    EXPECT_EQ(geo->surfaceName(), "");
    EXPECT_TRUE(geo->empty());
    EXPECT_EQ(geo->centroid(), P(0, 0, 0));
    EXPECT_TRUE(geo->bounding_box().invalid());
    EXPECT_EQ(geo->transformable(), nquarex::housekeeping::AbstractModel::eNotTransformable);
    const rkBase::RKCoordinateSystem system;
    EXPECT_FALSE(geo->transformCoordSystem(system, system, model, nullptr));
    EXPECT_FALSE(geo->transform_changing_object_type(system, system));
    EXPECT_EQ(geo->key(), "Geo");
    EXPECT_EQ(geo->getDescriptiveString(), QStringLiteral("Geo"));

    RecordingVisitor visitor;
    visitor.geoAnswer = true;
    EXPECT_TRUE(geo->accept(visitor));
    EXPECT_EQ(visitor.geoVisits, 1);
}

TEST_F(GeoTest, TypeNameFollowsTheConstructedKind)
{
    EXPECT_EQ(Geo(nullptr, Geo::eTypeUnknown).geoTypeString(), "");
    EXPECT_EQ(Geo(nullptr, Geo::eTypeWell).geoTypeString(), "Well");
    EXPECT_EQ(Geo(nullptr, Geo::eTypeVerticalOrSegyImage).geoTypeString(), "");
    EXPECT_EQ(Geo(nullptr, Geo::eTypePin).geoTypeString(), "Pin2");
}

struct ShapeKindCase
{
    const char* name;
    std::function<std::shared_ptr<AbstractGeoShape>()> make;
    const char* typeName;
    Geo::GeoType type;
};

void PrintTo(const ShapeKindCase& c, std::ostream* out)
{
    *out << c.name;
}

class GeoShapeKinds : public GeoTest, public ::testing::WithParamInterface<ShapeKindCase>
{
};

TEST_P(GeoShapeKinds, SetShapeClassifiesTheGeo)
{
    const ShapeKindCase& c = GetParam();
    auto geo = makeGeo();
    geo->setShape(c.make());
    EXPECT_EQ(geo->geoTypeString(), c.typeName);
    EXPECT_EQ(geo->geoType(), c.type);
    // The constructor that takes a shape classifies the same way.
    EXPECT_EQ(makeGeo(c.make())->geoType(), c.type);
}

INSTANTIATE_TEST_SUITE_P(Geo, GeoShapeKinds,
    ::testing::Values(ShapeKindCase {"Polyline", [] { return std::make_shared<GeoPolylineCollection>(); },
                          "PolyLine", Geo::eTypePolyLine},
        ShapeKindCase {
            "Polygon", [] { return std::make_shared<GeoPolygon>(); }, "Polygon", Geo::eTypePolygon},
        ShapeKindCase {
            "Cloud", [] { return std::make_shared<GeoVertexCloud>(); }, "VertexCloud", Geo::eTypeVertexCloud},
        ShapeKindCase {"Fractures", [] { return std::make_shared<GeoDFN>(); }, "FourDQuarexFractureSet",
            Geo::eTypeFractureSet},
        ShapeKindCase {
            "Mesh", [] { return std::make_shared<GeoTriangleMesh>(); }, "MeshSurface", Geo::eTypeMeshSurface},
        ShapeKindCase {"Grid", [] { return std::make_shared<GeoGrid>(); }, "Grid2", Geo::eTypeGrid2},
        ShapeKindCase {
            "Tetra", [] { return std::make_shared<GeoTetraVolume>(); }, "TetraVolume", Geo::eTypeTetraVolume},
        ShapeKindCase {"Well", [] { return std::make_shared<GeoWell>(); }, "Well", Geo::eTypeWell},
        ShapeKindCase {"Pin", [] { return std::make_shared<GeoPin>(); }, "Pin2", Geo::eTypePin},
        ShapeKindCase {"Post", [] { return std::make_shared<GeoPost>(); }, "Post2", Geo::eTypePost},
        // Shapes that setShape does not classify leave the key as type name;
        // geoType() then finds the kind itself.
        ShapeKindCase {"ConstructionGrid", [] { return std::make_shared<ConstructionGrid2D>(); }, "Geo",
            Geo::eTypeConstructionGrid2D},
        ShapeKindCase {
            "MapLayer", [] { return std::make_shared<GeoOSGEarthLayer>(); }, "Geo", Geo::eTypeOSGEarthLayer}),
    [](const ::testing::TestParamInfo<ShapeKindCase>& info) { return std::string(info.param.name); });

TEST_F(GeoTest, AnEmptyShapeKeepsTheTypeAndNamesTheKey)
{
    Geo geo(&model.attribute_registry(), Geo::eTypeWell);
    geo.setShape(nullptr);
    EXPECT_EQ(geo.geoType(), Geo::eTypeWell);
    EXPECT_EQ(geo.geoTypeString(), "Geo");
}

TEST_F(GeoTest, ExactAndDerivedShapeQueries)
{
    auto polygon = makeGeo(std::make_shared<GeoPolygon>());
    EXPECT_TRUE(polygon->isPolygon());
    EXPECT_FALSE(polygon->isPolyLine());
    auto dfn = makeGeo(std::make_shared<GeoDFN>());
    EXPECT_TRUE(dfn->isDFN());
    EXPECT_FALSE(dfn->isVertexCloud());
    auto imageLayer = std::make_shared<GeoOSGEarthLayer>();
    imageLayer->setImageLayer(new osgEarth::ImageLayer("image", osgEarth::Drivers::GDALOptions()), 0);
    auto image = makeGeo(imageLayer);
    EXPECT_TRUE(image->isOSGEarthImageLayer());
    EXPECT_FALSE(image->isOSGEarthElevationLayer());

    auto bare = makeGeo();
    EXPECT_FALSE(bare->isPolyLine());
    EXPECT_FALSE(bare->isVertexCloud());
    EXPECT_FALSE(bare->isDipDataVertexCloud());
    EXPECT_FALSE(bare->isValidHorizonColourObject());
    EXPECT_EQ(bare->geoType(), Geo::eTypeUnknown);
}

TEST_F(GeoTest, KindIsCachedOnceKnown)
{
    AssignableGeo line(&model.attribute_registry(), Geo::eTypePolyLine);
    AssignableGeo cloud(&model.attribute_registry(), Geo::eTypeUnknown);
    cloud.setShape(std::make_shared<GeoVertexCloud>());
    line = cloud;
    EXPECT_TRUE(line.isVertexCloud());
    EXPECT_EQ(line.geoType(), Geo::eTypePolyLine);
}

TEST_F(GeoTest, KindsByKeyAndDataType)
{
    auto& registry = model.attribute_registry();
    EXPECT_EQ(KeyedGeo(&registry, "Label").geoType(), Geo::eTypeLabel);
    EXPECT_EQ(KeyedGeo(&registry, "CornerPtVolume").geoType(), Geo::eTypeCornerPtVolume);
    EXPECT_EQ(KeyedGeo(&registry, "HorizontalImage").geoType(), Geo::eTypeHorizontalImage);
    EXPECT_TRUE(KeyedGeo(&registry, "NonReferencedImage").isImage());
    EXPECT_EQ(KeyedGeo(&registry, "ThreeDQuarexFractures").getDescriptiveString(), "3DQuarex Fracture Set");

    geo::OrientationSymbolsContainer dips(&registry);
    EXPECT_EQ(dips.geoType(), Geo::eTypeOrientationSymbols);
    EXPECT_TRUE(dips.isSymbolsContainer());
    EXPECT_TRUE(dips.isGeoAttributeContainer());
    EXPECT_EQ(dips.dataType(), DIP_DATA_TYPE);
    EXPECT_EQ(geo::WellMarkerSymbolAttributeContainer(&registry).dataType(), WELL_MARKER_DATA_TYPE);
    EXPECT_EQ(geo::FaultSymbolsAttributeContainer(&registry).dataType(), FAULT_STRUCTURE_DATA_TYPE);
    EXPECT_EQ(geo::PointSymbolAttributeContainer(&registry).dataType(), POINT_DATA_TYPE);
    EXPECT_TRUE(geo::StratColumnContainer(&registry).isStratColumnContainer());
    EXPECT_FALSE(makeGeo()->isGeoAttributeContainer());
}

TEST_F(GeoTest, AttributeKindQueriesNeedADefinedValue)
{
    auto line = makeGeo(std::make_shared<GeoPolylineCollection>());
    EXPECT_FALSE(line->isFault());
    EXPECT_EQ(line->getDescriptiveString(), "Line");
    line->set_object_attribute(AttributeName::FAULT_FLAG, false);
    EXPECT_FALSE(line->isFault());
    line->set_object_attribute(AttributeName::FAULT_FLAG, true);
    EXPECT_TRUE(line->isFault());
    EXPECT_EQ(line->getDescriptiveString(), "Fault Line");

    line->set_object_attribute(AttributeName::OBLIQUE_SECTION, true);
    EXPECT_FALSE(line->isObliqueTraceLine());
    line->set_object_attribute(AttributeName::SECTION_TRACE, true);
    EXPECT_TRUE(line->isTraceLine());
    EXPECT_TRUE(line->isObliqueTraceLine());
    EXPECT_EQ(line->getDescriptiveString(), "Trace Line");
    EXPECT_FALSE(line->isValidHorizonColourObject());
    EXPECT_TRUE(makeGeo(std::make_shared<GeoTriangleMesh>())->isValidHorizonColourObject());
}

TEST_F(GeoTest, DataTypesOfVertexClouds)
{
    auto cloud = makeGeo(std::make_shared<GeoVertexCloud>());
    // An empty handler: no data type and no plain point cloud.
    EXPECT_FALSE(cloud->isPlainPointVertexCloud());
    EXPECT_EQ(cloud->dataType(), QString());
    EXPECT_EQ(cloud->getDescriptiveString(), "Points");

    cloud->setName("Points");
    EXPECT_TRUE(cloud->isPlainPointVertexCloud());
    EXPECT_EQ(cloud->dataType(), POINT_DATA_TYPE);

    // A defined but empty data type stands.
    cloud->set_object_attribute(AttributeName::DATA_TYPE, QString());
    EXPECT_EQ(cloud->dataType(), QString());

    cloud->set_object_attribute(AttributeName::DATA_TYPE, DIP_DATA_TYPE);
    EXPECT_TRUE(cloud->isDipDataVertexCloud());
    EXPECT_TRUE(cloud->isGeoWithSymbols());
    EXPECT_EQ(cloud->getDescriptiveString(), "Dip Data");
    cloud->set_object_attribute(AttributeName::DATA_TYPE, LINEATION_DATA_TYPE);
    EXPECT_EQ(cloud->getDescriptiveString(), "Lineation");
    cloud->set_object_attribute(AttributeName::DATA_TYPE, QStringLiteral("DipData"));
    EXPECT_FALSE(cloud->isDipDataVertexCloud());
}

TEST_F(GeoTest, TypeNamesOfTheKinds)
{
    EXPECT_EQ(Geo::convertTypeEnumToString(Geo::eTypePolyLine), "PolyLine");
    EXPECT_EQ(Geo::convertTypeEnumToString(Geo::GeoType(34)), "PolyLine");
    EXPECT_EQ(Geo::convertTypeEnumToString(Geo::eTypeSegySlice), "SegySlice");
    for (int type : {11, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28, 29, 30, 31, 32, 33, 35, 36})
        EXPECT_EQ(Geo::convertTypeEnumToString(Geo::GeoType(type)), "") << type;
}

TEST_F(GeoTest, ShapesAreSharedByTheAccessorsAndClonedByCopies)
{
    auto cloud = shapeWith<GeoVertexCloud>({P(0, 0, 0), P(2, 4, 6)});
    auto geo = makeGeo(cloud);
    geo->setShapeSection(std::make_shared<GeoPolylineCollection>());
    geo->setShapeMap(std::make_shared<GeoPolylineCollection>());
    EXPECT_EQ(geo->shape().get(), cloud.get());
    EXPECT_EQ(geo->vertexShape().get(), cloud.get());
    EXPECT_FALSE(geo->typedShape<GeoPolylineCollection>());
    EXPECT_EQ(geo->centroid(), P(1, 2, 3));
    EXPECT_EQ(geo->bounding_box().max, P(2, 4, 6));

    auto handler = geo->strainHandler();
    ASSERT_TRUE(handler);
    handler->saveState(nquarex::model::mdl_utilities::StrainHandlerStepId::create(), "InitialState");
    geo->dipDataProxy();
    geo->setName("Original");

    std::unique_ptr<Geo> copy(geo->clone());
    EXPECT_TRUE(copy->id().isNull());
    EXPECT_FALSE(copy->isOwnerValid());
    EXPECT_EQ(copy->name(), "Original");
    ASSERT_TRUE(copy->shape());
    EXPECT_NE(copy->shape().get(), geo->shape().get());
    EXPECT_NE(copy->shapeSection().get(), geo->shapeSection().get());
    EXPECT_NE(copy->shapeMap().get(), geo->shapeMap().get());
    EXPECT_EQ(copy->bounding_box().max, P(2, 4, 6));
    ASSERT_TRUE(copy->hasStrainHandler());
    EXPECT_NE(copy->strainHandler(), handler);
    EXPECT_EQ(copy->strainHandler()->geo(), copy.get());
    EXPECT_EQ(copy->strainHandler()->size(), 1);
    EXPECT_FALSE(copy->hasDipDataProxy());

    // Changing the copy's shape leaves the original alone.
    std::static_pointer_cast<GeoVertexCloud>(copy->shape())->addVertex(P(10, 10, 10));
    copy->bounding_box_invalid();
    EXPECT_EQ(copy->bounding_box().max, P(10, 10, 10));
    EXPECT_EQ(geo->bounding_box().max, P(2, 4, 6));
}

TEST_F(GeoTest, AssignmentTakesShapesAndAttributesButKeepsIdentity)
{
    Model owner;
    auto target = std::make_shared<AssignableGeo>(std::make_shared<GeoPolylineCollection>(),
        std::make_shared<AttributeHandler>(&model.attribute_registry()));
    target->setSurfaceName("Target surface");
    owner.insert(target);
    const GeoId id = target->id();
    target->strainHandler();
    target->dipDataProxy();

    AssignableGeo source(shapeWith<GeoPolylineCollection>({P(1, 1, 1)}),
        std::make_shared<AttributeHandler>(&model.attribute_registry()));
    source.setName("Source");
    *target = source;
    EXPECT_EQ(target->id(), id);
    EXPECT_EQ(&target->owner(), &owner);
    EXPECT_EQ(target->surfaceName(), "Target surface");
    EXPECT_EQ(target->name(), "Source");
    EXPECT_NE(target->shape().get(), source.shape().get());
    EXPECT_EQ(std::static_pointer_cast<GeoVertexShape>(target->shape())->numberVertices(), 1u);
    EXPECT_FALSE(target->hasStrainHandler());
    EXPECT_FALSE(target->hasDipDataProxy());
}

TEST_F(GeoTest, StrainHandlersAreMadeForDeformableKindsOnly)
{
    EXPECT_FALSE(makeGeo(std::make_shared<GeoPolylineCollection>())->strainHandler());
    EXPECT_FALSE(makeGeo()->strainHandler());
    auto mesh = makeGeo(std::make_shared<GeoTriangleMesh>());
    EXPECT_FALSE(mesh->hasStrainHandler());
    EXPECT_TRUE(mesh->strainHandler());
    EXPECT_TRUE(mesh->hasStrainHandler());
    EXPECT_FALSE(mesh->activeStrainHandler());

    EXPECT_TRUE(makeGeo(std::make_shared<GeoWell>())->dipDataProxy());
    EXPECT_FALSE(makeGeo(std::make_shared<GeoTriangleMesh>())->dipDataProxy());
}

TEST_F(GeoTest, SetShapeResetsOnlyAnActiveHandlerWithStates)
{
    using nquarex::model::mdl_utilities::StrainHandler;
    using nquarex::model::mdl_utilities::StrainHandlerStepId;
    auto geo = makeGeo(std::make_shared<GeoVertexCloud>());
    auto handler = geo->strainHandler();
    handler->saveState(StrainHandlerStepId::create(), "InitialState");
    geo->setShape(std::make_shared<GeoVertexCloud>());
    EXPECT_EQ(geo->strainHandler(), handler) << "an inactive handler stays";
    EXPECT_EQ(handler->size(), 1);

    handler->setActive(true);
    geo->setShape(std::make_shared<GeoVertexCloud>());
    EXPECT_EQ(handler->size(), 0);
    EXPECT_FALSE(geo->hasStrainHandler());

    // Installing a handler resets the old one; replacing it does not.
    auto first = geo->strainHandler();
    first->saveState(StrainHandlerStepId::create(), "A");
    auto second = std::make_shared<StrainHandler>(nullptr);
    geo->setStrainHandler(second);
    EXPECT_EQ(first->size(), 0);
    EXPECT_EQ(second->geo(), geo.get());
    auto third = std::make_shared<StrainHandler>(geo.get());
    third->saveState(StrainHandlerStepId::create(), "B");
    second->saveState(StrainHandlerStepId::create(), "C");
    geo->replaceStrainHandler(third);
    EXPECT_EQ(second->size(), 1);
    geo->geoStrainEdited();
    EXPECT_TRUE(third->isGeoEdited());
    geo->resetStrainHandler();
    EXPECT_EQ(third->size(), 0);
    EXPECT_FALSE(geo->hasStrainHandler());
}

TEST_F(GeoTest, AttachmentsComeFromTheStrainHandler)
{
    mdl_test::LogWatch log;
    auto geo = makeGeo(std::make_shared<GeoVertexCloud>());
    EXPECT_TRUE(geo->attachments().isEmpty());

    // With a handler the states go into the document's work folder, which
    // is found (a missing one is logged). The handler's files themselves
    // cannot be checked until it stores its states.
    attr_test::OpenDocument document(model);
    model.insert(geo);
    geo->strainHandler();
    geo->attachments();
    EXPECT_EQ(log.count("ASSERT FAILED"), 0);
    EXPECT_EQ(log.count("Failed to get work dir"), 0);
}

TEST_F(GeoTest, AcceptOffersTheRightShape)
{
    auto line = std::make_shared<GeoPolylineCollection>();
    auto section = std::make_shared<GeoPolylineCollection>();
    auto geo = makeGeo(line);
    RecordingVisitor visitor;
    EXPECT_TRUE(geo->accept(visitor));
    ASSERT_EQ(visitor.shapes.size(), 1u);
    EXPECT_EQ(visitor.shapes[0], line.get());
    EXPECT_EQ(visitor.lastGeo, geo.get());
    EXPECT_EQ(visitor.geoVisits, 0);

    // A shape that declines: the non-const form falls back to the geo's
    // visit, the const form answers false.
    visitor.shapeAnswer = false;
    visitor.geoAnswer = true;
    EXPECT_TRUE(geo->accept(visitor));
    EXPECT_EQ(visitor.geoVisits, 1);
    EXPECT_FALSE(static_cast<const Geo&>(*geo).accept(visitor));
    EXPECT_EQ(visitor.geoVisits, 1);

    // A section visitor gets the section shape, or the geo without one.
    visitor.section = true;
    visitor.shapes.clear();
    visitor.shapeAnswer = true;
    EXPECT_TRUE(geo->accept(visitor));
    EXPECT_EQ(visitor.geoVisits, 2);
    geo->setShapeSection(section);
    EXPECT_TRUE(geo->accept(visitor));
    ASSERT_EQ(visitor.shapes.size(), 1u);
    EXPECT_EQ(visitor.shapes[0], section.get());
}

TEST_F(GeoTest, DisplaySettingsLiveInObjectAttributes)
{
    auto cloud = makeGeo(std::make_shared<GeoVertexCloud>());
    EXPECT_FALSE(cloud->showText());
    cloud->setShowText(true);
    EXPECT_TRUE(cloud->showText());
    EXPECT_EQ(cloud->sizeSetting(), Geo::eSizeFixed);
    cloud->sizeSetting(Geo::eSizeAttribute);
    EXPECT_EQ(cloud->sizeSetting(), Geo::eSizeAttribute);

    // Without a stored mode a cloud with vertex colours is coloured by them.
    EXPECT_EQ(cloud->colourSetting(), Geo::eColourObject);
    auto colours = cloud->attributes()->create_vertex_attribute_container(
        AttributeName::VERTEX_COLOUR, "Color", QColor(), std::string());
    ASSERT_TRUE(colours);
    colours->setValue(quint64(0), QVariant(QColor(Qt::red)));
    EXPECT_EQ(cloud->colourSetting(), Geo::eColourVertex);

    // Any mode but attribute colours drops the vertex "Colour" values.
    auto plain = cloud->attributes()->create_vertex_attribute_container(
        AttributeName::COLOUR, "Color", QColor(), std::string());
    ASSERT_TRUE(plain);
    plain->setValue(quint64(0), QVariant(QColor(Qt::blue)));
    cloud->colourSetting(Geo::eColourAttribute);
    EXPECT_TRUE(
        cloud->attributes()->has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::COLOUR));
    cloud->colourSetting(Geo::eColourSymbol);
    EXPECT_EQ(cloud->colourSetting(), Geo::eColourSymbol);
    EXPECT_FALSE(
        cloud->attributes()->has_attributes(AttributeHandler::VERTEX_ATTACHMENT, AttributeName::COLOUR));
}

TEST_F(GeoTest, ContourSettingsRoundTrip)
{
    auto mesh = makeGeo(std::make_shared<GeoTriangleMesh>());
    EXPECT_FALSE(mesh->contourSettings().model_default());

    rkBase::ContourSettings settings;
    settings.model_default(true);
    settings.increment(25);
    settings.base(-1000);
    settings.top(500);
    settings.boldInterval(4);
    settings.setBoldness(3);
    settings.lineStyle(Qt::DashLine);
    settings.lineWidth(2);
    settings.color(Qt::darkGreen);
    settings.useColourMap(true);
    settings.labelsOption(rkBase::ContourSettings::AllLineLabels);
    settings.attribute(QStringLiteral("Thickness"));
    mesh->setContourSettings(settings);

    const rkBase::ContourSettings back = mesh->contourSettings();
    EXPECT_TRUE(back.model_default());
    EXPECT_DOUBLE_EQ(back.increment(), 25);
    EXPECT_DOUBLE_EQ(back.base(), -1000);
    EXPECT_DOUBLE_EQ(back.top(), 500);
    EXPECT_EQ(back.boldInterval(), 4);
    EXPECT_EQ(back.boldness(), 3);
    EXPECT_EQ(back.lineStyle(), Qt::DashLine);
    EXPECT_EQ(back.lineWidth(), 2);
    EXPECT_EQ(back.color(), QColor(Qt::darkGreen));
    EXPECT_TRUE(back.useColourMap());
    EXPECT_EQ(back.labelsOption(), rkBase::ContourSettings::AllLineLabels);
    EXPECT_EQ(back.attribute(), QStringLiteral("Thickness"));

    // An empty attribute text means elevation.
    settings.attribute(QString());
    mesh->setContourSettings(settings);
    EXPECT_EQ(mesh->contourSettings().attribute(), rkBase::ContourSettings::elevationString());
}

TEST_F(GeoTest, SectionIsTheFirstSectionSetOnlyWhenItIsASection)
{
    auto geo = makeGeo(std::make_shared<GeoPolylineCollection>());
    EXPECT_FALSE(geo->section());
    model.insert(geo);
    EXPECT_FALSE(geo->section());

    auto sectionLike = std::make_shared<SectionLikeSet>();
    sectionLike->setName("Not a section");
    ASSERT_TRUE(model.geosets().addSet(sectionLike, nullptr));
    auto section = model.geosets().create("Real section", Set::SECTION_SET_TYPE, GeoId::null());
    section->insert(geo->id(), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<Section>(section), geo->section());
    sectionLike->insert(geo->id(), nullptr);
    ASSERT_LT(sectionLike->id(), section->id());
    EXPECT_FALSE(geo->section());

    auto horizon = model.geosets().create("Top", Set::HORIZON_SET_TYPE, GeoId::null());
    EXPECT_FALSE(geo->horizon());
    horizon->insert(geo->id(), nullptr);
    EXPECT_EQ(geo->horizon(), horizon);
    EXPECT_FALSE(geo->fault());
    EXPECT_FALSE(geo->faultBlock());
    EXPECT_FALSE(geo->externalConnection());
}

TEST_F(GeoTest, TransformWritesSectionAzimuthsOfDipDataFirst)
{
    auto cloud = shapeWith<GeoVertexCloud>({P(0, 0, 0), P(1, 0, 0)});
    auto geo = makeGeo(cloud);
    geo->set_object_attribute(AttributeName::DATA_TYPE, DIP_DATA_TYPE);
    auto azimuths = geo->attributes()->create_vertex_attribute_container(
        AttributeName::AZIMUTH, "Real", QColor(), std::string());
    ASSERT_TRUE(azimuths);
    azimuths->setValue(cloud->getVertexKeyFromIndex(0), QVariant(5.0));
    model.insert(geo);

    auto sectionSet = std::dynamic_pointer_cast<Section>(
        model.geosets().create("Line 1", Set::SECTION_SET_TYPE, GeoId::null()));
    ASSERT_TRUE(sectionSet);
    auto trace = shapeWith<GeoPolylineCollection>({P(0, 0, 0), P(10, 10, 0)});
    sectionSet->setTraceLineShape(trace);
    sectionSet->insert(geo->id(), nullptr);

    // An oblique section moves the points but leaves the azimuths.
    sectionSet->setObliqueSection(true);
    geo->transform(Matrix4x4<double>::translation(0, 0, 100));
    EXPECT_EQ(cloud->getVertexByIndex(1), P(1, 0, 100));
    EXPECT_DOUBLE_EQ(azimuths->value(cloud->getVertexKeyFromIndex(0)).toDouble(), 5.0);
    EXPECT_FALSE(azimuths->value(cloud->getVertexKeyFromIndex(1)).isValid());

    // Otherwise every vertex takes the map azimuth of the trace line.
    sectionSet->setObliqueSection(false);
    geo->transform(Matrix4x4<double>::rotationAboutZ(kPi / 2));
    for (std::uint64_t i = 0; i < cloud->numberVertices(); ++i)
        EXPECT_NEAR(azimuths->value(cloud->getVertexKeyFromIndex(i)).toDouble(), 45.0, 1e-6);
    EXPECT_NEAR(cloud->getVertexByIndex(1).y(), 1.0, 1e-12);
}

TEST_F(GeoTest, SectionAngleIsTheStrikeOfAnObliqueTraceAndTheAzimuthOtherwise)
{
    Section section;
    double dip = -1;
    bool oblique = true;
    EXPECT_EQ(section.traceLineAngle(dip, oblique), 0.0);
    EXPECT_EQ(dip, -1);
    EXPECT_TRUE(oblique);

    auto trace = makeGeo(shapeWith<GeoPolylineCollection>({P(0, 0, 0), P(10, 10, 0)}));
    trace->set_object_attribute(AttributeName::SECTION_TRACE, true);
    section.setTraceLine(trace);
    EXPECT_FALSE(section.isObliqueSection());
    EXPECT_NEAR(section.traceLineAngle(dip, oblique), 45.0, 1e-9);
    EXPECT_FALSE(oblique);
    EXPECT_EQ(dip, -1);

    // An oblique plane is not told by its trace on the map: strike 120 and
    // dip 35 come from the trace geo, whatever the trace's direction.
    trace->set_object_attribute(AttributeName::OBLIQUE_SECTION, true);
    trace->set_object_attribute(AttributeName::STRIKE, 120.0f);
    trace->set_object_attribute(AttributeName::DIP, 35.0f);
    section.setTraceLine(trace);
    EXPECT_TRUE(section.isObliqueSection());
    EXPECT_NEAR(section.traceLineAngle(dip, oblique), 120.0, 1e-6);
    EXPECT_NEAR(dip, 35.0, 1e-6);
    EXPECT_TRUE(oblique);

    // Without the two attributes both are 0.
    trace->remove_object_attribute(AttributeName::STRIKE);
    trace->remove_object_attribute(AttributeName::DIP);
    EXPECT_EQ(section.traceLineAngle(dip, oblique), 0.0);
    EXPECT_EQ(dip, 0.0);
}

TEST_F(GeoTest, VertexAttributesAreAveragedByCloseness)
{
    auto cloud = shapeWith<GeoVertexCloud>({P(0, 0, 0), P(10, 0, 0), P(0, 10, 0)});
    auto geo = makeGeo(cloud);
    const auto key = [&](int i) { return cloud->getVertexKeyFromIndex(std::uint64_t(i)); };
    // No vertex attributes at all: nothing to average.
    EXPECT_TRUE(geo->vertexAttributeAverageAtPosition(P(5, 0, 0), {key(0), key(1)}).empty());

    auto handler = geo->attributes();
    auto real = handler->create_vertex_attribute_container("Porosity", "Real", QColor(), std::string());
    auto integer = handler->create_vertex_attribute_container("Count", "Integer", QColor(), std::string());
    auto text = handler->create_vertex_attribute_container("Facies", "Text", QColor(), std::string());
    ASSERT_TRUE(real && integer && text);
    const int realIndex = handler->property_to_index("Porosity");
    const int integerIndex = handler->property_to_index("Count");
    const int textIndex = handler->property_to_index("Facies");
    real->setValue(key(0), QVariant(2.0));
    real->setValue(key(1), QVariant(4.0));
    integer->setValue(key(0), QVariant(2));
    integer->setValue(key(1), QVariant(4));
    text->setValue(key(0), QVariant(QStringLiteral("sand")));

    // Midway between two vertices: the linear interpolation.
    auto mid = geo->vertexAttributeAverageAtPosition(P(5, 0, 0), {key(0), key(1)});
    EXPECT_NEAR(mid.at(realIndex).toDouble(), 3.0, 1e-12);
    EXPECT_EQ(mid.at(integerIndex).toInt(), 3);
    EXPECT_EQ(mid.count(textIndex), 0u);

    // Closer to the first: 2.9 is truncated to 2.
    auto near = geo->vertexAttributeAverageAtPosition(P(4.5, 0, 0), {key(0), key(1)});
    EXPECT_NEAR(near.at(realIndex).toDouble(), 2.9, 1e-12);
    EXPECT_EQ(near.at(integerIndex).type(), QVariant::Int);
    EXPECT_EQ(near.at(integerIndex).toInt(), 2);
    integer->setValue(key(0), QVariant(-2));
    integer->setValue(key(1), QVariant(-4));
    EXPECT_EQ(geo->vertexAttributeAverageAtPosition(P(4.5, 0, 0), {key(0), key(1)}).at(integerIndex).toInt(), -2);

    // Equal values at three corners give that value anywhere inside.
    for (int i = 0; i < 3; ++i)
        real->setValue(key(i), QVariant(7.0));
    EXPECT_NEAR(geo->vertexAttributeAverageAtPosition(P(2, 3, 0), {key(0), key(1), key(2)}).at(realIndex).toDouble(),
        7.0, 1e-12);

    // A vertex without a value adds nothing while its weight stays.
    integer->setValue(key(0), QVariant(10));
    integer->attribute_erase(key(1));
    EXPECT_EQ(geo->vertexAttributeAverageAtPosition(P(5, 0, 0), {key(0), key(1)}).at(integerIndex).toInt(), 5);

    // One key at a distance, or none: 0, with the failed check logged.
    mdl_test::LogWatch log;
    EXPECT_EQ(geo->vertexAttributeAverageAtPosition(P(5, 0, 0), {key(0)}).at(realIndex).toDouble(), 0.0);
    EXPECT_EQ(geo->vertexAttributeAverageAtPosition(P(5, 0, 0), {}).at(realIndex).toDouble(), 0.0);
    EXPECT_EQ(log.count("ASSERT FAILED"), 2);

    // Both vertices at the position: equal shares.
    auto twin = shapeWith<GeoVertexCloud>({P(1, 1, 1), P(1, 1, 1)});
    auto twinGeo = makeGeo(twin);
    auto values = twinGeo->attributes()->create_vertex_attribute_container("Porosity", "Real", QColor(), std::string());
    values->setValue(twin->getVertexKeyFromIndex(0), QVariant(1.0));
    values->setValue(twin->getVertexKeyFromIndex(1), QVariant(3.0));
    EXPECT_NEAR(twinGeo
                    ->vertexAttributeAverageAtPosition(
                        P(1, 1, 1), {twin->getVertexKeyFromIndex(0), twin->getVertexKeyFromIndex(1)})
                    .at(realIndex)
                    .toDouble(),
        2.0, 1e-12);
}

TEST_F(GeoTest, AveragesAreWrittenOntoTheVertex)
{
    auto cloud = shapeWith<GeoVertexCloud>({P(0, 0, 0), P(10, 0, 0), P(2.5, 0, 0)});
    auto geo = makeGeo(cloud);
    auto real = geo->attributes()->create_vertex_attribute_container("Porosity", "Real", QColor(), std::string());
    const auto key = [&](int i) { return cloud->getVertexKeyFromIndex(std::uint64_t(i)); };
    real->setValue(key(0), QVariant(0.0));
    real->setValue(key(1), QVariant(8.0));
    real->setValue(key(2), QVariant(100.0));
    geo->vertexAttributeAverageAtPosition(key(2), {key(0), key(1)});
    EXPECT_NEAR(real->value(key(2)).toDouble(), 2.0, 1e-6);
}

TEST_F(GeoTest, FaultDisplayAttributesAreRemoved)
{
    auto geo = makeGeo(shapeWith<GeoPolylineCollection>({P(0, 0, 0), P(1, 1, 0)}));
    geo->set_object_attribute(AttributeName::GEO_STRUCTURE_LINE_STYLE, 3);
    geo->set_object_attribute(AttributeName::LATERAL_MOVEMENT, 2);
    geo->set_object_attribute(AttributeName::NAME, std::string("F1"));
    geo->removeFaultDisplayAttributes();
    EXPECT_FALSE(geo->object_attribute_defined(AttributeName::GEO_STRUCTURE_LINE_STYLE));
    EXPECT_FALSE(geo->object_attribute_defined(AttributeName::LATERAL_MOVEMENT));
    EXPECT_TRUE(geo->object_attribute_defined(AttributeName::NAME));
}
