#include "tests/platform/SmokeRecord.pb.h"

#include <gtest/gtest.h>

#include <string>

TEST(Protobuf, Proto2MessageRoundTripsWithFieldPresence)
{
    quarex::smoke::SmokeRecord record;
    EXPECT_FALSE(record.IsInitialized()); // the required name is missing
    record.set_name("Horizon Ø");
    record.set_count(0); // set to the type's default: presence must still show
    record.add_samples(1.25);
    record.add_samples(-3.5);

    std::string bytes;
    ASSERT_TRUE(record.SerializeToString(&bytes));

    quarex::smoke::SmokeRecord read;
    ASSERT_TRUE(read.ParseFromString(bytes));
    EXPECT_EQ(read.name(), "Horizon Ø");
    EXPECT_TRUE(read.has_count());
    EXPECT_EQ(read.count(), 0);
    EXPECT_FALSE(read.has_scale());
    EXPECT_DOUBLE_EQ(read.scale(), 1.5);
    ASSERT_EQ(read.samples_size(), 2);
    EXPECT_DOUBLE_EQ(read.samples(1), -3.5);

    EXPECT_FALSE(read.ParseFromString(std::string("\x0a\x10truncated", 11)));
}
