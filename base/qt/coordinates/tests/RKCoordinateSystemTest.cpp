#include "base/qt/coordinates/RKCoordinateSystem.h"

#include "base/core/GDALException.h"

#include "base/qt/tests/CoordinateSystemFixtures.h"

#include <QStringList>

#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace {

using coordinate_test::fromEpsg;
using coordinate_test::unusableLambertWkt;
using rkBase::RKCoordinateSystem;

class CoordinateSystem : public coordinate_test::QuietGdal
{
};
class CoordinateSystemWithGdalHandler : public coordinate_test::ThrowingGdal
{
};

// The parameters of a proj4 text by name; values as written.
std::map<std::string, std::string> proj4Parameters(const std::string& text)
{
    std::map<std::string, std::string> parameters;
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        const auto equals = word.find('=');
        if (equals == std::string::npos)
            parameters[word] = "";
        else
            parameters[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return parameters;
}

// Two proj4 texts mean the same when they name the same parameters with the
// same values, numbers compared to 1e-9 of their size (the exports print
// fifteen significant digits).
void expectSameProj4Meaning(const std::string& actual, const std::string& expected)
{
    const auto got = proj4Parameters(actual);
    const auto want = proj4Parameters(expected);
    ASSERT_EQ(got.size(), want.size()) << actual << "\n" << expected;
    for (const auto& [name, value] : want) {
        const auto found = got.find(name);
        ASSERT_NE(found, got.end()) << name << " missing from " << actual;
        char* end = nullptr;
        const double number = std::strtod(value.c_str(), &end);
        if (!value.empty() && end && *end == '\0')
            EXPECT_NEAR(std::stod(found->second), number, 1e-9 * std::max(1.0, std::fabs(number))) << name;
        else
            EXPECT_EQ(found->second, value) << name;
    }
}

bool sameSystem(const std::string& a, const std::string& b)
{
    OGRSpatialReference first, second;
    first.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    second.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return first.importFromWkt(a.c_str()) == OGRERR_NONE && second.importFromWkt(b.c_str()) == OGRERR_NONE
        && first.IsSame(&second) == 1;
}

TEST_F(CoordinateSystem, UnusableTextsGiveAnUndefinedSystem)
{
    for (const std::string text :
        {"", "unknown", "no coordinate system", "GEOGCS[\"broken\"", "+proj=nonsense"}) {
        SCOPED_TRACE(text);
        const RKCoordinateSystem system(text);
        EXPECT_EQ(system.wkt(), "Undefined");
        EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_UNDEFINED);
        EXPECT_EQ(system.proj4(), "Undefined");
        EXPECT_EQ(system.esri_wkt(), "");
        EXPECT_EQ(system.geographic_system_name(), "undefined");
        EXPECT_EQ(system.summary(), "Coordinate System: undefined");
        EXPECT_EQ(system.utm_zone(), 0);
        EXPECT_FALSE(system.valid_transform_to_lat_long());
        bool ok = true;
        system.semi_major(&ok);
        EXPECT_FALSE(ok) << "an undefined system has no ellipsoid";
        EXPECT_FALSE(system.reference()->IsProjected());
        EXPECT_FALSE(system.reference()->IsGeographic());
    }
    EXPECT_EQ(RKCoordinateSystem().wkt(), "Undefined");
}

TEST_F(CoordinateSystemWithGdalHandler, UnusableTextsDoNotThrowThroughTheHandler)
{
    const RKCoordinateSystem system("not a definition");
    EXPECT_EQ(system.wkt(), "Undefined");
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_UNDEFINED);
    EXPECT_EQ(system.proj4(), "Undefined");
    EXPECT_EQ(system.summary(), "Coordinate System: undefined");
    RKCoordinateSystem garbage;
    garbage.wkt("PROJCS[");
    EXPECT_EQ(garbage.coord_system_type(), RKCoordinateSystem::CS_UNDEFINED);
    EXPECT_EQ(garbage, RKCoordinateSystem()) << "two systems without a definition are the same";
}

TEST_F(CoordinateSystemWithGdalHandler, QueriesAnswerThroughTheirResults)
{
    const RKCoordinateSystem undefined;
    bool ok = true;
    EXPECT_EQ(undefined.transform_lat_long_to_point(10, 20, &ok), std::make_pair(0.0, 0.0));
    EXPECT_FALSE(ok);
    EXPECT_EQ(undefined.transform_point_to_lat_long("WGS84")->transform(1, 2, 0), std::make_pair(0.0, 0.0));
    EXPECT_TRUE(undefined.projection_parameters().isEmpty());
    QString name, zone;
    int index = 0;
    bool nad83 = false;
    EXPECT_FALSE(undefined.isStandardProjection(name, index));
    EXPECT_FALSE(undefined.is_state_plane_projection(name, zone, nad83));
    EXPECT_FALSE(undefined.has_same_geo_system_as_epsg(999999));
    double a = 0, b = 0, c = 0, d = 0;
    EXPECT_FALSE(RKCoordinateSystem::area_of_use(999999, a, b, c, d));
    EXPECT_EQ(undefined.create_transform(fromEpsg(4326)), nullptr);
    EXPECT_EQ(undefined.esri_wkt(), "");
    EXPECT_EQ(fromEpsg(32631).deviation_between_grid_north_and_true_north(95.0, 3.0), 0.0);
}

TEST_F(CoordinateSystem, KeepsAUsableWktByteForByte)
{
    // Pretty-printed, as gdalsrsinfo writes it: the text is not reformatted.
    const std::string text
        = "GEOGCS[\"WGS 84\",\n    DATUM[\"WGS_1984\",\n        SPHEROID[\"WGS 84\",6378137,"
          "298.257223563]],\n    PRIMEM[\"Greenwich\",0],\n    UNIT[\"degree\",0.0174532925199433]]";
    const RKCoordinateSystem system(text);
    EXPECT_EQ(system.wkt(), text);
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_GEOGRAPHIC);
    EXPECT_EQ(system, fromEpsg(4326));
}

TEST_F(CoordinateSystem, ReplacesProj4TextByWkt)
{
    const RKCoordinateSystem system("+proj=utm +zone=31 +datum=WGS84 +units=m +no_defs");
    EXPECT_EQ(system.wkt().rfind("PROJCS[", 0), 0u) << system.wkt();
    EXPECT_EQ(system.wkt().find("+proj"), std::string::npos);
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_PROJECTED);
    EXPECT_EQ(system, fromEpsg(32631));
}

TEST_F(CoordinateSystem, ComparesDefinitionsThenMeanings)
{
    EXPECT_EQ(RKCoordinateSystem(), RKCoordinateSystem("unknown"));
    const RKCoordinateSystem utm = fromEpsg(32631);
    const RKCoordinateSystem copy(utm);
    EXPECT_EQ(copy, utm);
    EXPECT_EQ(copy.wkt(), utm.wkt());
    // The same system in WKT 2.
    const RKCoordinateSystem other(coordinate_test::wkt2OfEpsg(32631));
    EXPECT_NE(other.wkt(), utm.wkt());
    EXPECT_EQ(other, utm);
    // A geographic system without axes and one that names them are the same.
    const RKCoordinateSystem noAxes(
        "GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS 84\",6378137,"
        "298.257223563]],PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]]");
    EXPECT_EQ(noAxes, fromEpsg(4326));
    EXPECT_NE(utm, fromEpsg(32632));
    EXPECT_NE(utm, RKCoordinateSystem());

    RKCoordinateSystem assigned;
    assigned = utm;
    EXPECT_EQ(assigned.wkt(), utm.wkt());
    assigned = assigned;
    EXPECT_EQ(assigned.wkt(), utm.wkt());
}

TEST_F(CoordinateSystem, SetterAcceptsAnyText)
{
    RKCoordinateSystem system = fromEpsg(4326);
    system.wkt("garbage");
    EXPECT_EQ(system.wkt(), "garbage");
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_UNDEFINED);
    system.wkt(fromEpsg(27700).wkt());
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_PROJECTED);
}

TEST_F(CoordinateSystem, TellsAnUnusableProjection)
{
    EXPECT_EQ(RKCoordinateSystem(unusableLambertWkt()).wkt(), "Undefined");

    RKCoordinateSystem system;
    system.wkt(unusableLambertWkt());
    EXPECT_TRUE(system.reference()->IsProjected());
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_INVALID_PROJECTION);
    EXPECT_EQ(system.summary(), "Coordinate System: Invalid Projection Parameters");
    EXPECT_FALSE(system.valid_transform_to_lat_long());
    EXPECT_EQ(system.deviation_between_grid_north_and_true_north(10.0, 10.0), 0.0);
    EXPECT_EQ(system.projection_summary(), "");
}

TEST_F(CoordinateSystem, ReferenceOutlivesChangesOfTheDefinition)
{
    RKCoordinateSystem system = fromEpsg(27700);
    OGRSpatialReference* first = system.reference();
    EXPECT_EQ(system.reference(), first) << "a valid reference is built once";
    system.wkt(fromEpsg(4326).wkt());
    OGRSpatialReference* second = system.reference();
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->IsProjected()) << "the superseded reference is still held";
    EXPECT_TRUE(second->IsGeographic());

    RKCoordinateSystem undefined;
    EXPECT_EQ(undefined.reference(), undefined.reference()) << "no new empty reference on every call";
    undefined.wkt(fromEpsg(32631).wkt());
    EXPECT_TRUE(undefined.reference()->IsProjected());
    EXPECT_EQ(undefined.reference()->GetAxisMappingStrategy(), OAMS_TRADITIONAL_GIS_ORDER);
}

struct Proj4Case
{
    int epsg;
    const char* proj4; // as gdalsrsinfo -o proj4 EPSG:<code> prints it
};

class Proj4Text : public CoordinateSystem, public ::testing::WithParamInterface<Proj4Case>
{
};

TEST_P(Proj4Text, MeansWhatGdalsrsinfoPrints)
{
    expectSameProj4Meaning(fromEpsg(GetParam().epsg).proj4(), GetParam().proj4);
}

INSTANTIATE_TEST_SUITE_P(EpsgCodes, Proj4Text,
    ::testing::Values(Proj4Case {4326, "+proj=longlat +datum=WGS84 +no_defs"},
        Proj4Case {32631, "+proj=utm +zone=31 +datum=WGS84 +units=m +no_defs"},
        Proj4Case {27700,
            "+proj=tmerc +lat_0=49 +lon_0=-2 +k=0.9996012717 +x_0=400000 +y_0=-100000 +ellps=airy "
            "+units=m +no_defs"},
        Proj4Case {2263,
            "+proj=lcc +lat_0=40.1666666666667 +lon_0=-74 +lat_1=41.0333333333333 "
            "+lat_2=40.6666666666667 +x_0=300000 +y_0=0 +datum=NAD83 +units=us-ft +no_defs"},
        Proj4Case {3857,
            "+proj=merc +a=6378137 +b=6378137 +lat_ts=0 +lon_0=0 +x_0=0 +y_0=0 +k=1 +units=m "
            "+nadgrids=@null +wktext +no_defs"}));

TEST_F(CoordinateSystem, WritesEsriWktAsGdalsrsinfoDoes)
{
    // gdalsrsinfo -o wkt_esri EPSG:32631 and EPSG:27700
    const std::string utm = "PROJCS[\"WGS_1984_UTM_Zone_31N\",GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\","
                            "SPHEROID[\"WGS_1984\",6378137.0,298.257223563]],PRIMEM[\"Greenwich\",0.0],"
                            "UNIT[\"Degree\",0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],"
                            "PARAMETER[\"False_Easting\",500000.0],PARAMETER[\"False_Northing\",0.0],"
                            "PARAMETER[\"Central_Meridian\",3.0],PARAMETER[\"Scale_Factor\",0.9996],"
                            "PARAMETER[\"Latitude_Of_Origin\",0.0],UNIT[\"Meter\",1.0]]";
    const std::string grid
        = "PROJCS[\"British_National_Grid\",GEOGCS[\"GCS_OSGB_1936\",DATUM[\"D_OSGB_1936\","
          "SPHEROID[\"Airy_1830\",6377563.396,299.3249646]],PRIMEM[\"Greenwich\",0.0],"
          "UNIT[\"Degree\",0.0174532925199433]],PROJECTION[\"Transverse_Mercator\"],"
          "PARAMETER[\"False_Easting\",400000.0],PARAMETER[\"False_Northing\",-100000.0],"
          "PARAMETER[\"Central_Meridian\",-2.0],PARAMETER[\"Scale_Factor\",0.9996012717],"
          "PARAMETER[\"Latitude_Of_Origin\",49.0],UNIT[\"Meter\",1.0]]";
    for (const auto& [code, expected] : {std::pair<int, std::string> {32631, utm}, {27700, grid}}) {
        SCOPED_TRACE(code);
        const std::string esri = fromEpsg(code).esri_wkt();
        EXPECT_NE(esri.find("PROJECTION[\"Transverse_Mercator\"]"), std::string::npos) << esri;
        EXPECT_NE(esri.find("PARAMETER[\"False_Easting\""), std::string::npos) << esri;
        EXPECT_NE(esri.find("UNIT[\"Meter\",1.0]"), std::string::npos) << esri;
        EXPECT_TRUE(sameSystem(esri, expected)) << esri;
    }
    EXPECT_EQ(fromEpsg(4326).esri_wkt(),
        "GEOGCS[\"GCS_WGS_1984\",DATUM[\"D_WGS_1984\",SPHEROID[\"WGS_1984\",6378137.0,298.257223563]],"
        "PRIMEM[\"Greenwich\",0.0],UNIT[\"Degree\",0.0174532925199433]]");
}

TEST_F(CoordinateSystem, ReadsEsriWktBack)
{
    RKCoordinateSystem system;
    system.wkt(fromEpsg(32631).esri_wkt());
    ASSERT_TRUE(system.morphFromESRI());
    EXPECT_EQ(system.wkt().find("GCS_WGS_1984"), std::string::npos) << system.wkt();
    EXPECT_EQ(system, fromEpsg(32631));
    EXPECT_EQ(system.utm_zone(), 31);
}

TEST_F(CoordinateSystem, TakesASpatialReference)
{
    OGRSpatialReference grid;
    ASSERT_EQ(grid.importFromEPSG(27700), OGRERR_NONE);
    RKCoordinateSystem system;
    system.set_from_spatial_reference(&grid);
    EXPECT_EQ(system.wkt().rfind("PROJCS[", 0), 0u);
    EXPECT_EQ(system, fromEpsg(27700));
    system.set_from_spatial_reference(nullptr);
    EXPECT_EQ(system.wkt(), "Undefined");
}

TEST_F(CoordinateSystem, SummarisesInOneLine)
{
    EXPECT_EQ(fromEpsg(32631).summary(), "Coordinate System: WGS_1984   Projection:UTM ( zone:31N )");
    EXPECT_EQ(fromEpsg(32731).summary(), "Coordinate System: WGS_1984   Projection:UTM ( zone:31S )");
    EXPECT_EQ(fromEpsg(4326).summary(), "Coordinate System: WGS_1984");
    EXPECT_EQ(fromEpsg(27700).summary(),
        "Coordinate System: Ordnance_Survey_of_Great_Britain_1936   "
        "Projection:Transverse_Mercator");
    EXPECT_EQ(fromEpsg(2263).summary(),
        "Coordinate System: North_American_Datum_1983   Projection:Lambert_Conformal_Conic_2SP");
}

TEST_F(CoordinateSystem, AnswersUtmQueries)
{
    EXPECT_EQ(fromEpsg(32631).utm_zone(), 31);
    EXPECT_TRUE(fromEpsg(32631).utm_zone_is_north());
    EXPECT_EQ(fromEpsg(32731).utm_zone(), 31);
    EXPECT_FALSE(fromEpsg(32731).utm_zone_is_north());
    EXPECT_EQ(fromEpsg(27700).utm_zone(), 0);
    EXPECT_FALSE(fromEpsg(27700).utm_zone_is_north());
    EXPECT_FALSE(fromEpsg(4326).utm_zone_is_north());
}

TEST_F(CoordinateSystem, ReadsTheEllipsoidAndPrimeMeridian)
{
    const RKCoordinateSystem grid = fromEpsg(27700); // Airy 1830
    bool ok = false;
    EXPECT_DOUBLE_EQ(grid.semi_major(&ok), 6377563.396);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(grid.semi_minor(&ok), 6356256.909, 1e-3);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(grid.inverse_flattening(&ok), 299.3249646);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(grid.semi_major(), 6377563.396) << "the flag is optional";
    EXPECT_EQ(grid.prime_meridian(&ok), 0.0);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(fromEpsg(27572).prime_meridian(), 2.33722917, 1e-8) << "Paris, in degrees";
    RKCoordinateSystem().prime_meridian(&ok);
    EXPECT_FALSE(ok);
}

TEST_F(CoordinateSystem, ComparesGeographicSystems)
{
    const RKCoordinateSystem utm = fromEpsg(32631);
    EXPECT_EQ(utm.geographic_system_name(), "WGS_1984");
    EXPECT_TRUE(utm.has_same_geo_system_as_epsg(4326));
    EXPECT_FALSE(utm.has_same_geo_system_as_epsg(4277));
    EXPECT_FALSE(utm.has_same_geo_system_as_epsg(999999));
    EXPECT_TRUE(utm.has_same_geo_system_as_well_known("WGS84"));
    EXPECT_FALSE(utm.has_same_geo_system_as_well_known("NAD27"));
    EXPECT_FALSE(utm.has_same_geo_system_as_well_known("no such datum"));

    // The whole systems are compared, not only their geographic parts.
    EXPECT_TRUE(utm.has_same_geo_system_as_WKT(fromEpsg(32631).wkt()));
    EXPECT_TRUE(utm.has_same_geo_system_as_WKT("+proj=utm +zone=31 +datum=WGS84"));
    EXPECT_FALSE(utm.has_same_geo_system_as_WKT(fromEpsg(32632).wkt()));
    EXPECT_FALSE(utm.has_same_geo_system_as_WKT(fromEpsg(4326).wkt()));
}

TEST_F(CoordinateSystem, CopiesTheGeographicSystemOfAnother)
{
    RKCoordinateSystem system = fromEpsg(32631);
    system.copy_geographic_system(fromEpsg(27700));
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_GEOGRAPHIC);
    EXPECT_EQ(system, fromEpsg(4277)) << system.wkt();
}

TEST_F(CoordinateSystem, TakesEpsgSystems)
{
    RKCoordinateSystem system;
    ASSERT_TRUE(system.set_epsg_geographic_system(27700));
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_PROJECTED);
    ASSERT_TRUE(system.set_epsg_geographic_system(4326));
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_GEOGRAPHIC);
    EXPECT_FALSE(system.set_epsg_geographic_system(999999));
    EXPECT_EQ(system.wkt(), "Undefined");
}

TEST_F(CoordinateSystemWithGdalHandler, UnknownEpsgCodeThrowsAndKeepsTheSystem)
{
    RKCoordinateSystem system = fromEpsg(27700);
    const std::string before = system.wkt();
    OGRSpatialReference* cached = system.reference();
    EXPECT_THROW(system.set_epsg_geographic_system(999999), rkx::rkUtils::GDALException);
    EXPECT_EQ(system.wkt(), before);
    EXPECT_EQ(system.reference(), cached);
    EXPECT_TRUE(cached->IsProjected());
    // Queries answer through their results.
    EXPECT_FALSE(system.has_same_geo_system_as_epsg(999999));
    double easting = 1.0, northing = 2.0;
    EXPECT_FALSE(RKCoordinateSystem::false_easting_and_northing(999999, easting, northing));
}

TEST_F(CoordinateSystem, MakesWellKnownGeographicSystems)
{
    RKCoordinateSystem system;
    system.set_well_known_geographic_system("WGS84");
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_GEOGRAPHIC);
    EXPECT_EQ(system, fromEpsg(4326));

    // On a projected system only the geographic part is replaced.
    RKCoordinateSystem utm = fromEpsg(32631);
    utm.set_well_known_geographic_system("NAD27");
    EXPECT_EQ(utm.coord_system_type(), RKCoordinateSystem::CS_PROJECTED);
    EXPECT_EQ(utm.utm_zone(), 31);
    EXPECT_TRUE(utm.has_same_geo_system_as_epsg(4267));
}

TEST_F(CoordinateSystem, ReadsFalseEastingAndNorthingOfEpsgCodes)
{
    double easting = -1.0, northing = -1.0;
    EXPECT_TRUE(RKCoordinateSystem::false_easting_and_northing(2056, easting, northing));
    EXPECT_DOUBLE_EQ(easting, 2600000.0);
    EXPECT_DOUBLE_EQ(northing, 1200000.0);

    EXPECT_FALSE(RKCoordinateSystem::false_easting_and_northing(32631, easting, northing));
    EXPECT_DOUBLE_EQ(easting, 500000.0);
    EXPECT_DOUBLE_EQ(northing, 0.0);
    EXPECT_FALSE(RKCoordinateSystem::false_easting_and_northing(27700, easting, northing));
    EXPECT_DOUBLE_EQ(easting, 400000.0);
    EXPECT_DOUBLE_EQ(northing, -100000.0);
    EXPECT_FALSE(RKCoordinateSystem::false_easting_and_northing(4326, easting, northing));
    EXPECT_DOUBLE_EQ(easting, 0.0);

    easting = 7.0;
    northing = 8.0;
    EXPECT_FALSE(RKCoordinateSystem::false_easting_and_northing(999999, easting, northing));
    EXPECT_EQ(easting, 7.0);
    EXPECT_EQ(northing, 8.0);
}

TEST_F(CoordinateSystem, MeasuresGridConvergence)
{
    const RKCoordinateSystem utm = fromEpsg(32631);
    // proj -V +proj=utm +zone=31 +datum=WGS84 at 6E 51.5N: convergence
    // 2.34866253 degrees, grid north east of true north. The step of 1e-5
    // degrees along the meridian is good to about 1e-5 degrees.
    EXPECT_NEAR(utm.deviation_between_grid_north_and_true_north(51.5, 6.0), -2.34866253, 1e-4);
    EXPECT_NEAR(utm.deviation_between_grid_north_and_true_north(51.5, 0.0), 2.34866253, 1e-4);
    EXPECT_NEAR(utm.deviation_between_grid_north_and_true_north(51.5, 3.0), 0.0, 1e-6);
    EXPECT_EQ(fromEpsg(4326).deviation_between_grid_north_and_true_north(51.5, 6.0), 0.0);
    EXPECT_EQ(RKCoordinateSystem().deviation_between_grid_north_and_true_north(51.5, 6.0), 0.0);
}

} // namespace
