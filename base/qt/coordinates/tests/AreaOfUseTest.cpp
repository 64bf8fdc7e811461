#include "base/qt/coordinates/RKCoordinateSystem.h"

#include "base/qt/tests/CoordinateSystemFixtures.h"

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

using rkBase::RKCoordinateSystem;

class AreaOfUse : public coordinate_test::QuietGdal
{
};

struct Area
{
    double minimumX, minimumY, maximumX, maximumY;
};

struct AreaCase
{
    int epsg;
    Area expected;
};

class ReturnsTheAreaOfUse : public AreaOfUse, public ::testing::WithParamInterface<AreaCase>
{
};

TEST_P(ReturnsTheAreaOfUse, InTheSystemsOwnCoordinates)
{
    Area area {};
    ASSERT_TRUE(RKCoordinateSystem::area_of_use(
        GetParam().epsg, area.minimumX, area.minimumY, area.maximumX, area.maximumY));
    // Metres to the millimetre that cs2cs -d 6 prints; degrees as stored.
    EXPECT_NEAR(area.minimumX, GetParam().expected.minimumX, 1e-3);
    EXPECT_NEAR(area.minimumY, GetParam().expected.minimumY, 1e-3);
    EXPECT_NEAR(area.maximumX, GetParam().expected.maximumX, 1e-3);
    EXPECT_NEAR(area.maximumY, GetParam().expected.maximumY, 1e-3);
}

// Geographic systems give their bounds as stored; projected systems the two
// corners as cs2cs -d 6 EPSG:<geographic> EPSG:<code> transforms them on the
// system's own geographic system.
INSTANTIATE_TEST_SUITE_P(EpsgCodes, ReturnsTheAreaOfUse,
    ::testing::Values(AreaCase {4326, {-180, -90, 180, 90}},
        // New Zealand, across the 180 degree meridian: not normalised.
        AreaCase {4167, {-199.4, -55.95, -171.2, -25.88}},
        AreaCase {27700, {-104009.357137, 6924.791620, 616700.924887, 1242963.887019}},
        AreaCase {32631, {166021.443081, 0.0, 534994.655061, 9329005.182447}},
        AreaCase {2263, {911908.376999, 110617.870782, 1588713.885958, 420506.527097}},
        // An Aleutian zone whose area crosses the 180 degree meridian.
        AreaCase {3477, {195688.399903, 98298.297921, 1723079.176370, 427904.901410}}));

TEST_F(AreaOfUse, FailsForCodesItCannotPlace)
{
    double minimumX = 1, minimumY = 2, maximumX = 3, maximumY = 4;
    // Known to OGR but not listed: a three-dimensional geographic system.
    EXPECT_FALSE(RKCoordinateSystem::area_of_use(4979, minimumX, minimumY, maximumX, maximumY));
    // Unknown to OGR.
    EXPECT_FALSE(RKCoordinateSystem::area_of_use(999999, minimumX, minimumY, maximumX, maximumY));
    EXPECT_FALSE(RKCoordinateSystem::area_of_use(0, minimumX, minimumY, maximumX, maximumY));
    EXPECT_EQ(minimumX, 1);
    EXPECT_EQ(minimumY, 2);
    EXPECT_EQ(maximumX, 3);
    EXPECT_EQ(maximumY, 4);
}

TEST_F(AreaOfUse, TableHasItsFixedLayout)
{
    QFile table(":/rkBaseQt/Resources/epsg_bbox.csv");
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    const QByteArray content = table.readAll();
    ASSERT_TRUE(content.startsWith("EPSG,minLat,minLon,maxLat,maxLon\r\n"));
    ASSERT_TRUE(content.endsWith("\r\n"));
    const QList<QByteArray> lines = content.left(content.size() - 2).split('\n');
    const QRegularExpression number(QStringLiteral("^-?\\d+\\.\\d{11}$"));
    QSet<int> codes;
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i - 1];
        ASSERT_TRUE(line.endsWith('\r')) << "line " << i;
        const QList<QByteArray> fields = lines[i].trimmed().split(',');
        ASSERT_EQ(fields.size(), 5) << lines[i].constData();
        bool ok = false;
        const int code = fields[0].toInt(&ok);
        ASSERT_TRUE(ok) << lines[i].constData();
        EXPECT_GE(code, 2000);
        EXPECT_LE(code, 32766);
        EXPECT_FALSE(codes.contains(code)) << code;
        codes.insert(code);
        for (int field = 1; field < 5; ++field)
            ASSERT_TRUE(number.match(QString::fromLatin1(fields[field])).hasMatch()) << lines[i].constData();
        EXPECT_LE(fields[1].toDouble(), fields[3].toDouble()) << code;
        EXPECT_LE(fields[2].toDouble(), fields[4].toDouble()) << code;
    }
    EXPECT_GT(codes.size(), 3000);
    for (int code : {4326, 27700, 32631, 2263, 3857, 3477})
        EXPECT_TRUE(codes.contains(code)) << code;
}

} // namespace
