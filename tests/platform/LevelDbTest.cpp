#include <QTemporaryDir>

#include <leveldb/db.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(LevelDb, PutsGetsAndIteratesInKeyOrder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    leveldb::Options options;
    options.create_if_missing = true;
    leveldb::DB* raw = nullptr;
    const leveldb::Status opened = leveldb::DB::Open(options, dir.filePath("store").toStdString(), &raw);
    ASSERT_TRUE(opened.ok()) << opened.ToString();
    std::unique_ptr<leveldb::DB> db(raw);

    for (const char* key : {"well/b", "well/c", "well/a"})
        ASSERT_TRUE(db->Put(leveldb::WriteOptions(), key, std::string("value of ") + key).ok());

    std::string value;
    ASSERT_TRUE(db->Get(leveldb::ReadOptions(), "well/a", &value).ok());
    EXPECT_EQ(value, "value of well/a");
    EXPECT_TRUE(db->Get(leveldb::ReadOptions(), "well/z", &value).IsNotFound());

    std::vector<std::string> keys;
    {
        std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
        for (it->SeekToFirst(); it->Valid(); it->Next())
            keys.push_back(it->key().ToString());
        EXPECT_TRUE(it->status().ok());
    }
    EXPECT_EQ(keys, (std::vector<std::string> {"well/a", "well/b", "well/c"}));
}
