#include <gdal_priv.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

TEST(Gdal, MemoryRasterKeepsBandValuesAndGeotransform)
{
    GDALAllRegister();
    GDALDriver* driver = GetGDALDriverManager()->GetDriverByName("MEM");
    ASSERT_NE(driver, nullptr);

    const int width = 4, height = 3;
    GDALDatasetUniquePtr dataset(driver->Create("", width, height, 1, GDT_Float32, nullptr));
    ASSERT_NE(dataset, nullptr);

    std::array<double, 6> transform {500000.0, 25.0, 0.0, 6000000.0, 0.0, -25.0};
    ASSERT_EQ(dataset->SetGeoTransform(transform.data()), CE_None);

    std::vector<float> written(width * height);
    for (size_t i = 0; i < written.size(); ++i)
        written[i] = 0.5f * static_cast<float>(i) - 2.0f;
    GDALRasterBand* band = dataset->GetRasterBand(1);
    ASSERT_EQ(band->RasterIO(GF_Write, 0, 0, width, height, written.data(), width, height, GDT_Float32, 0, 0),
        CE_None);

    std::vector<float> read(width * height, 0.0f);
    ASSERT_EQ(
        band->RasterIO(GF_Read, 0, 0, width, height, read.data(), width, height, GDT_Float32, 0, 0), CE_None);
    EXPECT_EQ(read, written);

    std::array<double, 6> readTransform {};
    ASSERT_EQ(dataset->GetGeoTransform(readTransform.data()), CE_None);
    EXPECT_EQ(readTransform, transform);
}

TEST(Gdal, TraditionalAxisOrderPutsEastingFirst)
{
    OGRSpatialReference geographic;
    OGRSpatialReference utm31n;
    ASSERT_EQ(geographic.importFromEPSG(4326), OGRERR_NONE);
    ASSERT_EQ(utm31n.importFromEPSG(32631), OGRERR_NONE);
    // Without this GDAL 3 takes EPSG:4326 as latitude first and swaps silently.
    geographic.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    utm31n.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);

    using Transform = std::unique_ptr<OGRCoordinateTransformation, void (*)(OGRCoordinateTransformation*)>;
    Transform forward(
        OGRCreateCoordinateTransformation(&geographic, &utm31n), OGRCoordinateTransformation::DestroyCT);
    Transform inverse(
        OGRCreateCoordinateTransformation(&utm31n, &geographic), OGRCoordinateTransformation::DestroyCT);
    ASSERT_NE(forward, nullptr);
    ASSERT_NE(inverse, nullptr);

    // 3 deg E is the zone's central meridian, so the easting is the false easting.
    double x = 3.0, y = 45.0;
    ASSERT_TRUE(forward->Transform(1, &x, &y));
    EXPECT_NEAR(x, 500000.0, 1e-3); // millimetres
    EXPECT_NEAR(y, 4982950.4, 1.0); // northing of 45 deg N on WGS 84, to the metre

    ASSERT_TRUE(inverse->Transform(1, &x, &y));
    EXPECT_NEAR(x, 3.0, 1e-9); // degrees, about 0.1 mm
    EXPECT_NEAR(y, 45.0, 1e-9);
}
