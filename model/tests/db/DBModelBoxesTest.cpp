#include "model/db/DBEntityKeys.h"
#include "model/db/DBModelBoundingBoxValue.h"
#include "model/db/DBProtoConversions.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::db;

namespace {

QByteArray streamed(DBValue& value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    EXPECT_TRUE(value.save(out));
    return bytes;
}

} // namespace

TEST(DBEntityKeys, EachFamilyHasItsPrefixAndStaysOutOfTheGeoRange)
{
    const GeoId id = GeoIdFromInteger(7);
    EXPECT_EQ(DBGeoKey(id).data(), "geo|000000000000007");
    EXPECT_EQ(DBSetKey(id).data(), "setgeo|000000000000007");
    EXPECT_EQ(DBCubeKey(id).data(), "cubegeo|000000000000007");
    EXPECT_EQ(DBGuideLineSetKey(id).data(), "guidelinesetgeo|000000000000007");

    std::string from, to;
    DBGeoKey::range(from, to);
    for (const std::string& key : { DBSetKey(id).data(), DBCubeKey(id).data(), DBGuideLineSetKey(id).data() })
        EXPECT_TRUE(key < from || !(key < to)) << key;
    EXPECT_TRUE(from <= DBGeoKey(id).data() && DBGeoKey(id).data() < to);
    DBCubeKey::range(from, to);
    EXPECT_EQ(from, "cubegeo|000000000000000");
    EXPECT_EQ(to, "cubegeo|999999999999999");
}

TEST(DBModelBoundingBoxValue, StoredFormAndFlagOrder)
{
    BoundingBox<double> box;
    box.min.set(0, 0, -1000);
    box.max.set(1000, 500, 0);
    box.userDefinedIntervals = true;
    DBModelBoundingBox2Value value(box, true, true);
    const QByteArray bytes = streamed(value);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    QString type;
    in >> type;
    EXPECT_EQ(type, QStringLiteral("ModelBoundingBox2"));
    double d[9];
    for (double& v : d)
        in >> v;
    const double expected[9] = { 0, 0, -1000, 1000, 500, 0, 500, 500, 500 };
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(d[i], expected[i]) << i;
    quint8 flags[4];
    for (quint8& f : flags)
        in >> f;
    EXPECT_EQ(flags[0], 0); // user-defined boundaries
    EXPECT_EQ(flags[1], 1); // user-defined intervals
    EXPECT_EQ(flags[2], 1);
    EXPECT_EQ(flags[3], 1);
    EXPECT_TRUE(in.atEnd());

    const auto back = std::dynamic_pointer_cast<DBModelBoundingBox2Value>(DBValue::unserialize(&bytes, QDataStream::Qt_4_6));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->box().userDefinedIntervals);
    EXPECT_FALSE(back->box().userDefinedBoundaries);
    EXPECT_EQ(back->box().min.z(), -1000.0);
    EXPECT_TRUE(back->allowExpand());

    DBModelBoundingBoxValue survey(box);
    const QByteArray surveyBytes = streamed(survey);
    const auto plain = DBValue::unserialize(&surveyBytes, QDataStream::Qt_4_6);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->type(), QStringLiteral("ModelBoundingBox"));
}

TEST(DBProtoConversions, MatrixPointAndRotationRoundTrip)
{
    const auto identity = fromModelRotation(Rotation::identity());
    EXPECT_EQ(identity.x(), 0.0);
    EXPECT_EQ(identity.w(), 1.0);
    const Rotation back = toModelRotation(identity);
    EXPECT_EQ(back.w(), 1.0);

    Matrix4x4<double> m;
    for (int i = 0; i < 16; ++i)
        m[i] = i + 0.5;
    const auto message = fromModelMatrix(m);
    EXPECT_EQ(message.m01(), 1.5);
    EXPECT_EQ(message.m10(), 4.5);
    EXPECT_TRUE(message.IsInitialized());
    EXPECT_TRUE(toModelMatrix(message) == m);

    const auto p = fromModelPoint3(Point3<double>(1, -2, 3.25));
    EXPECT_EQ(toModelPoint3(p).z(), 3.25);
}
