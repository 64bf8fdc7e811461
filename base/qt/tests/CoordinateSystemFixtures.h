#pragma once

#include "base/qt/images/GDALErrorHandler.h"
#include "base/qt/coordinates/RKCoordinateSystem.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace rkBase {

// Failed comparisons show the definitions.
inline void PrintTo(const RKCoordinateSystem& system, std::ostream* out)
{
    *out << system.wkt();
}

} // namespace rkBase

namespace coordinate_test {

// GDAL reports errors to the handler on top of the calling thread's stack.
// Most tests run with a quiet handler, as in a process without the system's
// GDAL error handler; the throwing fixture puts the system's callback on top,
// as the viewer does at start-up. Both leave the stack as they found it.
class QuietGdal : public ::testing::Test
{
private:
    CPLErrorHandlerPusher m_quiet {CPLQuietErrorHandler};
};

class ThrowingGdal : public ::testing::Test
{
private:
    CPLErrorHandlerPusher m_throwing {&GDALErrorHandler::errorCallback};
};

inline rkBase::RKCoordinateSystem fromEpsg(int code)
{
    rkBase::RKCoordinateSystem system;
    EXPECT_TRUE(system.set_epsg_geographic_system(code)) << "EPSG " << code;
    return system;
}

// The WKT 2 text of an EPSG system: the same system as fromEpsg(code) in
// other words.
inline std::string wkt2OfEpsg(int code)
{
    OGRSpatialReference reference;
    EXPECT_EQ(reference.importFromEPSG(code), OGRERR_NONE);
    char* text = nullptr;
    const char* const format[] = {"FORMAT=WKT2_2019", nullptr};
    EXPECT_EQ(reference.exportToWkt(&text, format), OGRERR_NONE);
    const std::string result = text ? text : "";
    CPLFree(text);
    return result;
}

// A Lambert conformal conic projection whose standard parallels lie
// symmetrically about the equator: OGR imports it, PROJ cannot set it up.
inline const std::string& unusableLambertWkt()
{
    static const std::string text
        = "PROJCS[\"unusable\",GEOGCS[\"WGS 84\",DATUM[\"WGS_1984\",SPHEROID[\"WGS "
          "84\",6378137,298.257223563]],"
          "PRIMEM[\"Greenwich\",0],UNIT[\"degree\",0.0174532925199433]],"
          "PROJECTION[\"Lambert_Conformal_Conic_2SP\"],PARAMETER[\"standard_parallel_1\",20],"
          "PARAMETER[\"standard_parallel_2\",-20],PARAMETER[\"latitude_of_origin\",0],"
          "PARAMETER[\"central_meridian\",0],PARAMETER[\"false_easting\",0],PARAMETER[\"false_northing\",0],"
          "UNIT[\"metre\",1]]";
    return text;
}

} // namespace coordinate_test
