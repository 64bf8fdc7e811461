#include "base/qt/coordinates/RKCoordinateSystem.h"

#include "base/core/GDALException.h"

#include "base/qt/tests/CoordinateSystemFixtures.h"

#include <gdal_alg.h>
#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <thread>
#include <vector>

namespace {

using coordinate_test::fromEpsg;
using coordinate_test::unusableLambertWkt;
using rkBase::RKCoordinateSystem;

class CoordinateTransform : public coordinate_test::QuietGdal
{
};
class CoordinateTransformWithGdalHandler : public coordinate_test::ThrowingGdal
{
};

// The expected numbers come from PROJ's cs2cs (printed with -d 6 for metres
// and -d 9 for degrees) on this system's PROJ 9 database; the tolerances are
// those print precisions.
constexpr double metreTolerance = 1e-3;
constexpr double degreeTolerance = 1e-8;

struct ForwardCase
{
    int epsg;
    double latitude, longitude; // on the system's own geographic system
    double easting, northing; // cs2cs EPSG:<geographic> EPSG:<epsg>
};

class ProjectsOwnLatLong : public CoordinateTransform, public ::testing::WithParamInterface<ForwardCase>
{
};

TEST_P(ProjectsOwnLatLong, AsCs2csAndBack)
{
    const ForwardCase& c = GetParam();
    const RKCoordinateSystem system = fromEpsg(c.epsg);
    bool ok = false;
    const auto [easting, northing] = system.transform_lat_long_to_point(c.latitude, c.longitude, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(easting, c.easting, metreTolerance);
    EXPECT_NEAR(northing, c.northing, metreTolerance);

    bool fellBack = true;
    const auto [latitude, longitude]
        = system.transform_point_to_lat_long(easting, northing, 0.0, "", &ok, &fellBack);
    EXPECT_TRUE(ok);
    EXPECT_FALSE(fellBack) << "an empty name asks for the own geographic system";
    EXPECT_NEAR(latitude, c.latitude, 1e-9);
    EXPECT_NEAR(longitude, c.longitude, 1e-9);

    const auto reusable = system.transform_point_to_lat_long(QString());
    ASSERT_TRUE(reusable->is_valid());
    const auto again = reusable->transform(easting, northing, 123.0, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(again.first, c.latitude, 1e-9);
    EXPECT_NEAR(again.second, c.longitude, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(EpsgCodes, ProjectsOwnLatLong,
    ::testing::Values(ForwardCase {32631, 51.5, 2.5, 465293.728435, 5705547.682124},
        ForwardCase {27700, 52.0, -1.5, 434321.869053, 233671.743101}, // on OSGB 1936
        ForwardCase {2263, 40.75, -73.98, 989791.457349, 212522.519239}, // US survey feet
        ForwardCase {3857, 45.0, 10.0, 1113194.907933, 5621521.486192}));

TEST_F(CoordinateTransform, ConvertsFromAndToWgs84)
{
    // cs2cs EPSG:4326 EPSG:27700 takes OSGB36 to WGS 84 (6), a Helmert
    // transformation, as GDAL does; the own-system projection differs by
    // about 100 m.
    const RKCoordinateSystem grid = fromEpsg(27700);
    bool ok = false;
    const auto [easting, northing] = grid.transform_lat_long_to_point_using_wgs84(52.0, -1.5, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(easting, 434423.007236, metreTolerance);
    EXPECT_NEAR(northing, 233624.374787, metreTolerance);

    // The opposite direction takes (northing, easting) and gives (longitude,
    // latitude); cs2cs -d 9 EPSG:27700 EPSG:4326 (the inverse Helmert step
    // is not exact).
    const auto [longitude, latitude] = grid.transform_lat_long_to_point_from_wgs84(northing, easting, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(longitude, -1.499999988, degreeTolerance);
    EXPECT_NEAR(latitude, 51.999999996, degreeTolerance);

    const auto named = grid.transform_point_to_lat_long(434423.007236, 233624.374787, 0.0, "WGS84", &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(named.first, 51.999999996, degreeTolerance);
    EXPECT_NEAR(named.second, -1.499999988, degreeTolerance);

    const auto state = fromEpsg(2263).transform_lat_long_to_point_using_wgs84(40.75, -73.98, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(state.first, 989791.457349, metreTolerance);
    EXPECT_NEAR(state.second, 212522.519239, metreTolerance);
}

TEST_F(CoordinateTransform, ConvertsToANamedGeographicSystem)
{
    // cs2cs -d 9 EPSG:2263 EPSG:4267 and EPSG:4269 at (1000000, 200000) ftUS.
    const RKCoordinateSystem longIsland = fromEpsg(2263);
    bool ok = false;
    const auto nad27 = longIsland.transform_point_to_lat_long(1000000.0, 200000.0, 0.0, "NAD27", &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(nad27.first, 40.715616463, degreeTolerance);
    EXPECT_NEAR(nad27.second, -73.943617816, degreeTolerance);
    const auto nad83 = longIsland.transform_point_to_lat_long(1000000.0, 200000.0, 0.0, "EPSG:4269", &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(nad83.first, 40.715616479, degreeTolerance);
    EXPECT_NEAR(nad83.second, -73.943185068, degreeTolerance);
}

TEST_F(CoordinateTransform, UnknownGeographicSystemFallsBackVisibly)
{
    const RKCoordinateSystem grid = fromEpsg(27700);
    bool ok = false, fellBack = false;
    const auto own = grid.transform_point_to_lat_long(450000.0, 250000.0, 0.0, "", &ok, &fellBack);
    EXPECT_FALSE(fellBack);
    // cs2cs -d 9 EPSG:27700 EPSG:4277
    EXPECT_NEAR(own.first, 52.145614928, degreeTolerance);
    EXPECT_NEAR(own.second, -1.269225314, degreeTolerance);

    const auto unknown
        = grid.transform_point_to_lat_long(450000.0, 250000.0, 0.0, "Atlantis 1900", &ok, &fellBack);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(fellBack);
    EXPECT_EQ(unknown, own);

    // Callers that hand over a whole WKT get the own system as well, and are told so.
    grid.transform_point_to_lat_long(
        450000.0, 250000.0, 0.0, QString::fromStdString(grid.wkt()), &ok, &fellBack);
    EXPECT_TRUE(fellBack);

    const auto reusable = grid.transform_point_to_lat_long("Atlantis 1900");
    EXPECT_TRUE(reusable->fell_back_to_own_geographic_system());
    EXPECT_EQ(reusable->transform(450000.0, 250000.0, 0.0), own);
    EXPECT_FALSE(grid.transform_point_to_lat_long("WGS84")->fell_back_to_own_geographic_system());
    EXPECT_FALSE(grid.transform_point_to_lat_long("")->fell_back_to_own_geographic_system());
}

TEST_F(CoordinateTransform, OnlyValidProjectedSystemsConvertPoints)
{
    RKCoordinateSystem unusable;
    unusable.wkt(unusableLambertWkt());
    for (const RKCoordinateSystem& system : {fromEpsg(4326), RKCoordinateSystem(), unusable}) {
        SCOPED_TRACE(system.wkt());
        bool ok = true;
        EXPECT_EQ(system.transform_lat_long_to_point(10.0, 20.0, &ok), std::make_pair(0.0, 0.0));
        EXPECT_FALSE(ok);
        ok = true;
        EXPECT_EQ(system.transform_lat_long_to_point_using_wgs84(10.0, 20.0, &ok), std::make_pair(0.0, 0.0));
        EXPECT_FALSE(ok);
        ok = true;
        EXPECT_EQ(system.transform_lat_long_to_point_from_wgs84(10.0, 20.0, &ok), std::make_pair(0.0, 0.0));
        EXPECT_FALSE(ok);
        ok = true;
        EXPECT_EQ(
            system.transform_point_to_lat_long(10.0, 20.0, 0.0, "WGS84", &ok), std::make_pair(0.0, 0.0));
        EXPECT_FALSE(ok);

        const auto reusable = system.transform_point_to_lat_long("WGS84");
        ASSERT_NE(reusable, nullptr);
        EXPECT_FALSE(reusable->is_valid());
        ok = true;
        EXPECT_EQ(reusable->transform(10.0, 20.0, 0.0, &ok), std::make_pair(0.0, 0.0));
        EXPECT_FALSE(ok);
    }
}

TEST_F(CoordinateTransform, PointsThatDoNotTransformAreReportedAsFailures)
{
    // An orthographic view of the earth centred on (0, 0): the far side of
    // the globe and points off its disc have no image.
    const RKCoordinateSystem ortho("+proj=ortho +lat_0=0 +lon_0=0 +datum=WGS84 +units=m +no_defs");
    ASSERT_EQ(ortho.coord_system_type(), RKCoordinateSystem::CS_PROJECTED);
    bool ok = true;
    EXPECT_EQ(ortho.transform_lat_long_to_point(0.0, 180.0, &ok), std::make_pair(0.0, 0.0));
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(ortho.transform_lat_long_to_point_using_wgs84(0.0, 180.0, &ok), std::make_pair(0.0, 0.0));
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(ortho.transform_lat_long_to_point_from_wgs84(0.0, 1e8, &ok), std::make_pair(0.0, 0.0));
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(ortho.transform_point_to_lat_long(1e8, 0.0, 0.0, "", &ok), std::make_pair(0.0, 0.0));
    EXPECT_FALSE(ok);
    const auto reusable = ortho.transform_point_to_lat_long("");
    ok = true;
    EXPECT_EQ(reusable->transform(1e8, 0.0, 0.0, &ok), std::make_pair(0.0, 0.0));
    EXPECT_FALSE(ok);
    // The same objects go on converting good points.
    const auto centre = reusable->transform(0.0, 0.0, 0.0, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(centre.first, 0.0, 1e-9);
    EXPECT_NEAR(centre.second, 0.0, 1e-9);
}

TEST_F(CoordinateTransformWithGdalHandler, FailedPointsDoNotThrowThroughTheHandler)
{
    const RKCoordinateSystem ortho("+proj=ortho +lat_0=0 +lon_0=0 +datum=WGS84 +units=m +no_defs");
    bool ok = true;
    EXPECT_EQ(ortho.transform_lat_long_to_point(0.0, 180.0, &ok), std::make_pair(0.0, 0.0));
    EXPECT_FALSE(ok);
    EXPECT_EQ(ortho.transform_point_to_lat_long("")->transform(1e8, 0.0, 0.0, &ok), std::make_pair(0.0, 0.0));
    EXPECT_FALSE(ok);
}

TEST_F(CoordinateTransform, CreatesTransformationsBetweenSystems)
{
    const RKCoordinateSystem grid = fromEpsg(27700);
    std::unique_ptr<OGRCoordinateTransformation, void (*)(OGRCoordinateTransformation*)> transformation(
        grid.create_transform(fromEpsg(4326)), &OGRCoordinateTransformation::DestroyCT);
    ASSERT_NE(transformation, nullptr);
    double x = 434423.007236, y = 233624.374787;
    ASSERT_TRUE(transformation->Transform(1, &x, &y));
    EXPECT_NEAR(x, -1.499999988, degreeTolerance) << "x is the longitude";
    EXPECT_NEAR(y, 51.999999996, degreeTolerance);

    EXPECT_EQ(grid.create_transform(RKCoordinateSystem()), nullptr);
    EXPECT_EQ(RKCoordinateSystem().create_transform(grid), nullptr);
}

TEST_F(CoordinateTransformWithGdalHandler, CreationFailuresBecomeNullAndFreeTheLock)
{
    const RKCoordinateSystem grid = fromEpsg(27700);
    EXPECT_EQ(grid.create_transform(RKCoordinateSystem()), nullptr);

    // The thread-safe creator passes GDAL's exception on; the lock is free
    // afterwards (a held lock would hang the next creation).
    OGRSpatialReference empty;
    EXPECT_THROW(RKCoordinateSystem::createCoordinateTransfThreadSafely(&empty, grid.reference()),
        rkx::rkUtils::GDALException);
    OGRCoordinateTransformation* created = RKCoordinateSystem::createCoordinateTransfThreadSafely(
        grid.reference(), fromEpsg(4326).reference());
    EXPECT_NE(created, nullptr);
    OGRCoordinateTransformation::DestroyCT(created);
    EXPECT_TRUE(grid.valid_transform_to_lat_long());
}

TEST_F(CoordinateTransform, CreatesImageTransformers)
{
    GDALAllRegister();
    GDALDriver* memory = GetGDALDriverManager()->GetDriverByName("MEM");
    ASSERT_NE(memory, nullptr);
    std::unique_ptr<GDALDataset> source(memory->Create("", 10, 10, 1, GDT_Byte, nullptr));
    std::unique_ptr<GDALDataset> target(memory->Create("", 10, 10, 1, GDT_Byte, nullptr));
    double utmTransform[6] = {465000.0, 100.0, 0.0, 5706000.0, 0.0, -100.0};
    double geographicTransform[6] = {2.49, 0.001, 0.0, 51.51, 0.0, -0.001};
    source->SetGeoTransform(utmTransform);
    target->SetGeoTransform(geographicTransform);
    const std::string utm = fromEpsg(32631).wkt();
    const std::string wgs84 = fromEpsg(4326).wkt();

    void* transformer = RKCoordinateSystem::gdalCreateGenImgProjTransformerThreadSafely(
        source.get(), utm.c_str(), target.get(), wgs84.c_str(), 0);
    ASSERT_NE(transformer, nullptr);
    // The source pixel of (465293.728435, 5705547.682124), at 51.5 N 2.5 E,
    // lands on target pixel (10, 10).
    double x = (465293.728435 - 465000.0) / 100.0, y = (5706000.0 - 5705547.682124) / 100.0, z = 0.0;
    int success = 0;
    ASSERT_TRUE(GDALGenImgProjTransform(transformer, FALSE, 1, &x, &y, &z, &success));
    EXPECT_TRUE(success);
    EXPECT_NEAR(x, 10.0, 1e-6);
    EXPECT_NEAR(y, 10.0, 1e-6);
    GDALDestroyGenImgProjTransformer(transformer);
}

TEST_F(CoordinateTransform, ConvertsOnSeveralThreadsAtOnce)
{
    const std::array<int, 4> codes = {32631, 27700, 2263, 3857};
    std::vector<std::pair<double, double>> expected;
    for (int code : codes)
        expected.push_back(fromEpsg(code).transform_lat_long_to_point(45.0, 1.0));

    std::vector<int> mismatches(codes.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        threads.emplace_back([&, i] {
            CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
            RKCoordinateSystem system;
            system.set_epsg_geographic_system(codes[i]);
            for (int round = 0; round < 25; ++round) {
                const auto point = system.transform_lat_long_to_point(45.0, 1.0);
                const auto back = system.transform_point_to_lat_long(point.first, point.second, 0.0, "");
                if (std::abs(point.first - expected[i].first) > metreTolerance
                    || std::abs(back.first - 45.0) > 1e-9 || std::abs(back.second - 1.0) > 1e-9)
                    ++mismatches[i];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(codes.size(), 0));
}

} // namespace
