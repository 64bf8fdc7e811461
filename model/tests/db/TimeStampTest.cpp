#include "model/db/TimeStamp.h"

#include <gtest/gtest.h>

#include <ctime>

using nquarex::model::db::TimeStamp;

namespace {

TimeStamp fromDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    struct tm t {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    TimeStamp stamp;
    stamp.set(&t);
    return stamp;
}

} // namespace

TEST(TimeStamp, PlainNumbersConvertThroughTheirFixedPointLayouts)
{
    const TimeStamp half(1.5);
    EXPECT_EQ(half.raw(), 0x0000000180000000ull);
    EXPECT_DOUBLE_EQ(static_cast<double>(half), 1.5);
    EXPECT_EQ(static_cast<int>(half), 98304);

    const TimeStamp one(1);
    EXPECT_EQ(one.raw(), 0x10000ull);
    EXPECT_TRUE(one == 1);
    EXPECT_FALSE(one == 1LL);

    EXPECT_EQ(TimeStamp(-2.25).raw(), TimeStamp(2.25).raw());
    EXPECT_TRUE(TimeStamp().isEmpty());

    TimeStamp nano;
    nano.nano64(1500000000ull);
    EXPECT_EQ(nano.raw(), 0x0000000180000000ull);
}

TEST(TimeStamp, ArithmeticWorksOnRawValues)
{
    const TimeStamp two(2.0), three(3.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(two + three), 5.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(three - two), 1.0);
    EXPECT_EQ((two * three).raw(), two.raw() * three.raw());
    EXPECT_TRUE(two < three);
    EXPECT_TRUE(three >= 3.0);
    TimeStamp t(1.0);
    t += 0.5;
    EXPECT_DOUBLE_EQ(static_cast<double>(t), 1.5);
}

TEST(TimeStamp, CalendarFieldsReadBackWhatWasSet)
{
    const TimeStamp leap = fromDate(2000, 2, 29, 23, 59, 59);
    EXPECT_EQ(leap.year(), 2000);
    EXPECT_EQ(leap.month(), 2);
    EXPECT_EQ(leap.day(), 29);
    EXPECT_EQ(leap.hour(), 23);
    EXPECT_EQ(leap.minute(), 59);
    EXPECT_EQ(leap.second(), 59);
    EXPECT_EQ(leap.dayOfYear(), 59);
    EXPECT_EQ(leap.dayOfWeek(), 2);

    const TimeStamp march = fromDate(2004, 3, 31);
    EXPECT_EQ(march.month(), 3);
    EXPECT_EQ(march.day(), 31);
    const TimeStamp last = fromDate(2004, 12, 31);
    EXPECT_EQ(last.month(), 12);
    EXPECT_EQ(last.day(), 31);
    EXPECT_EQ(last.dayOfYear(), 365);

    EXPECT_EQ(fromDate(1998, 1, 1).dayOfWeek(), 4);
    EXPECT_EQ(fromDate(2000, 1, 1).dayOfWeek(), 6);

    struct tm back {};
    leap.get(&back);
    EXPECT_EQ(back.tm_year, 100);
    EXPECT_EQ(back.tm_mon, 1);
    EXPECT_EQ(back.tm_yday, 59);
    EXPECT_EQ(back.tm_wday, 2);
}

TEST(TimeStamp, SettersClampOrIgnoreOutOfRangeArguments)
{
    TimeStamp t = fromDate(2010, 6, 15, 12);
    const auto before = t.raw();
    t.year(1899);
    EXPECT_EQ(t.raw(), before);
    t.month(13);
    EXPECT_EQ(t.month(), 12);
    t.hour(-5);
    EXPECT_EQ(t.hour(), 0);

    TimeStamp january = fromDate(2010, 1, 10);
    january.day(40);
    EXPECT_EQ(january.month(), 1);
    EXPECT_EQ(january.day(), 31);

    TimeStamp april = fromDate(2010, 4, 10);
    april.day(31);
    EXPECT_EQ(april.month(), 5);
    EXPECT_EQ(april.day(), 1);
}

TEST(TimeStamp, SubSecondFieldsKeepTheirDocumentedRounding)
{
    TimeStamp t;
    t.millisecond(5);
    EXPECT_EQ(t.millisecond(), 4);
    t.millisecond(250);
    EXPECT_EQ(t.millisecond(), 250);
    t.microsecond(500000);
    EXPECT_EQ(t.microsecond(), 500001);
    t.microsecond(0);
    EXPECT_EQ(t.microsecond(), 0);
    EXPECT_TRUE(t.isEmpty());
}

// The 32-bit seconds count ends in 2036: a later date must not wrap round to
// 1900 but stay at the last representable second.
TEST(TimeStamp, DatesPastTheLastRepresentableSecondClampInsteadOfWrapping)
{
    TimeStamp t = fromDate(2030, 1, 1);
    t.year(2040);
    EXPECT_EQ(t.secondsTotal(), 0xFFFFFFFFu);
    EXPECT_EQ(t.year(), 2036);

    const TimeStamp late = fromDate(2100, 5, 5);
    EXPECT_EQ(late.year(), 2036);
    EXPECT_GT(late, fromDate(2035, 12, 31));
}

TEST(TimeStamp, NowIsTheCurrentLocalDate)
{
    const TimeStamp now = TimeStamp::now();
    EXPECT_GE(now.year(), 2024);
    EXPECT_FALSE(now.isEmpty());
}

// Comparisons of plain numbers and enumerations in the store's own namespace
// must not be taken over by the time stamp's operators.
namespace nquarex::model::db {
enum TimeStampTestPlain { PlainA = 1 };
}

TEST(TimeStamp, OperatorsLeaveOtherTypesAlone)
{
    const int one = 1;
    EXPECT_TRUE(one == nquarex::model::db::PlainA);
    EXPECT_TRUE(TimeStamp(1) == one);
    EXPECT_TRUE(one == TimeStamp(1));
}
