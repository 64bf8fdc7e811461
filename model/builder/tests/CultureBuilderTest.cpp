// Culture data of a file recorded on its document: the coordinate system
// and history entries.
#include "model/builder/CultureBuilder.h"
#include "model/builder/tests/BuilderTestSupport.h"

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/DocumentHistory.h"

#include <gtest/gtest.h>

#include <iterator>

namespace {

using namespace nquarex::model::builder;
using rkBase::RKCoordinateSystem;

TEST(CultureBuilder, TakesOnlyAUsableProjectedSystem)
{
    builder_test::OpenModel open;
    auto culture = CultureBuilder::create(open.id());
    const struct
    {
        const char* definition;
        bool taken;
    } cases[] = {{"+proj=longlat +datum=WGS84 +no_defs", false}, {"not a system", false}, {"", false},
        {"+proj=utm +zone=31 +datum=WGS84 +units=m +no_defs", true}};
    for (const auto& c : cases) {
        const RKCoordinateSystem before = open.document().coordinate_system();
        EXPECT_EQ(culture->coordinate_system(c.definition), c.taken) << c.definition;
        if (c.taken)
            EXPECT_EQ(open.document().coordinate_system().coord_system_type(), RKCoordinateSystem::CS_PROJECTED);
        else
            EXPECT_EQ(open.document().coordinate_system().wkt(), before.wkt()) << c.definition;
    }
    // A geographic system after a projected one leaves the projected one.
    EXPECT_FALSE(culture->coordinate_system("+proj=longlat +datum=WGS84 +no_defs"));
    EXPECT_EQ(open.document().coordinate_system().coord_system_type(), RKCoordinateSystem::CS_PROJECTED);
}

TEST(CultureBuilder, HistoryEntriesAreAppendedInOrder)
{
    builder_test::OpenModel open;
    auto culture = CultureBuilder::create(open.id());
    const auto before = std::distance(open.document().history_begin(), open.document().history_end());
    culture->history("Mapper", "2.1", "ana", "survey.dat", "2024-03-01");
    culture->history("Mapper", "2.2", "ben", "survey.dat", "2024-04-01");
    ASSERT_EQ(std::distance(open.document().history_begin(), open.document().history_end()), before + 2);
    const auto& last = *(open.document().history_end() - 1);
    EXPECT_EQ(last.program(), "Mapper");
    EXPECT_EQ(last.version(), "2.2");
    EXPECT_EQ(last.user(), "ben");
    EXPECT_EQ(last.name(), "survey.dat");
    EXPECT_EQ(last.date(), "2024-04-01");
}

} // namespace
