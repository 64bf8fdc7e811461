#include "model/builder/WellBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"

#include "base/qt/units/UnitRegistry.h"
#include "model/geo/GeoAttributeContainer.h"
#include "model/geo/Well.h"
#include "model/geo/WellCurveContainer.h"
#include "model/geo/WellMarkerDataContainer.h"
#include "model/geo/geo_shapes/GeoWell.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"

#include <gtest/gtest.h>

namespace {

using namespace nquarex::model;
using namespace nquarex::model::builder;
using nquarex::housekeeping::DataSource;
using geo::Well;
using geo::WellDataContainer;
using geo::geo_shapes::GeoWell;

// Tolerances are stored in double but computed from single-precision steps.
constexpr double kFloatTolerance = 1e-6;

class WellBuilders : public ::testing::Test
{
protected:
    std::shared_ptr<Well> built(const GeoId& id) { return std::dynamic_pointer_cast<Well>(model.findGeo(id)); }

    void registerVerticalLength()
    {
        model.attribute_registry().insert_property("Vertical_Well_Length", rkBase::UnitRegistry::REAL_SYSTEM_TYPE);
    }

    builder_test::OpenModel open;
    Model& model = open.model();
};

} // namespace

TEST_F(WellBuilders, PathPointsAreScaledAndTheWellLandsInTheModel)
{
    auto builder = WellBuilder::create(open.id());
    builder->xy_units(DataSource::Kilometres);
    builder->z_sign(DataSource::Depth);
    builder->start(GeoId());
    builder->set_well_top(1, 2, 0);
    builder->insert_vertex(1, 2, 0);
    builder->insert_vertex(1, 2, 100);
    EXPECT_TRUE(builder->valid());
    const GeoId id = builder->finish();
    const auto well = built(id);
    ASSERT_TRUE(well);
    EXPECT_TRUE(well->isWell());
    const auto path = well->wellShape();
    ASSERT_TRUE(path);
    EXPECT_EQ(path->numberVertices(), 2u);
    EXPECT_EQ(path->lastVertex(), Point3<double>(1000, 2000, -100));
    EXPECT_EQ(path->wellTop(), Point3<double>(1000, 2000, 0));
    EXPECT_EQ(builder->well(), well) << "the well stays with the builder after finish";
    EXPECT_FALSE(builder->valid());
}

TEST_F(WellBuilders, OneVertexWithAVerticalLengthBecomesAVerticalWell)
{
    registerVerticalLength();
    auto builder = WellBuilder::create(open.id());
    builder->z_sign(DataSource::Depth);
    builder->start(GeoId());
    builder->insert_vertex(10, 20, -5);
    ASSERT_TRUE(builder->set_object_attribute("Vertical_Well_Length", 100.0f));
    const auto well = built(builder->finish());
    ASSERT_TRUE(well);
    const auto path = well->wellShape();
    ASSERT_EQ(path->numberVertices(), 2u);
    EXPECT_EQ(path->getVertexByIndex(1), Point3<double>(10, 20, 5 - 100));
    EXPECT_FALSE(well->object_attribute_defined("Vertical_Well_Length"));
    bool vertical = false;
    EXPECT_TRUE(well->object_attribute("Created_as_vertical", vertical));
    EXPECT_TRUE(vertical);
    EXPECT_EQ(well->color(), QColor(0, 0, 255));
}

TEST_F(WellBuilders, WellsFromANativeFileAreKeptAsStored)
{
    registerVerticalLength();
    auto builder = WellBuilder::create(open.id());
    builder->setLoadingFromRkxFile();
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    ASSERT_TRUE(builder->set_object_attribute("Vertical_Well_Length", 100.0f));
    const auto well = built(builder->finish());
    ASSERT_TRUE(well);
    EXPECT_EQ(well->wellShape()->numberVertices(), 1u);
    EXPECT_TRUE(well->object_attribute_defined("Vertical_Well_Length"));
}

TEST_F(WellBuilders, WithoutARegisteredVerticalLengthAOneVertexWellStays)
{
    auto builder = WellBuilder::create(open.id());
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    const auto well = built(builder->finish());
    ASSERT_TRUE(well);
    EXPECT_EQ(well->wellShape()->numberVertices(), 1u);
}

struct ToleranceCase
{
    std::vector<double> depths;
    double tolerance;
};

class PositionTolerance : public WellBuilders, public ::testing::WithParamInterface<ToleranceCase>
{
};

TEST_P(PositionTolerance, IsLoweredToHalfTheSmallestDepthStep)
{
    auto builder = WellBuilder::create(open.id());
    builder->setDirectionalSurvey(true);
    builder->start(GeoId());
    for (double md : GetParam().depths)
        builder->insert_vertex(0, 0, md);
    const auto well = built(builder->finish());
    ASSERT_TRUE(well);
    EXPECT_NEAR(well->wellShape()->getWellPositionTolerance(), GetParam().tolerance, kFloatTolerance);
}

INSTANTIATE_TEST_SUITE_P(WellBuilders, PositionTolerance,
    ::testing::Values(ToleranceCase {{0, 0.04, 1}, 0.02}, ToleranceCase {{0, 10, 12}, 0.05},
        ToleranceCase {{0, -10, -20}, 0.05}));

TEST_F(WellBuilders, DuplicatePointsAreMergedUnlessAllowed)
{
    auto builder = WellBuilder::create(open.id());
    builder->start(GeoId());
    const auto first = builder->insert_vertex(1, 1, 1);
    const auto second = builder->insert_vertex(1, 1, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(builder->insertedKeys().size(), 2u);
    EXPECT_EQ(builder->numberVertices(), 1u);
    builder->finish();

    builder->setAllowDuplicateVertices(true);
    builder->start(GeoId());
    builder->insert_vertex(1, 1, 1);
    builder->insert_vertex(1, 1, 1);
    EXPECT_EQ(builder->numberVertices(), 2u);
}

TEST_F(WellBuilders, VerticesAlongThePath)
{
    auto builder = WellBuilder::create(open.id());
    builder->start(GeoId());
    const auto top = builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(0, 0, -100);
    EXPECT_EQ(builder->insert_vertex_along(0.0), top);
    EXPECT_NE(builder->insert_vertex_along(150.0), NULL_KEY);
    EXPECT_EQ(builder->numberVertices(), 3u) << "past the end the path is extended";
    EXPECT_EQ(builder->insert_vertex_along(1.0, 2.0, 3.0), NULL_KEY);
}

TEST_F(WellBuilders, DirectionalSurveysAreConvertedOnlyWhenMarked)
{
    auto builder = WellBuilder::create(open.id());
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(0, 0, 100);
    builder->convertToXyz(0);
    EXPECT_EQ(builder->well()->wellShape()->lastVertex(), Point3<double>(0, 0, 100));
    builder->finish();

    builder->setDirectionalSurvey(true);
    builder->start(GeoId());
    builder->set_well_top(0, 0, 0);
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(0, 0, 100);
    builder->convertToXyz(0);
    const auto path = builder->well()->wellShape();
    EXPECT_EQ(path->wellSurveyType(), rkx::WELL_SURVEY_XYZ);
    EXPECT_NEAR(path->lastVertex().z(), -100.0, kFloatTolerance);
    builder->finish();

    builder->start(GeoId());
    EXPECT_EQ(builder->well()->wellShape()->wellSurveyType(), rkx::WELL_SURVEY_XYZ)
        << "the directional flag is set anew for every well";
    builder->finish();
}

TEST_F(WellBuilders, SurveyAnglesTakeNoUnitFactorAndDepthsStayDownHole)
{
    auto builder = WellBuilder::create(open.id());
    builder->xy_units(DataSource::Kilometres);
    builder->z_sign(DataSource::Depth);
    builder->setDirectionalSurvey(true);
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(30, 90, 200);
    const auto path = builder->well()->wellShape();
    EXPECT_EQ(path->lastVertex(), Point3<double>(30, 90, 200));
    builder->set_well_top(0, 0, 0);
    builder->convertToXyz(0);
    EXPECT_LT(path->lastVertex().z(), 0.0) << "the survey runs downwards";
    EXPECT_GT(path->lastVertex().x(), 0.0) << "towards the east at azimuth 90";
}

TEST_F(WellBuilders, MisuseIsRefusedQuietly)
{
    auto builder = WellBuilder::create(open.id());
    EXPECT_EQ(builder->insert_vertex(0, 0, 0), NULL_KEY);
    EXPECT_EQ(builder->insert_vertex_along(10.0), NULL_KEY);
    builder->set_well_top(1, 1, 1);
    EXPECT_TRUE(builder->finish().isNull());
    EXPECT_EQ(model.size(), 0u);

    builder->start(GeoId());
    builder->setShape(std::make_shared<geo::geo_shapes::GeoPolylineCollection>());
    EXPECT_FALSE(builder->valid());
    EXPECT_EQ(builder->well()->shape(), nullptr);
}

TEST_F(WellBuilders, OriginalWellIsRecorded)
{
    auto builder = WellBuilder::create(open.id());
    builder->start(GeoId());
    const GeoId parentId = builder->finish();
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    builder->set_original_well(parentId);
    const auto child = built(builder->finish());
    ASSERT_TRUE(child);
    EXPECT_EQ(child->parentWell(), parentId);
    EXPECT_TRUE(child->isProjected());
    EXPECT_EQ(child->parentWellPtr(), built(parentId));
}

TEST_F(WellBuilders, LogsAndMarkerDataBecomeDataSetsOfTheWell)
{
    auto builder = WellBuilder::create(open.id());
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    builder->insert_vertex(0, 0, -100);

    builder->start_log(WellDataContainer::REAL_DATA, "GR");
    builder->add_log_value(10.0, 55.5);
    builder->add_log_value(20.0, 60.0);
    builder->finish_log();
    // A second log of the same curve gets a name of its own.
    builder->start_log(WellDataContainer::REAL_DATA, "GR");
    builder->add_log_value(30.0, 1.0);
    builder->finish_log();
    // An empty log is not kept.
    builder->start_log(WellDataContainer::REAL_DATA, "Empty");
    builder->finish_log();

    builder->start_marker_data({WellDataContainer::TEXT_DATA, WellDataContainer::REAL_DATA}, {"Horizon", "dip"});
    builder->add_marker_data_values(50.0, {QVariant(QStringLiteral("Top A")), QVariant(QColor()), QVariant(12.5)});
    builder->finish_marker_data();
    const auto well = built(builder->finish());
    ASSERT_TRUE(well);

    const QSet<QString> logs = well->curves().dataNames();
    EXPECT_EQ(logs, (QSet<QString> {QStringLiteral("GR"), QStringLiteral("GR_1")}));
    const auto gr = well->curves().getDataSet(QStringLiteral("GR"));
    ASSERT_TRUE(gr);
    ASSERT_EQ(gr->size(), 2u);
    double value = 0, depth = 0;
    EXPECT_TRUE(gr->getRealProperty("GR", gr->row_index(1), value));
    EXPECT_TRUE(gr->getRealProperty(AttributeName::MEASURED_DEPTH, gr->row_index(1), depth));
    EXPECT_DOUBLE_EQ(value, 60.0);
    EXPECT_DOUBLE_EQ(depth, 20.0);
    QString stored;
    EXPECT_TRUE(well->object_attribute("$Well_Curve_Name_GR_1", stored));
    EXPECT_EQ(stored, QStringLiteral("GR_1"));

    ASSERT_TRUE(well->hasMarkerData());
    const auto markers = well->markerData().getDataSet();
    QString horizon;
    double dip = 0;
    // A value of another kind is skipped without taking a column.
    EXPECT_TRUE(markers->getTextProperty("Horizon", markers->row_index(0), horizon));
    EXPECT_TRUE(markers->getRealProperty("dip", markers->row_index(0), dip));
    EXPECT_EQ(horizon, QStringLiteral("Top A"));
    EXPECT_DOUBLE_EQ(dip, 12.5);
    // The marker's label shows its horizon.
    QString label;
    EXPECT_TRUE(markers->getTextProperty(AttributeName::POINT_LABEL_ATTRIBUTES, markers->row_index(0), label));
    EXPECT_EQ(label, QString::number(model.attribute_registry().property_index(AttributeName::HORIZON)));
}

TEST_F(WellBuilders, MarkersKeptAsPathVerticesMoveIntoTheMarkerData)
{
    auto builder = WellBuilder::create(open.id());
    builder->start(GeoId());
    builder->insert_vertex(0, 0, 0);
    const auto marker = builder->insert_vertex(0, 0, -30);
    builder->insert_vertex(0, 0, -100);
    const int dataType = model.attribute_registry().property_index(AttributeName::DATA_TYPE);
    const int horizon = model.attribute_registry().property_index(AttributeName::HORIZON);
    ASSERT_GE(dataType, 0);
    ASSERT_GE(horizon, 0);
    builder->attach_attribute_to_vertex(1, dataType, std::string("wellmarker"));
    builder->attach_attribute_to_vertex(1, horizon, std::string("Top B"));
    const auto well = built(builder->finish());
    ASSERT_TRUE(well);
    ASSERT_TRUE(well->hasMarkerData());
    const auto markers = well->markerData().getDataSet();
    ASSERT_EQ(markers->size(), 1u);
    const auto row = markers->row_index(0);
    QString name;
    double md = 0;
    EXPECT_TRUE(markers->getTextProperty(AttributeName::HORIZON, row, name));
    EXPECT_EQ(name, QStringLiteral("Top B"));
    EXPECT_TRUE(markers->getRealProperty(AttributeName::MEASURED_DEPTH, row, md));
    EXPECT_DOUBLE_EQ(md, 30.0);
    EXPECT_FALSE(well->attributes()->has_attribute(AttributeHandler::VERTEX_ATTACHMENT, marker, horizon))
        << "the value left the path vertex";
    EXPECT_EQ(well->markerData().getDataSetName(), QStringLiteral("marker data 1"));
}
