#include <zlib.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Zlib, CompressesAndUncompresses)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += "dip 35 azimuth 120; ";

    uLongf packedSize = compressBound(text.size());
    std::vector<Bytef> packed(packedSize);
    ASSERT_EQ(compress2(packed.data(), &packedSize, reinterpret_cast<const Bytef*>(text.data()), text.size(),
                  Z_BEST_COMPRESSION),
        Z_OK);
    EXPECT_LT(packedSize, text.size() / 10);

    uLongf unpackedSize = text.size();
    std::string unpacked(text.size(), '\0');
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &unpackedSize, packed.data(), packedSize),
        Z_OK);
    EXPECT_EQ(unpackedSize, text.size());
    EXPECT_EQ(unpacked, text);

    // A truncated stream is an error, not a short success.
    uLongf shortSize = text.size();
    EXPECT_NE(
        uncompress(reinterpret_cast<Bytef*>(unpacked.data()), &shortSize, packed.data(), packedSize / 2),
        Z_OK);
}
