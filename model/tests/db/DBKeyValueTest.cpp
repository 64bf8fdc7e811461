#include "model/db/DBKeyValue.h"

#include <QBuffer>
#include <QDataStream>

#include <gtest/gtest.h>

using namespace nquarex::model;
using namespace nquarex::model::db;

namespace {

QByteArray streamed(DBValue& value)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    out.setVersion(QDataStream::Qt_4_6);
    EXPECT_TRUE(value.save(out));
    return bytes;
}

} // namespace

TEST(DBKeys, NumberedKeysArePaddedToTheirMinimumWidth)
{
    EXPECT_EQ(DBSurveyBoxKey(7).data(), "survey_box|007");
    EXPECT_EQ(DBSurveyBoxKey(1234).data(), "survey_box|1234");
    EXPECT_EQ(DBModelEntityKey(GeoIdFromInteger(42), QString()).data(), "geo|000000000000042");
    EXPECT_EQ(DBGeoChangeKey(GeoIdFromInteger(42)).data(), "chgeo|000000000000042");
    EXPECT_EQ(DBModelEntityKey(GeoIdFromInteger(1000000000000000ull), QString()).data(), "geo|1000000000000000");
    EXPECT_EQ(DBModelEntityKey(GeoIdFromInteger(~0ull), QString()).data(), "geo|18446744073709551615");
    EXPECT_EQ(DBModelKey().data(), "model");
    EXPECT_EQ(DBSurveryCoordinatesKey::key(), "SurveyCoordinates");
}

TEST(DBKeys, FamilyRangesEncloseTheirKeysOnly)
{
    std::string from, to;
    ASSERT_TRUE(DBGeoChangeKey::range(from, to));
    for (const std::string key : { "chgeo|000000000000000", "chgeo|999999999999999" }) {
        EXPECT_LE(from, key);
        EXPECT_LT(key, to);
    }
    for (const std::string key : { "geo|000000000000001", "chunkgeo|000000000000001|00000", "chgeo", "ch" })
        EXPECT_TRUE(key < from || !(key < to)) << key;
}

TEST(DBValues, StringValueStoresItsTypeNameThenItsText)
{
    DBStringValue value(QStringLiteral("abc"));
    const QByteArray bytes = streamed(value);

    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_4_6);
    QString type, text;
    in >> type >> text;
    EXPECT_EQ(type, QStringLiteral("DBStringValue"));
    EXPECT_EQ(text, QStringLiteral("abc"));
    EXPECT_TRUE(in.atEnd());

    const auto back = DBValue::unserialize(&bytes, QDataStream::Qt_4_6);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::dynamic_pointer_cast<DBStringValue>(back)->value(), QStringLiteral("abc"));
}

TEST(DBValues, GeoChangeValueRoundTripsAndANullIdLoadsFalse)
{
    DBGeoChangeValue value(GeoIdFromInteger(42), ModelMessage::GeoErased);
    value.setGeoTypeString("Horizon ü");
    const QByteArray bytes = streamed(value);
    const auto back = std::dynamic_pointer_cast<DBGeoChangeValue>(DBValue::unserialize(&bytes, QDataStream::Qt_4_6));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->geoId(), GeoIdFromInteger(42));
    EXPECT_EQ(back->geoTypeString(), "Horizon ü");
    EXPECT_EQ(back->changeType(), ModelMessage::GeoErased);

    DBGeoChangeValue nullValue;
    const QByteArray nullBytes = streamed(nullValue);
    QDataStream in(nullBytes);
    in.setVersion(QDataStream::Qt_4_6);
    DBGeoChangeValue reread(GeoIdFromInteger(5));
    EXPECT_FALSE(reread.load(in));
    EXPECT_TRUE(DBValue::unserialize(&nullBytes, QDataStream::Qt_4_6));
}

TEST(DBValues, AnUnknownTypeNameGivesNoValue)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_4_6);
    out << QStringLiteral("NoSuchValue") << QStringLiteral("x");
    EXPECT_FALSE(DBValue::unserialize(&bytes, QDataStream::Qt_4_6));
}

TEST(DBValues, FactoryKnowsTheProductionValuesAndCreatesTheSmallestByDefault)
{
    const auto products = DBValueFactory::products();
    EXPECT_NE(std::find(products.begin(), products.end(), "DBStringValue"), products.end());
    EXPECT_NE(std::find(products.begin(), products.end(), "DBGeoChangeValue"), products.end());
    const auto value = DBValueFactory::create();
    ASSERT_TRUE(value);
    EXPECT_EQ(value->type(), QStringLiteral("DBGeoChangeValue"));
    EXPECT_THROW(DBValueFactory::create("NoSuchValue"), std::runtime_error);
}
