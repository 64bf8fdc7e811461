#include <QTemporaryDir>

#include <png.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Png, WritesAndReadsATinyImage)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("tiny.png").toStdString();

    const unsigned width = 3, height = 2;
    const std::vector<png_byte> pixels {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, //
        10, 20, 30, 40, 0, 0, 0, 0, 255, 255, 255, 128};

    png_image out {};
    out.version = PNG_IMAGE_VERSION;
    out.width = width;
    out.height = height;
    out.format = PNG_FORMAT_RGBA;
    ASSERT_NE(png_image_write_to_file(&out, path.c_str(), 0, pixels.data(), 0, nullptr), 0) << out.message;

    png_image in {};
    in.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&in, path.c_str()), 0) << in.message;
    EXPECT_EQ(in.width, width);
    EXPECT_EQ(in.height, height);
    in.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> read(PNG_IMAGE_SIZE(in));
    ASSERT_NE(png_image_finish_read(&in, nullptr, read.data(), 0, nullptr), 0) << in.message;
    EXPECT_EQ(read, pixels);
}
