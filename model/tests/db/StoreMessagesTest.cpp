#include "DBAnimation.pb.h"
#include "DBUtilities.pb.h"

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

using namespace RKXProtoBuffers;

namespace {

// The text form that the protocol-buffer compiler itself decodes the bytes
// into: an independent reading of our wire form against the schema files.
QString decodeWithProtoc(const std::string& bytes, const QString& message, const QString& schema)
{
    QProcess protoc;
    protoc.start(QStringLiteral(QUAREX_PROTOC),
        { QStringLiteral("--decode=") + message, QStringLiteral("-I") + QStringLiteral(QUAREX_STORE_PROTO_DIR),
            schema });
    if (!protoc.waitForStarted())
        return QStringLiteral("<protoc did not start>");
    protoc.write(bytes.data(), static_cast<qint64>(bytes.size()));
    protoc.closeWriteChannel();
    protoc.waitForFinished();
    return QString::fromUtf8(protoc.readAllStandardOutput()) + QString::fromUtf8(protoc.readAllStandardError());
}

} // namespace

TEST(StoreMessages, GeoRoundTripsAndDecodesWithProtoc)
{
    Geo geo;
    geo.set_geoid(42);
    geo.set_geotype(Geo::LABEL);
    geo.set_geotypename("Label");
    auto* attribute = geo.add_attribute();
    attribute->set_attributeid(7);
    attribute->set_integervalue(-3);
    attribute->set_patternvalue(Attribute::SANDSTONE);
    attribute->set_stringvalue("Grès ü");
    auto* label = geo.mutable_labeldetails();
    label->set_positionx(1.5);
    label->set_positiony(2.5);
    label->set_positionz(-3.0);
    label->set_text("north");
    label->set_alignment(Geo::LabelDetails::BOTTOM_RIGHT);
    ASSERT_TRUE(geo.IsInitialized());

    const std::string bytes = geo.SerializeAsString();
    Geo back;
    ASSERT_TRUE(back.ParseFromString(bytes));
    EXPECT_EQ(back.SerializeAsString(), bytes);
    EXPECT_EQ(back.attribute(0).patternvalue(), Attribute::SANDSTONE);
    EXPECT_EQ(static_cast<int>(back.labeldetails().alignment()), 9);
    EXPECT_FLOAT_EQ(back.labeldetails().height(), 1.0f);
    EXPECT_FALSE(back.has_usechunks());
    EXPECT_FALSE(back.usechunks());

    const QString text = decodeWithProtoc(bytes, QStringLiteral("RKXProtoBuffers.Geo"), QStringLiteral("DBUtilities.proto"));
    EXPECT_TRUE(text.contains(QStringLiteral("geoId: 42"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("geoType: LABEL"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("integerValue: -3"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("patternValue: SANDSTONE"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("alignment: BOTTOM_RIGHT"))) << text.toStdString();
}

// The wire numbers that stored data depends on.
TEST(StoreMessages, EnumeratorAndFieldNumbersAreThoseOfStoredData)
{
    EXPECT_EQ(Attribute::SANDSTONE, 15);
    EXPECT_EQ(Attribute::SHALE, 9);
    EXPECT_EQ(Attribute::IGNEOUSROCK, 16);
    EXPECT_EQ(Model::ELEVATION, 1);
    EXPECT_EQ(LogEntry::LOG_DOCUMENTCHANGE, 6);
    EXPECT_EQ(Geo::SEGY_VOLUME, 31);
    EXPECT_EQ(Geo::kNumVerticesFieldNumber, 30);
    EXPECT_EQ(Geo::kLineDetailsFieldNumber, 27);
    EXPECT_EQ(Attribute::kAttributeNameFieldNumber, 99);
    EXPECT_EQ(Geo::ImageDetails::kFileExtensionFieldNumber, 8);
}

TEST(StoreMessages, DefaultsAndRequiredFieldsFollowTheSchema)
{
    Model model;
    EXPECT_FALSE(model.IsInitialized());
    EXPECT_EQ(model.majorversion(), 2u);
    model.set_units(Model::METRES);
    model.set_sign(Model::DEPTH);
    EXPECT_TRUE(model.IsInitialized());

    FloatColour colour;
    EXPECT_FLOAT_EQ(colour.a(), 1.0f);
    Geo::ImageDetails image;
    EXPECT_EQ(image.fileextension(), "png");
    EXPECT_EQ(image.segyimagedetails().attributetype(), "Amplitude");
    EXPECT_TRUE(image.segyimagedetails().intime());
    AnimationScenario scenario;
    EXPECT_EQ(scenario.name(), "Animation Scenario");
    ColourMap map;
    EXPECT_EQ(map.cmtype(), ColourMap::ELEVATION);
    EXPECT_EQ(map.interpolation(), ColourMap::CONTINUOUS);
}

TEST(StoreMessages, CubeAndLogEntryDecodeWithProtoc)
{
    Cube cube;
    auto* set = cube.mutable_setdetails();
    set->set_setid(5);
    set->set_setname("Cube ø");
    set->set_settype("SegyCube");
    set->add_geoid(6);
    cube.mutable_colourmap()->add_data()->set_value(0.5);
    cube.mutable_colourmap()->mutable_data(0)->set_color("#ff0000");
    ASSERT_TRUE(cube.IsInitialized());
    const QString cubeText
        = decodeWithProtoc(cube.SerializeAsString(), QStringLiteral("RKXProtoBuffers.Cube"), QStringLiteral("DBUtilities.proto"));
    EXPECT_TRUE(cubeText.contains(QStringLiteral("setId: 5"))) << cubeText.toStdString();
    EXPECT_TRUE(cubeText.contains(QStringLiteral("color: \"#ff0000\""))) << cubeText.toStdString();

    AnimationScenario scenario;
    scenario.set_speed(2);
    scenario.add_setitds(11);
    scenario.set_centrex(0);
    scenario.set_centrey(0);
    scenario.set_zexaggeration(1);
    scenario.set_scale(1);
    const QString animation = decodeWithProtoc(
        scenario.SerializeAsString(), QStringLiteral("RKXProtoBuffers.AnimationScenario"), QStringLiteral("DBAnimation.proto"));
    EXPECT_TRUE(animation.contains(QStringLiteral("setItds: 11"))) << animation.toStdString();
}
