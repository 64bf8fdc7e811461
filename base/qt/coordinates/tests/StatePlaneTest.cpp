#include "base/qt/coordinates/RKCoordinateSystem.h"

#include "base/qt/tests/CoordinateSystemFixtures.h"

#include <ogr_spatialref.h>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using coordinate_test::fromEpsg;
using rkBase::RKCoordinateSystem;

class StatePlane : public coordinate_test::QuietGdal
{
};

int zoneCount(bool nad83)
{
    int count = 0;
    for (const QString& state : RKCoordinateSystem::states(nad83))
        count += RKCoordinateSystem::state_plane_zones(state, nad83).size();
    return count;
}

// The class-wide tables are built on first use by whichever thread comes
// first; threads that arrive meanwhile wait for the one build. Run alone (as
// CTest runs each test), this is the first use in the process.
TEST_F(StatePlane, BuildsTheTablesOnceForConcurrentFirstUse)
{
    constexpr int threadCount = 8;
    std::vector<int> stateCounts(threadCount), projectionCounts(threadCount);
    std::vector<const QStringList*> lists(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        threads.emplace_back([&, i] {
            lists[i] = &RKCoordinateSystem::states(i % 2 == 0);
            stateCounts[i] = lists[i]->size();
            projectionCounts[i] = RKCoordinateSystem::projection_names().size();
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int i = 0; i < threadCount; ++i) {
        EXPECT_EQ(stateCounts[i], i % 2 == 0 ? 51 : 53);
        EXPECT_EQ(projectionCounts[i], 38);
        EXPECT_EQ(lists[i], lists[i % 2]) << "one table per datum";
    }
}

TEST_F(StatePlane, ListsTheStatesInTheirOwnOrder)
{
    const QStringList nad83 = RKCoordinateSystem::states(true);
    ASSERT_EQ(nad83.size(), 51);
    EXPECT_EQ(nad83.mid(0, 4), QStringList({"ALABAMA", "ARIZONA", "ARKANSAS", "CALIFORNIA"}));
    EXPECT_EQ(nad83.mid(47), QStringList({"WYOMING", "ALASKA", "HAWAII", "PUERTO RICO AND VIRGIN ISLANDS"}));
    EXPECT_EQ(zoneCount(true), 122);

    const QStringList nad27 = RKCoordinateSystem::states(false);
    ASSERT_EQ(nad27.size(), 53);
    EXPECT_EQ(nad27.mid(51), QStringList({"VIRGIN ISLANDS", "AMERICAN SAMOA"}));
    EXPECT_EQ(zoneCount(false), 132);
}

TEST_F(StatePlane, ListsTheZonesOfAState)
{
    EXPECT_EQ(RKCoordinateSystem::state_plane_zones("CONNECTICUT", true), QStringList({""}));
    EXPECT_EQ(RKCoordinateSystem::state_plane_zones("MICHIGAN", false),
        QStringList({"EAST", "CENTRAL/M", "WEST", "NORTH", "CENTRAL/L", "SOUTH"}));
    EXPECT_EQ(
        RKCoordinateSystem::state_plane_zones("MICHIGAN", true), QStringList({"NORTH", "CENTRAL", "SOUTH"}));
    EXPECT_EQ(RKCoordinateSystem::state_plane_zones("MONTANA", true), QStringList({""}));
    EXPECT_EQ(
        RKCoordinateSystem::state_plane_zones("MONTANA", false), QStringList({"NORTH", "CENTRAL", "SOUTH"}));
    EXPECT_TRUE(RKCoordinateSystem::state_plane_zones("ATLANTIS", true).isEmpty());
    EXPECT_TRUE(RKCoordinateSystem::state_plane_zones("texas", true).isEmpty());
    EXPECT_TRUE(RKCoordinateSystem::state_plane_zones("AMERICAN SAMOA", true).isEmpty());
}

TEST_F(StatePlane, SetsAZoneInMetres)
{
    RKCoordinateSystem system = fromEpsg(4326);
    ASSERT_TRUE(system.setStatePlane("TEXAS", "CENTRAL", true));
    EXPECT_EQ(system.coord_system_type(), RKCoordinateSystem::CS_PROJECTED);
    EXPECT_EQ(system.reference()->GetLinearUnits(), 1.0);
    EXPECT_EQ(system, fromEpsg(32139)) << "NAD83 / Texas Central";
    // cs2cs -d 6 EPSG:4269 EPSG:32139 at 31N 100W
    const auto [easting, northing] = system.transform_lat_long_to_point(31.0, -100.0);
    EXPECT_NEAR(easting, 731830.941836, 1e-3);
    EXPECT_NEAR(northing, 3147854.285838, 1e-3);

    QString state, zone;
    bool nad83 = false;
    ASSERT_TRUE(system.is_state_plane_projection(state, zone, nad83));
    EXPECT_EQ(state, "TEXAS");
    EXPECT_EQ(zone, "CENTRAL");
    EXPECT_TRUE(nad83);
}

TEST_F(StatePlane, RecognisesZonesOfEitherDatum)
{
    RKCoordinateSystem system;
    ASSERT_TRUE(system.setStatePlane("TEXAS", "CENTRAL", false));
    QString state, zone;
    bool nad83 = true;
    ASSERT_TRUE(system.is_state_plane_projection(state, zone, nad83));
    EXPECT_EQ(state, "TEXAS");
    EXPECT_EQ(zone, "CENTRAL");
    EXPECT_FALSE(nad83);

    // NAD83 / New York Long Island in metres, made from its EPSG code.
    ASSERT_TRUE(fromEpsg(32118).is_state_plane_projection(state, zone, nad83));
    EXPECT_EQ(state, "NEW YORK");
    EXPECT_EQ(zone, "LONG ISLAND");
    EXPECT_TRUE(nad83);
    // cs2cs -d 6 EPSG:4269 EPSG:32118 at 40.75N 73.98W
    const auto point = fromEpsg(32118).transform_lat_long_to_point(40.75, -73.98);
    EXPECT_NEAR(point.first, 301689.039578, 1e-3);
    EXPECT_NEAR(point.second, 64776.993418, 1e-3);
}

TEST_F(StatePlane, RecognisesOnlyListedZonesInMetres)
{
    QString state = "kept", zone = "kept";
    bool nad83 = true;
    // The same zone in US survey feet.
    EXPECT_FALSE(fromEpsg(2263).is_state_plane_projection(state, zone, nad83));
    RKCoordinateSystem feet;
    ASSERT_TRUE(feet.set_StatePlane(4203, true, "Foot", 0.3048));
    EXPECT_EQ(feet.coord_system_type(), RKCoordinateSystem::CS_PROJECTED);
    EXPECT_DOUBLE_EQ(feet.reference()->GetLinearUnits(), 0.3048);
    EXPECT_FALSE(feet.is_state_plane_projection(state, zone, nad83));
    EXPECT_FALSE(fromEpsg(32631).is_state_plane_projection(state, zone, nad83));
    EXPECT_FALSE(RKCoordinateSystem().is_state_plane_projection(state, zone, nad83));
    EXPECT_EQ(state, "kept");
    EXPECT_EQ(zone, "kept");
    EXPECT_TRUE(nad83);
}

TEST_F(StatePlane, RefusesZonesThatAreNotListed)
{
    RKCoordinateSystem system = fromEpsg(32631);
    const std::string before = system.wkt();
    EXPECT_FALSE(system.setStatePlane("MONTANA", "NORTH", true)) << "NAD83 Montana has a single zone";
    EXPECT_FALSE(system.setStatePlane("texas", "CENTRAL", true));
    EXPECT_FALSE(system.setStatePlane("TEXAS", "Central", true));
    EXPECT_FALSE(system.set_StatePlane(9999, true, "Metre", 1.0));
    EXPECT_EQ(system.wkt(), before);

    EXPECT_TRUE(system.setStatePlane("MONTANA", "NORTH", false));
    EXPECT_TRUE(system.setStatePlane("CONNECTICUT", "", true));
}

} // namespace
