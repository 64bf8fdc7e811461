#include "base/qt/gps/GPSPosition.h"
#include "base/qt/tests/GPSTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using gps_test::GPSProbe;
using gps_test::withChecksum;

namespace {

class GridProbe : public GPSPosition
{
public:
    using GPSPosition::LL2NE;
    using GPSPosition::NE2NGR;
};

QString degrees(const char* text)
{
    return QString::fromUtf8(text);
}

GPSPosition livePosition(double hdop, double pdop, bool fix)
{
    GPSPosition position;
    position.setLatLong(degrees("57\xC2\xB0"
                                "08.508\"N"),
        degrees("005\xC2\xB0"
                "41.206\"W"));
    position.setState(GPSPosition::Connected);
    position.setHDOP(hdop);
    position.setPDOP(pdop);
    position.setFix(fix);
    return position;
}

} // namespace

TEST(GPSPosition, StartsAndResetsWithNothingReported)
{
    GPSPosition position;
    EXPECT_EQ(position.state(), 1);
    EXPECT_EQ(position.quality(), 0);
    EXPECT_EQ(position.satellitesInView(), -1);
    EXPECT_EQ(position.satellitesInUse(), -1);
    EXPECT_EQ(position.HDOP(), -1.0);
    EXPECT_EQ(position.VDOP(), -1.0);
    EXPECT_EQ(position.PDOP(), -1.0);
    EXPECT_TRUE(position.time().isNull());

    position = livePosition(1.0, 1.0, true);
    position.setSatellite(7, 40, 120, 35);
    position.setSatellitesInView(9);
    ASSERT_EQ(position.state(), 0);
    position.reset();
    EXPECT_EQ(position.state(), 1);
    EXPECT_EQ(position.quality(), 0);
    EXPECT_TRUE(position.satellites().isEmpty());
    EXPECT_EQ(position.satellitesInView(), -1);
    EXPECT_EQ(position.HDOP(), -1.0);
    EXPECT_TRUE(position.latitudeNMEA().isEmpty());
    EXPECT_EQ(position.latitude(), 0.0);
    EXPECT_TRUE(position.gridReference().isEmpty());
}

TEST(GPSPosition, ProjectsOntoTheNationalGrid)
{
    // The worked example of the National Grid projection (OSGB36 datum).
    GridProbe grid;
    grid.LL2NE(52.0 + 39.0 / 60.0 + 27.2531 / 3600.0, 1.0 + 43.0 / 60.0 + 4.5177 / 3600.0);
    EXPECT_EQ(grid.easting(), 651410.0);
    EXPECT_EQ(grid.northing(), 313177.0);
    EXPECT_EQ(grid.gridReference(), "TG 51410 13177");

    // Short numbers are not padded.
    grid.NE2NGR(7500, 313177);
    EXPECT_TRUE(grid.gridReference().endsWith(" 7500 13177")) << grid.gridReference().toStdString();
    grid.NE2NGR(216600, 771200); // Ben Nevis
    EXPECT_EQ(grid.gridReference().toStdString(), "NN 16600 71200");
}

TEST(GPSPosition, ConvertsWgs84TextsToDegreesAndGrid)
{
    GPSPosition position;
    position.setLatLong(degrees("52\xC2\xB0"
                                "39.48042\"N"),
        degrees("001\xC2\xB0"
                "42.96438\"E"));
    EXPECT_NEAR(position.latitude(), 52.658007, 1e-6);
    EXPECT_NEAR(position.longitude(), 1.716073, 1e-6);
    // The conversion is deterministic and rounds to whole metres; it lies
    // within half a metre of PROJ's Helmert transformation of the same point
    // (651411.0, 313180.5).
    EXPECT_EQ(position.easting(), 651411.0);
    EXPECT_EQ(position.northing(), 313180.0);
    EXPECT_NEAR(position.easting(), 651411.0, 0.5);
    EXPECT_NEAR(position.northing(), 313180.5, 0.5);
    EXPECT_TRUE(position.gridReference().startsWith("TG "));

    position.setLatLong(degrees("33\xC2\xB0"
                                "30.000\"S"),
        degrees("070\xC2\xB0"
                "45.000\"W"));
    EXPECT_DOUBLE_EQ(position.latitude(), -33.5);
    EXPECT_DOUBLE_EQ(position.longitude(), -70.75);
    position.setLatLong(degrees("xx\xC2\xB0"
                                "30.000\"N"),
        degrees("10\xC2\xB0"
                "yy\"E"));
    EXPECT_DOUBLE_EQ(position.latitude(), 0.5);
    EXPECT_DOUBLE_EQ(position.longitude(), 10.0);
}

TEST(GPSPosition, KeepsSatellitesByNumber)
{
    GPSPosition position;
    position.setSatellite(12, 90, 400, -1);
    position.setSatellite(3, 45, 359, 120);
    ASSERT_EQ(position.satellites().keys(), (QList<int> {3, 12}));
    EXPECT_EQ(position.satellites()[12].elevation, 0);
    EXPECT_EQ(position.satellites()[12].azimuth, 40);
    EXPECT_EQ(position.satellites()[12].snr, 0);
    EXPECT_EQ(position.satellites()[3].snr, 99);
    position.setSatellite(12, 30, 200, 44);
    EXPECT_EQ(position.satellites()[12].elevation, 30);
    EXPECT_EQ(position.satellites()[12].azimuth, 200);
    EXPECT_EQ(position.satellites()[12].snr, 44);
    EXPECT_EQ(position.satellites().size(), 2);
}

TEST(GPSPosition, QualityFollowsTheDilutionOfPrecision)
{
    struct Case
    {
        double hdop;
        double pdop;
        bool fix;
        int quality;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c :
        {Case {-1, 3.0, true, 4}, Case {-1, -1, true, 2}, Case {20.0, -1, true, 2}, Case {20.5, -1, true, 1},
            Case {10.5, 1.0, true, 2}, Case {5.5, -1, true, 3}, Case {2.0, -1, true, 5},
            Case {0.0, -1, true, 5}, Case {nan, 6.0, true, 3}, Case {1.0, 1.0, false, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.hdop << " " << c.pdop << " " << c.fix);
        EXPECT_EQ(livePosition(c.hdop, c.pdop, c.fix).quality(), c.quality);
    }
    GPSPosition disconnected = livePosition(1.0, 1.0, true);
    disconnected.setState(GPSPosition::Disconnected);
    EXPECT_EQ(disconnected.quality(), 0);
}

TEST(NmeaSentences, ChecksumsAreTwoUpperCaseDigits)
{
    GPSProbe parser;
    const QString gsa = "$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39";
    EXPECT_EQ(parser.getChecksum(gsa), "39");
    EXPECT_TRUE(parser.isValid(gsa));
    EXPECT_FALSE(parser.isValid("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*3"));
    EXPECT_FALSE(parser.isValid(gsa + " "));
    EXPECT_FALSE(parser.isValid(gsa + "x"));
    EXPECT_FALSE(parser.isValid("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1"));
    const QString small = "$GPGSA,A,3,,,7,,,,,,,,,,2.5,1.3,2.1*03";
    EXPECT_EQ(parser.getChecksum(small), "03");
    EXPECT_TRUE(parser.isValid(small));

    QStringList words;
    parser.getWords("$GPGSA,A,,3*00", words);
    EXPECT_EQ(words, (QStringList {"$GPGSA", "A", "", "3"}));
}

TEST(NmeaSentences, RecommendedMinimumGivesPositionTimeSpeedAndFix)
{
    GPSProbe parser;
    GPSPosition position;
    ASSERT_TRUE(
        parser.parse("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6A", position));
    EXPECT_NEAR(position.latitude(), 48.1173, 1e-12);
    EXPECT_NEAR(position.longitude(), 11.0 + 31.0 / 60.0, 1e-12);
    EXPECT_EQ(position.latitudeNMEA(),
        degrees("48\xC2\xB0"
                "07.038\"N"));
    EXPECT_EQ(position.longitudeNMEA(),
        degrees("011\xC2\xB0"
                "31.000\"E"));
    EXPECT_NEAR(position.speed(), 41.4848, 1e-9);
    EXPECT_DOUBLE_EQ(position.direction(), 84.4);
    EXPECT_TRUE(position.fix());
    EXPECT_EQ(position.time().timeSpec(), Qt::UTC);
    EXPECT_EQ(position.time().time(), QTime(12, 35, 19, 0));
    // The sentence's own date is not used.
    EXPECT_LE(qAbs(position.time().date().daysTo(QDateTime::currentDateTimeUtc().date())), 1);

    GPSPosition untouched;
    EXPECT_FALSE(
        parser.parse("$GPRMC,123519,A,4807.038,N,01131.000,E,022.4,084.4,230394,003.1,W*6a", untouched));
    EXPECT_FALSE(untouched.fix());

    ASSERT_TRUE(parser.parse(withChecksum("$GPRMC,123519.5,V,,,,,,,230394,,"), position));
    EXPECT_EQ(position.time().time().msec(), 5);
    EXPECT_FALSE(position.fix());
    EXPECT_NEAR(position.latitude(), 48.1173, 1e-12); // empty fields leave the position
    EXPECT_NEAR(position.speed(), 41.4848, 1e-9);
}

TEST(NmeaSentences, SatellitesInViewAndDilutions)
{
    GPSProbe parser;
    GPSPosition position;
    ASSERT_TRUE(parser.parse(
        withChecksum("$GPGSV,2,1,07,07,79,048,42,02,51,062,,26,90,400,36,09,12,300,20"), position));
    EXPECT_EQ(position.satellitesInView(), 7);
    ASSERT_EQ(position.satellites().keys(), (QList<int> {2, 7, 9, 26}));
    EXPECT_EQ(position.satellites()[2].snr, 0);
    EXPECT_EQ(position.satellites()[26].elevation, 0);
    EXPECT_EQ(position.satellites()[26].azimuth, 40);

    // The second sentence: one satellite seen again, a group of empty words
    // (complete: it is passed on, as number 0 with ratio 0), an incomplete group.
    ASSERT_TRUE(parser.parse(withChecksum("$GPGSV,2,2,07,07,70,050,40,11,30,100,25,,,,,04,10"), position));
    EXPECT_EQ(position.satellites().keys(), (QList<int> {0, 2, 7, 9, 11, 26}));
    EXPECT_EQ(position.satellites()[0].elevation, 0);
    EXPECT_EQ(position.satellites()[0].azimuth, 0);
    EXPECT_EQ(position.satellites()[0].snr, 0);
    EXPECT_EQ(position.satellites()[7].elevation, 70);
    EXPECT_EQ(position.satellites()[7].snr, 40);

    ASSERT_TRUE(parser.parse("$GPGSA,A,3,04,05,,09,12,,,24,,,,,2.5,1.3,2.1*39", position));
    EXPECT_DOUBLE_EQ(position.PDOP(), 2.5);
    EXPECT_DOUBLE_EQ(position.HDOP(), 1.3);
    EXPECT_DOUBLE_EQ(position.VDOP(), 2.1);

    position.setFix(true);
    ASSERT_TRUE(parser.parse(
        withChecksum("$GPGGA,123519,4807.038,N,01131.000,E,0,08,0.9,545.4,M,46.9,M,,"), position));
    EXPECT_EQ(position.satellitesInUse(), 8);
    EXPECT_DOUBLE_EQ(position.HDOP(), 0.9);
    EXPECT_DOUBLE_EQ(position.height(), 545.4);
    EXPECT_TRUE(position.fix()); // the fix-quality field is not used
    EXPECT_EQ(position.latitude(), 0.0); // nor the position of GGA

    EXPECT_FALSE(parser.parse(withChecksum("$GPVTG,054.7,T,034.4,M,005.5,N,010.2,K"), position));
    EXPECT_FALSE(parser.parse(withChecksum(""), position));
}
