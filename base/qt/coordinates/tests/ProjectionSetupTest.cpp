#include "base/qt/coordinates/RKCoordinateSystem.h"

#include "base/core/GDALException.h"

#include "base/qt/tests/CoordinateSystemFixtures.h"

#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using coordinate_test::fromEpsg;
using rkBase::RKCoordinateSystem;

class ProjectionSetup : public coordinate_test::QuietGdal
{
};

TEST_F(ProjectionSetup, MakesUtmZones)
{
    RKCoordinateSystem system = fromEpsg(4326);
    system.set_utm_projection(31, true);
    EXPECT_EQ(system.projection_type(), RKCoordinateSystem::UTM);
    EXPECT_EQ(system.projection_parameters(), QList<QVariant>({31, true}));
    EXPECT_EQ(system.projection_summary(), "UTM ( zone:31N )");
    EXPECT_EQ(system, fromEpsg(32631));
    // cs2cs -d 6 EPSG:4326 EPSG:32631
    const auto [easting, northing] = system.transform_lat_long_to_point(51.5, 2.5);
    EXPECT_NEAR(easting, 465293.728435, 1e-3);
    EXPECT_NEAR(northing, 5705547.682124, 1e-3);

    system.set_utm_projection(31, false);
    EXPECT_EQ(system.projection_parameters(), QList<QVariant>({31, false}));
    EXPECT_EQ(system, fromEpsg(32731));
}

struct SetupCase
{
    const char* name;
    std::function<bool(RKCoordinateSystem&)> set;
    RKCoordinateSystem::ProjectionType type;
    std::vector<double> readBack; // the arguments, in catalogue order
};

class SetsAProjection : public ProjectionSetup, public ::testing::WithParamInterface<SetupCase>
{
};

// Every setter keeps the geographic system and its arguments come back from
// the read-back in the order they were given.
TEST_P(SetsAProjection, AndReadsItsArgumentsBack)
{
    RKCoordinateSystem system = fromEpsg(4326);
    ASSERT_TRUE(GetParam().set(system));
    ASSERT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_PROJECTED) << system.wkt();
    EXPECT_EQ(system.projection_type(), GetParam().type);
    EXPECT_TRUE(system.has_same_geo_system_as_epsg(4326));
    const QList<QVariant> values = system.projection_parameters();
    ASSERT_EQ(values.size(), static_cast<int>(GetParam().readBack.size()));
    for (int i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i].toDouble(), GetParam().readBack[i], 1e-9) << "value " << i;
}

using S = RKCoordinateSystem;

INSTANTIATE_TEST_SUITE_P(Setters, SetsAProjection,
    ::testing::Values(
        SetupCase {"Albers", [](S& s) { return s.set_albers_projection(10, 5, 1, 2, 50000, 20000); },
            S::AlbersConicEqualArea, {10, 5, 1, 2, 50000, 20000}},
        SetupCase {"AzimuthalEquidistant",
            [](S& s) { return s.set_azimuthal_equidistant_projection(10, 20, 5, 6); },
            S::AzimuthalEquidistant, {10, 20, 5, 6}},
        SetupCase {
            "Bonne", [](S& s) { return s.set_bonne_projection(10, 20, 5, 6); }, S::Bonne, {10, 20, 5, 6}},
        SetupCase {"CassiniSoldner", [](S& s) { return s.set_cassini_soldner_projection(10, 20, 5, 6); },
            S::CassiniSoldner, {10, 20, 5, 6}},
        SetupCase {"CylindricalEqualArea",
            [](S& s) { return s.set_cyclindrical_equal_area_projection(10, 20, 5, 6); },
            S::CylindricalEqualArea, {10, 20, 5, 6}},
        SetupCase {"EquidistantConic",
            [](S& s) { return s.set_equidistant_conic_projection(10, 5, 1, 2, 5, 6); }, S::EquidistantConic,
            {10, 5, 1, 2, 5, 6}},
        SetupCase {"Equirectangular", [](S& s) { return s.set_equirectangular_projection(10, 20, 5, 6); },
            S::Equirectangular, {10, 20, 5, 6}},
        SetupCase {"EquirectangularGeneralized",
            [](S& s) { return s.set_equirectangular2(10, 20, 30, 5, 6); }, S::EquirectangularGeneralized,
            {10, 20, 30, 5, 6}},
        SetupCase {"Geostationary", [](S& s) { return s.set_GEOS(10, 35785831, 5, 6); },
            S::GeostationarySatellite, {10, 35785831, 5, 6}},
        SetupCase {
            "GoodeHomolosine", [](S& s) { return s.set_GH(10, 5, 6); }, S::GoodeHomolosine, {10, 5, 6}},
        SetupCase {
            "GallStereographic", [](S& s) { return s.set_GS(10, 5, 6); }, S::GallStereographic, {10, 5, 6}},
        SetupCase {"GaussSchreiber", [](S& s) { return s.set_GaussSchreiberTMercator(10, 20, 0.9, 5, 6); },
            S::GaussSchreiberTransverseMercator, {10, 20, 0.9, 5, 6}},
        SetupCase {"Hotine", [](S& s) { return s.set_HOM(45, 10, 30, 31, 0.9, 5, 6); },
            S::HotineObliqueMercator, {45, 10, 30, 31, 0.9, 5, 6}},
        SetupCase {"HotineAzimuthCenter", [](S& s) { return s.set_HOMAC(45, 10, 30, 31, 0.9, 5, 6); },
            S::HotineObliqueMercatorAzimuthCenter, {45, 10, 30, 31, 0.9, 5, 6}},
        SetupCase {"Krovak",
            [](S& s) { return s.set_Krovak(49.5, 24.8333333333333, 30.2881397527778, 78.5, 0.9999, 5, 6); },
            S::Krovak, {49.5, 24.8333333333333, 30.2881397527778, 78.5, 0.9999, 5, 6}},
        SetupCase {"LambertAzimuthal", [](S& s) { return s.set_LAEA(10, 20, 5, 6); },
            S::LambertAzimuthalEqualArea, {10, 20, 5, 6}},
        SetupCase {"LambertConformal",
            [](S& s) { return s.set_lambert_conformal_conic_projection(20, 10, 5, 6, 7, 8); },
            S::LambertConformalConic, {20, 10, 5, 6, 7, 8}},
        SetupCase {"LCC", [](S& s) { return s.set_LCC(20, 10, 5, 6, 7, 8); }, S::LambertConformalConic,
            {20, 10, 5, 6, 7, 8}},
        SetupCase {"LCC1SP", [](S& s) { return s.set_LCC1SP(20, 10, 0.9, 5, 6); },
            S::LambertConformalConic1SP, {20, 10, 0.9, 5, 6}},
        SetupCase {"LCCBelgium", [](S& s) { return s.set_LCCB(20, 10, 5, 6, 7, 8); },
            S::LambertConformalConicBelgium, {20, 10, 5, 6, 7, 8}},
        // The Miller projection has no latitude parameter of its own.
        SetupCase {"Miller", [](S& s) { return s.set_MC(0, 20, 5, 6); }, S::MillerCylindrical, {0, 20, 5, 6}},
        SetupCase {"Mercator", [](S& s) { return s.set_mercator_projection(0, 20, 0.9, 5, 6); }, S::Mercator,
            {0, 20, 0.9, 5, 6}},
        SetupCase {"Mollweide", [](S& s) { return s.set_Mollweide(20, 5, 6); }, S::Mollweide, {20, 5, 6}},
        SetupCase {"NewZealand", [](S& s) { return s.set_NZMG(-41, 173, 2510000, 6023150); },
            S::NewZealandMapGrid, {-41, 173, 2510000, 6023150}},
        SetupCase {"ObliqueStereographic", [](S& s) { return s.set_OS(10, 20, 0.9, 5, 6); },
            S::ObliqueStereographic, {10, 20, 0.9, 5, 6}},
        SetupCase {"Orthographic", [](S& s) { return s.set_Orthographic(10, 20, 5, 6); }, S::Orthographic,
            {10, 20, 5, 6}},
        SetupCase {
            "Polyconic", [](S& s) { return s.set_Polyconic(10, 20, 5, 6); }, S::Polyconic, {10, 20, 5, 6}},
        SetupCase {"PolarStereographic", [](S& s) { return s.set_PS(90, 20, 0.9, 5, 6); },
            S::PolarStereographic, {90, 20, 0.9, 5, 6}},
        SetupCase {"Robinson", [](S& s) { return s.set_Robinson(20, 5, 6); }, S::Robinson, {20, 5, 6}},
        SetupCase {"Sinusoidal", [](S& s) { return s.set_Sinusoidal(20, 5, 6); }, S::Sinusoidal, {20, 5, 6}},
        SetupCase {"Stereographic", [](S& s) { return s.set_Stereographic(10, 20, 0.9, 5, 6); },
            S::Stereographic, {10, 20, 0.9, 5, 6}},
        // GDAL 3 writes the Swiss oblique cylindrical projection as the
        // Hotine oblique Mercator about its centre with a 90 degree azimuth.
        SetupCase {"SwissObliqueCylindrical", [](S& s) { return s.set_SOC(46.95, 7.43, 600000, 200000); },
            S::HotineObliqueMercatorAzimuthCenter, {46.95, 7.43, 90, 90, 1, 600000, 200000}},
        SetupCase {"TransverseMercator",
            [](S& s) { return s.set_transverse_mercator_projection(10, 20, 0.9, 5, 6); },
            S::TransverseMercator, {10, 20, 0.9, 5, 6}},
        SetupCase {"TwoPointEquidistant", [](S& s) { return s.set_TPED(10, 20, 30, 40, 5, 6); },
            S::TwoPointEquidistant, {10, 20, 30, 40, 5, 6}},
        SetupCase {"VanDerGrinten", [](S& s) { return s.set_VDG(20, 5, 6); }, S::VanDerGrinten, {20, 5, 6}},
        // Outside the catalogue.
        SetupCase {
            "Gnomonic", [](S& s) { return s.set_Gnomonic(10, 20, 5, 6); }, S::Gnomonic, {10, 20, 5, 6}},
        SetupCase {"HotineTwoPoint", [](S& s) { return s.set_HOM2PNO(45, 40, 10, 50, 20, 0.9, 5, 6); },
            S::HotineObliqueMercatorTwoPointNaturalOrigin, {40, 10, 50, 20, 0.9, 5, 6}},
        SetupCase {"WorldPolyconic", [](S& s) { return s.set_IWMPolyconic(10, 20, 30, 5, 6); },
            S::InternationalMapOfTheWorldPolyconic, {10, 20, 30, 5, 6}},
        SetupCase {"Wagner", [](S& s) { return s.set_Wagner(3, 10, 5, 6); }, S::Wagner, {3, 10, 5, 6}}),
    [](const ::testing::TestParamInfo<SetupCase>& info) { return std::string(info.param.name); });

TEST_F(ProjectionSetup, EckertVariantsReadBackTheirNumber)
{
    for (int variant = 1; variant <= 6; ++variant) {
        RKCoordinateSystem system = fromEpsg(4326);
        ASSERT_TRUE(system.set_eckert_projection(variant, 15, 5, 6));
        EXPECT_EQ(system.projection_type(), RKCoordinateSystem::Eckert);
        const QList<QVariant> values = system.projection_parameters();
        ASSERT_EQ(values.size(), 4);
        EXPECT_EQ(values[0], QVariant(variant));
        EXPECT_DOUBLE_EQ(values[1].toDouble(), 15.0);
    }
}

TEST_F(ProjectionSetup, KeepsTheGeographicSystemAndItsAngularUnit)
{
    // NTF (Paris) counts its angles in grads from the Paris meridian; the
    // setters take degrees, and the result is the French Lambert zone II.
    RKCoordinateSystem system = fromEpsg(4807);
    ASSERT_TRUE(system.set_LCC1SP(46.8, 0, 0.99987742, 600000, 2200000));
    EXPECT_EQ(system, fromEpsg(27572));
    const QList<QVariant> values = system.projection_parameters();
    ASSERT_EQ(values.size(), 5);
    EXPECT_NEAR(values[0].toDouble(), 46.8, 1e-9);
    EXPECT_NEAR(system.prime_meridian(), 2.33722917, 1e-8);

    // NAD83 / New York Long Island in metres: cs2cs -d 6 EPSG:4269 EPSG:32118.
    RKCoordinateSystem longIsland = fromEpsg(4269);
    ASSERT_TRUE(longIsland.set_lambert_conformal_conic_projection(
        41.0 + 2.0 / 60.0, 40.0 + 40.0 / 60.0, 40.0 + 10.0 / 60.0, -74, 300000, 0));
    const auto [easting, northing] = longIsland.transform_lat_long_to_point(40.75, -73.98);
    EXPECT_NEAR(easting, 301689.039578, 1e-3);
    EXPECT_NEAR(northing, 64776.993418, 1e-3);
}

TEST_F(ProjectionSetup, RefusedArgumentsLeaveTheSystemAsItWas)
{
    RKCoordinateSystem system = fromEpsg(27700);
    const std::string before = system.wkt();
    EXPECT_FALSE(system.set_eckert_projection(9, 0, 0, 0));
    EXPECT_FALSE(system.set_Wagner(8, 0, 0, 0));
    EXPECT_EQ(system.wkt(), before);
}

TEST_F(ProjectionSetup, ProjectionsThatProjCannotUseAreInvalid)
{
    // OGR accepts these, but PROJ cannot set them up from these parameters:
    // the systems are kept and reported as invalid projections.
    const std::vector<std::function<bool(S&)>> setters = {
        [](S& s) { return s.set_TMSO(10, 20, 1, 5, 6); },
        [](S& s) { return s.set_TMG(10, 20, 5, 6); },
        [](S& s) { return s.set_TMVariant("Transverse_Mercator_MapInfo_21", 10, 20, 1, 5, 6); },
        [](S& s) { return s.set_LCC(20, -20, 0, 0, 0, 0); },
    };
    for (std::size_t i = 0; i < setters.size(); ++i) {
        RKCoordinateSystem system = fromEpsg(4326);
        ASSERT_TRUE(setters[i](system)) << i;
        EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_INVALID_PROJECTION) << i;
        EXPECT_EQ(system.projection_type(), RKCoordinateSystem::NotProjected) << i;
    }
}

TEST_F(ProjectionSetup, MakesWellKnownGeographicSystems)
{
    RKCoordinateSystem system;
    system.set_well_known_geographic_system("WGS84");
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_GEOGRAPHIC);
    EXPECT_EQ(system.projection_type(), RKCoordinateSystem::NotProjected);
    system.set_well_known_geographic_system("NAD83");
    EXPECT_EQ(system, fromEpsg(4269));
    system.set_well_known_geographic_system("no such datum");
    EXPECT_EQ(system, fromEpsg(4269));
}

TEST_F(ProjectionSetup, SetsAProjectionOnAnUndefinedSystem)
{
    RKCoordinateSystem system;
    ASSERT_TRUE(system.set_transverse_mercator_projection(0, 3, 0.9996, 500000, 0));
    EXPECT_TRUE(system.reference()->IsProjected()) << system.wkt();
}

} // namespace
