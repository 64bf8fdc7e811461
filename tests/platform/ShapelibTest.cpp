#include <QTemporaryDir>

#include <shapefil.h>

#include <gtest/gtest.h>

#include <string>

TEST(Shapelib, WritesAndReadsOnePoint)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string base = dir.filePath("stations").toStdString();

    {
        SHPHandle shp = SHPCreate(base.c_str(), SHPT_POINT);
        ASSERT_NE(shp, nullptr);
        DBFHandle dbf = DBFCreate(base.c_str());
        ASSERT_NE(dbf, nullptr);
        ASSERT_EQ(DBFAddField(dbf, "NAME", FTString, 16, 0), 0);

        double x = 512345.25, y = 6789012.5;
        SHPObject* point = SHPCreateSimpleObject(SHPT_POINT, 1, &x, &y, nullptr);
        const int index = SHPWriteObject(shp, -1, point);
        SHPDestroyObject(point);
        EXPECT_EQ(index, 0);
        EXPECT_TRUE(DBFWriteStringAttribute(dbf, index, 0, "ST-01"));
        DBFClose(dbf);
        SHPClose(shp);
    }

    SHPHandle shp = SHPOpen(base.c_str(), "rb");
    ASSERT_NE(shp, nullptr);
    int count = 0, type = 0;
    SHPGetInfo(shp, &count, &type, nullptr, nullptr);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(type, SHPT_POINT);
    SHPObject* point = SHPReadObject(shp, 0);
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->nVertices, 1);
    EXPECT_DOUBLE_EQ(point->padfX[0], 512345.25);
    EXPECT_DOUBLE_EQ(point->padfY[0], 6789012.5);
    SHPDestroyObject(point);
    SHPClose(shp);

    DBFHandle dbf = DBFOpen(base.c_str(), "rb");
    ASSERT_NE(dbf, nullptr);
    EXPECT_EQ(DBFGetRecordCount(dbf), 1);
    EXPECT_STREQ(DBFReadStringAttribute(dbf, 0, 0), "ST-01");
    DBFClose(dbf);
}
