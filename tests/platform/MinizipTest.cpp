#include <QTemporaryDir>

#include <unzip.h>
#include <zip.h>

#include <gtest/gtest.h>

#include <string>

TEST(Minizip, WritesAndReadsBackAnEntry)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath("bundle.zip").toStdString();
    const std::string text(2000, 'q'); // long enough to be deflated

    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    zip_fileinfo info {};
    ASSERT_EQ(zipOpenNewFileInZip64(zip, "notes/readme.txt", &info, nullptr, 0, nullptr, 0, nullptr,
                  Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1),
        ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(text.size())), ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

    unzFile unzip = unzOpen64(path.c_str());
    ASSERT_NE(unzip, nullptr);
    unz_global_info64 global {};
    EXPECT_EQ(unzGetGlobalInfo64(unzip, &global), UNZ_OK);
    EXPECT_EQ(global.number_entry, 1u);
    ASSERT_EQ(unzLocateFile(unzip, "notes/readme.txt", 1), UNZ_OK);
    unz_file_info64 entry {};
    ASSERT_EQ(unzGetCurrentFileInfo64(unzip, &entry, nullptr, 0, nullptr, 0, nullptr, 0), UNZ_OK);
    EXPECT_EQ(entry.uncompressed_size, text.size());
    EXPECT_LT(entry.compressed_size, entry.uncompressed_size);

    ASSERT_EQ(unzOpenCurrentFile(unzip), UNZ_OK);
    std::string read(text.size() + 16, '\0');
    const int count = unzReadCurrentFile(unzip, read.data(), static_cast<unsigned>(read.size()));
    EXPECT_EQ(unzCloseCurrentFile(unzip), UNZ_OK); // also checks the CRC
    EXPECT_EQ(unzClose(unzip), UNZ_OK);
    ASSERT_EQ(count, static_cast<int>(text.size()));
    read.resize(count);
    EXPECT_EQ(read, text);
}
