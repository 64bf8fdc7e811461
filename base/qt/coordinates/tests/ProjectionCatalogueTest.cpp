#include "base/qt/coordinates/CoordinateSystemParameter.h"
#include "base/qt/coordinates/RKCoordinateSystem.h"

#include "base/qt/tests/CoordinateSystemFixtures.h"

#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

using coordinate_test::fromEpsg;
using rkBase::CoordinateSystemParameter;
using rkBase::RKCoordinateSystem;

class ProjectionCatalogue : public coordinate_test::QuietGdal
{
};

QStringList labels(const QList<CoordinateSystemParameter>& parameters)
{
    QStringList names;
    for (const auto& parameter : parameters)
        names << parameter.m_name;
    return names;
}

// Compares read-back values with expected numbers; ints and bools exactly.
void expectValues(const QList<QVariant>& values, const std::vector<double>& expected, double tolerance)
{
    ASSERT_EQ(values.size(), static_cast<int>(expected.size()));
    for (int i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i].toDouble(), expected[i], tolerance) << "value " << i;
}

TEST_F(ProjectionCatalogue, ListsItsProjectionsUtmFirst)
{
    const QStringList names = RKCoordinateSystem::projection_names();
    ASSERT_EQ(names.size(), 38);
    EXPECT_EQ(names.mid(0, 7),
        QStringList({"UTM", "Albers Conic Equal Area", "Azimuthal Equidistant", "Bonne", "Cassini-Soldner",
            "Cylindrical Equal Area", "Eckert I-VI"}));
    EXPECT_EQ(names.mid(36), QStringList({"Two Point Equidistant", "VanDerGrinten"}));
    EXPECT_LT(
        names.indexOf("Lambert Conformal Conic (Belgium)"), names.indexOf("Lambert Conformal Conic 1SP"));
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 38);
}

TEST_F(ProjectionCatalogue, NamesEachListedTypeOnce)
{
    QStringList named;
    for (int value = RKCoordinateSystem::NotProjected; value <= RKCoordinateSystem::OtherProjection;
         ++value) {
        const auto type = static_cast<RKCoordinateSystem::ProjectionType>(value);
        const QString name = RKCoordinateSystem::projection_name(type);
        if (name == "Other")
            continue;
        named << name;
        EXPECT_FALSE(RKCoordinateSystem::projection_parameters(name).isEmpty()) << name.toStdString();
    }
    named.sort();
    QStringList all = RKCoordinateSystem::projection_names();
    all.sort();
    EXPECT_EQ(named, all);
    for (const auto type : {RKCoordinateSystem::NotProjected, RKCoordinateSystem::Gnomonic,
             RKCoordinateSystem::Wagner, RKCoordinateSystem::OtherProjection})
        EXPECT_EQ(RKCoordinateSystem::projection_name(type), "Other");
    EXPECT_EQ(
        RKCoordinateSystem::projection_name(RKCoordinateSystem::GallStereographic), "Gall Stereograpic");
}

TEST_F(ProjectionCatalogue, DescribesEachParameter)
{
    const auto utm = RKCoordinateSystem::projection_parameters("UTM");
    ASSERT_EQ(utm.size(), 2);
    EXPECT_EQ(utm[0], CoordinateSystemParameter::integer("Zone", 0, 60, 30));
    EXPECT_EQ(utm[1], CoordinateSystemParameter::choice("Hemisphere", "North", "South", true));
    EXPECT_EQ(utm[1].m_kind, rkBase::PK_CHOICE);

    const auto lambert = RKCoordinateSystem::projection_parameters("Lambert Conformal Conic");
    EXPECT_EQ(labels(lambert),
        QStringList({"Northern Standard Parallel", "Southern Standard Parallel", "Latitude of Grid Origin",
            "Central Meridian", "False Easting", "False Northing"}));
    EXPECT_EQ(lambert[0], CoordinateSystemParameter::angle("Northern Standard Parallel", -90, 90, 20));
    EXPECT_EQ(lambert[4], CoordinateSystemParameter::length("False Easting", -100000000, 100000000, 50000));
    EXPECT_EQ(lambert[5].m_defaultValue, 20000.0);

    EXPECT_EQ(RKCoordinateSystem::projection_parameters("Geostationary Satellite")[0],
        CoordinateSystemParameter::angle("Centre Meridian", -90, 90, 0));
    EXPECT_EQ(RKCoordinateSystem::projection_parameters("Geostationary Satellite")[1],
        CoordinateSystemParameter::length("Satellite Height", 0, 180000000, 0));
    EXPECT_EQ(RKCoordinateSystem::projection_parameters("Mollweide")[0],
        CoordinateSystemParameter::angle("Centre Meridian", -180, 180, 0));
    EXPECT_EQ(RKCoordinateSystem::projection_parameters("Mercator")[2],
        CoordinateSystemParameter::fraction("Scale Factor", -100, 100, 1));
    EXPECT_EQ(RKCoordinateSystem::projection_parameters("Eckert I-VI")[0],
        CoordinateSystemParameter::integer("Variation", 1, 6, 1));
    EXPECT_EQ(labels(RKCoordinateSystem::projection_parameters("Two Point Equidistant")),
        QStringList({"Centre Latitude", "Centre Longitude", "Centre Latitude", "Centre Longitude",
            "False Easting", "False Northing"}));

    for (const QString& name : RKCoordinateSystem::projection_names()) {
        if (name == "UTM")
            continue;
        const QStringList list = labels(RKCoordinateSystem::projection_parameters(name));
        EXPECT_EQ(list.mid(list.size() - 2), QStringList({"False Easting", "False Northing"}))
            << name.toStdString();
    }
    EXPECT_TRUE(RKCoordinateSystem::projection_parameters("Gnomonic").isEmpty());
    EXPECT_TRUE(RKCoordinateSystem::projection_parameters("utm").isEmpty());
}

TEST_F(ProjectionCatalogue, RecognisesUtmAndReadsItBack)
{
    const RKCoordinateSystem north = fromEpsg(32631);
    EXPECT_EQ(north.projection_type(), RKCoordinateSystem::UTM);
    EXPECT_EQ(north.projection_parameters(), QList<QVariant>({31, true}));
    EXPECT_EQ(north.projection_parameters()[0].type(), QVariant::Int);
    EXPECT_EQ(north.projection_parameters()[1].type(), QVariant::Bool);
    EXPECT_EQ(north.projection_summary(), "UTM ( zone:31N )");
    EXPECT_EQ(fromEpsg(32731).projection_parameters(), QList<QVariant>({31, false}));
    EXPECT_EQ(fromEpsg(32731).projection_summary(), "UTM ( zone:31S )");

    // The same projection on a meridian that is no zone's centre.
    const RKCoordinateSystem offZone(
        "+proj=tmerc +lat_0=0 +lon_0=4 +k=0.9996 +x_0=500000 +y_0=0 +datum=WGS84");
    EXPECT_EQ(offZone.projection_type(), RKCoordinateSystem::TransverseMercator);
    expectValues(offZone.projection_parameters(), {0, 4, 0.9996, 500000, 0}, 1e-9);
    EXPECT_EQ(offZone.projection_summary(), "Transverse_Mercator");
}

struct ReadBackCase
{
    const char* definition; // an EPSG code as "EPSG:n" or a proj4 text
    RKCoordinateSystem::ProjectionType type;
    std::vector<double> values; // in catalogue order: degrees and metres
};

class ReadsParametersBack : public ProjectionCatalogue, public ::testing::WithParamInterface<ReadBackCase>
{
};

TEST_P(ReadsParametersBack, InCatalogueOrderAndUnits)
{
    const std::string definition = GetParam().definition;
    const RKCoordinateSystem system = definition.rfind("EPSG:", 0) == 0
        ? fromEpsg(std::stoi(definition.substr(5)))
        : RKCoordinateSystem(definition);
    ASSERT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_PROJECTED);
    EXPECT_EQ(system.projection_type(), GetParam().type);
    // Nine decimals of a degree, or of a metre after a foot conversion.
    expectValues(system.projection_parameters(), GetParam().values, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Systems, ReadsParametersBack,
    ::testing::Values(ReadBackCase {"EPSG:27700", RKCoordinateSystem::TransverseMercator,
                          {49, -2, 0.9996012717, 400000, -100000}},
        // US survey feet: the false easting 984250 ftUS reads back as 300000 m.
        ReadBackCase {"EPSG:2263", RKCoordinateSystem::LambertConformalConic,
            {41.0 + 2.0 / 60.0, 40.0 + 40.0 / 60.0, 40.0 + 10.0 / 60.0, -74, 300000, 0}},
        // Grads: a latitude of origin of 52 grad reads back as 46.8 degrees.
        ReadBackCase {"EPSG:27572", RKCoordinateSystem::LambertConformalConic1SP,
            {46.8, 0, 0.99987742, 600000, 2200000}},
        ReadBackCase {"EPSG:3857", RKCoordinateSystem::Mercator, {0, 0, 1, 0, 0}},
        ReadBackCase {"+proj=eqc +lat_ts=30 +lat_0=10 +lon_0=20 +x_0=5 +y_0=6 +datum=WGS84",
            RKCoordinateSystem::EquirectangularGeneralized, {10, 20, 30, 5, 6}},
        // GDAL 3 writes the central meridian of these as longitude_of_center.
        ReadBackCase {
            "+proj=robin +lon_0=20 +x_0=5 +y_0=6 +datum=WGS84", RKCoordinateSystem::Robinson, {20, 5, 6}},
        ReadBackCase {"+proj=laea +lat_0=52 +lon_0=10 +x_0=4321000 +y_0=3210000 +ellps=GRS80",
            RKCoordinateSystem::LambertAzimuthalEqualArea, {52, 10, 4321000, 3210000}},
        ReadBackCase {"+proj=eck4 +lon_0=15 +datum=WGS84", RKCoordinateSystem::Eckert, {4, 15, 0, 0}},
        ReadBackCase {"+proj=tpeqd +lat_1=10 +lon_1=20 +lat_2=30 +lon_2=40 +datum=WGS84",
            RKCoordinateSystem::TwoPointEquidistant, {10, 20, 30, 40, 0, 0}}));

TEST_F(ProjectionCatalogue, ReadsNothingBackOfOtherSystems)
{
    RKCoordinateSystem unusable;
    unusable.wkt(coordinate_test::unusableLambertWkt());
    for (const RKCoordinateSystem& system : {fromEpsg(4326), RKCoordinateSystem(), unusable}) {
        EXPECT_EQ(system.projection_type(), RKCoordinateSystem::NotProjected);
        EXPECT_TRUE(system.projection_parameters().isEmpty());
        EXPECT_EQ(system.projection_summary(), "");
    }
    EXPECT_EQ(fromEpsg(4326).projection_string(), "Undefined");

    const RKCoordinateSystem winkel("+proj=wintri +datum=WGS84");
    EXPECT_EQ(winkel.projection_type(), RKCoordinateSystem::OtherProjection);
    EXPECT_TRUE(winkel.projection_parameters().isEmpty());
    EXPECT_EQ(winkel.projection_string(), "Winkel_Tripel");
    EXPECT_EQ(winkel.projection_summary(), "Winkel_Tripel");
}

TEST_F(ProjectionCatalogue, KnowsTheStandardProjections)
{
    EXPECT_EQ(RKCoordinateSystem::standardProjectionNames(),
        QStringList({"CH1903+ / LV95", "UK National Grid", "WGS84 Web Mercator"}));
    const std::pair<int, const char*> standard[]
        = {{2056, "CH1903+ / LV95"}, {27700, "UK National Grid"}, {3857, "WGS84 Web Mercator"}};
    for (int i = 0; i < 3; ++i) {
        QString name;
        int index = -1;
        EXPECT_TRUE(fromEpsg(standard[i].first).isStandardProjection(name, index));
        EXPECT_EQ(name, standard[i].second);
        EXPECT_EQ(index, i);
    }

    // Another text of the same system matches through OGR's sameness test.
    QString name;
    int index = -1;
    const RKCoordinateSystem grid(coordinate_test::wkt2OfEpsg(27700));
    ASSERT_NE(grid.wkt(), fromEpsg(27700).wkt());
    EXPECT_TRUE(grid.isStandardProjection(name, index));
    EXPECT_EQ(name, "UK National Grid");
    EXPECT_EQ(index, 1);

    name = "unchanged";
    EXPECT_FALSE(fromEpsg(4326).isStandardProjection(name, index));
    EXPECT_EQ(index, 3);
    EXPECT_EQ(name, "unchanged");

    RKCoordinateSystem system;
    system.setStandardProjection("WGS84 Web Mercator");
    EXPECT_EQ(system, fromEpsg(3857));
    system.setStandardProjection("Mercator");
    EXPECT_EQ(system, fromEpsg(3857));
}

TEST_F(ProjectionCatalogue, ReadsSingleParametersInTheDefinitionsUnits)
{
    const RKCoordinateSystem grid = fromEpsg(27700);
    EXPECT_DOUBLE_EQ(grid.projection_central_meridian(), -2.0);
    EXPECT_DOUBLE_EQ(grid.projection_false_easting(), 400000.0);
    EXPECT_DOUBLE_EQ(grid.projection_false_northing(), -100000.0);
    EXPECT_DOUBLE_EQ(grid.projection_lattitude_of_origin(), 49.0);
    EXPECT_DOUBLE_EQ(grid.projection_scale_factor(), 0.9996012717);
    EXPECT_DOUBLE_EQ(fromEpsg(2263).projection_false_easting(), 984250.0) << "US survey feet";
    EXPECT_EQ(RKCoordinateSystem().projection_false_easting(), 0.0);
    EXPECT_EQ(fromEpsg(27700).projection_string(), "Transverse_Mercator");
}

} // namespace
