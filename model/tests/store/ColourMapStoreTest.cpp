#include "model/db/DBReader.h"
#include "model/db/DBWriterContext.h"
#include "model/inc/Model.h"
#include "utilities/Colormap.h"
#include "utilities/ColormapKey.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include "DBCommonUtilities.pb.h"

using namespace nquarex::model;
using namespace nquarex::model::db;
using nquarex::utilities::Colormap;
using nquarex::utilities::ColormapKey;
using CM = RKXProtoBuffers::ColourMap;

namespace {

// A three-stop map whose settings all differ from the defaults: discrete,
// logarithmic, reversed, transparent nulls and one half-transparent stop.
std::shared_ptr<Colormap> sampleMap()
{
    auto map = std::make_shared<Colormap>();
    map->insert(-2.5, QColor(10, 20, 30));
    QColor halfRed(255, 0, 0);
    halfRed.setAlphaF(0.5);
    map->insert(0.0, halfRed);
    map->insert(7.25, QColor(0, 128, 255));
    map->set_interpolation(RKColormap::Discrete);
    map->set_scale(RKColormap::Logarithmic);
    map->setReversedVerticalDisplay(true);
    map->setTransparentNullAttributes(true);
    return map;
}

class ColourMapStore : public ::testing::Test
{
protected:
    ColourMapStore()
        : m_writer(m_model, m_dir.path() + "/", nullptr)
        , m_reader(m_model, m_dir.path(), 2, 1, true)
    {
        m_writer.minorVersion = 1;
    }

    QTemporaryDir m_dir;
    Model m_model;
    DBWriterContext m_writer;
    DBReader m_reader;
};

TEST_F(ColourMapStore, EveryKeyAndTheMapsSettingsComeBackFromTheMessage)
{
    // The stored property 3 is property 9 in the reading model.
    m_reader.context().register_property(9, 3, 0);
    struct Case
    {
        ColormapKey saved;
        ColormapKey loaded;
        bool active;
    };
    const Case cases[] = {
        {{3, 0}, {9, 0}, true},
        {{-1, 2}, {-1, 2}, false},
        {{-2, 3}, {-2, 3}, true},
        {{-3, 4}, {-3, 4}, false},
        {{-4, 5}, {-4, 5}, true},
        {{-5, 6}, {-5, 6}, false},
        {{-6, 0}, {-6, 0}, true},
        {{-7, 0}, {-7, 0}, false},
    };
    const std::shared_ptr<Colormap> original = sampleMap();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.saved.m_attribute_id << "/" << c.saved.m_attachment);
        CM message;
        ASSERT_TRUE(m_writer.saveColourmap(&message, c.saved, original, c.active));
        // Through the wire, as the store keeps it.
        CM stored;
        ASSERT_TRUE(stored.ParseFromString(message.SerializeAsString()));

        std::shared_ptr<Colormap> loaded;
        ColormapKey key(123, 123);
        bool active = !c.active;
        ASSERT_TRUE(m_reader.loadColourmap(stored, loaded, key, active));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(key, c.loaded);
        EXPECT_EQ(active, c.active);
        EXPECT_EQ(int(loaded->attachment()), c.loaded.m_attachment);
        EXPECT_EQ(loaded->interpolation(), RKColormap::Discrete);
        EXPECT_EQ(loaded->scale(), RKColormap::Logarithmic);
        EXPECT_TRUE(loaded->reversedVerticalDisplay());
        EXPECT_TRUE(loaded->transparentNullAttributes());
        ASSERT_EQ(loaded->size(), original->size());
        for (auto a = original->begin(), b = loaded->begin(); a != original->end(); ++a, ++b) {
            EXPECT_EQ(a->first, b->first);
            EXPECT_EQ(a->second.first.rgba(), b->second.first.rgba());
        }
    }
    EXPECT_TRUE(m_reader.context().errors().empty());
}

TEST_F(ColourMapStore, TheMessageHoldsTheStoredCodesAndOnlyTheFieldsThatDifferFromTheDefaults)
{
    CM area;
    ASSERT_TRUE(m_writer.saveColourmap(&area, ColormapKey(-4, 6), sampleMap(), false));
    // Area and curvature are stored in the other order than the key's numbers.
    EXPECT_EQ(area.cmtype(), CM::AREA);
    EXPECT_FALSE(area.has_attributeid());
    EXPECT_EQ(area.attachment(), CM::VERTEX_TEXTURED);
    EXPECT_FALSE(area.has_active());
    EXPECT_EQ(area.interpolation(), CM::DISCRETE);
    EXPECT_EQ(area.scale(), CM::LOGARYTHMIC);
    ASSERT_EQ(area.data_size(), 3);
    EXPECT_EQ(area.data(0).color(), "#0a141e");
    EXPECT_FALSE(area.data(0).has_alpha());
    EXPECT_EQ(area.data(1).color(), "#ff0000");
    ASSERT_TRUE(area.data(1).has_alpha());
    // QColor keeps alpha in sixteen bits.
    EXPECT_NEAR(area.data(1).alpha(), 0.5f, 1e-4f);

    CM curvature;
    auto plain = std::make_shared<Colormap>();
    ASSERT_TRUE(m_writer.saveColourmap(&curvature, ColormapKey(-5, 4), plain, true));
    EXPECT_EQ(curvature.cmtype(), CM::CURVATURE);
    EXPECT_EQ(curvature.attachment(), CM::WELL_LOG);
    EXPECT_TRUE(curvature.active());
    EXPECT_EQ(curvature.interpolation(), CM::CONTINUOUS);
    EXPECT_FALSE(curvature.has_reversedverticaldisplay());
    EXPECT_FALSE(curvature.has_transparentnullattributes());

    CM property;
    ASSERT_TRUE(m_writer.saveColourmap(&property, ColormapKey(0, 3), plain, false));
    EXPECT_EQ(property.cmtype(), CM::ATTRIBUTE);
    ASSERT_TRUE(property.has_attributeid());
    EXPECT_EQ(property.attributeid(), 0u);
    EXPECT_EQ(property.attachment(), CM::CELL);
}

TEST_F(ColourMapStore, KeysWithoutAStoredFormAndMissingMapsLeaveTheMessageUntouched)
{
    struct Case
    {
        const char* what;
        ColormapKey key;
        bool withMap;
        int minorVersion;
    };
    const Case cases[] = {
        {"no colour map", {-1, 0}, false, 1},
        {"marker data in a 2.0 document", {-1, 5}, true, 0},
        {"unknown built-in colouring", {-8, 0}, true, 1},
        {"edge attachment", {-1, 1}, true, 1},
        {"attachment beyond textured vertex", {-1, 7}, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_writer.minorVersion = c.minorVersion;
        CM message;
        message.set_attributeid(77);
        const std::string before = message.SerializeAsString();
        EXPECT_FALSE(m_writer.saveColourmap(&message, c.key, c.withMap ? sampleMap() : nullptr, true));
        EXPECT_EQ(message.SerializeAsString(), before);
    }
    m_writer.minorVersion = 1;
    CM marker;
    EXPECT_TRUE(m_writer.saveColourmap(&marker, ColormapKey(-1, 5), sampleMap(), true));
    EXPECT_EQ(marker.attachment(), CM::MARKER_DATA);
}

TEST_F(ColourMapStore, AnAttributeMapWithoutAKnownIdIsAnError)
{
    m_reader.context().register_property(9, 3, 0);
    CM withoutId;
    withoutId.set_cmtype(CM::ATTRIBUTE);
    CM unknownId = withoutId;
    unknownId.set_attributeid(4);
    for (const CM* message : {&withoutId, &unknownId}) {
        std::shared_ptr<Colormap> loaded;
        ColormapKey key;
        bool active = false;
        EXPECT_FALSE(m_reader.loadColourmap(*message, loaded, key, active));
    }
    EXPECT_EQ(m_reader.context().errors(), std::set<int> {ErrLoadColourmapDetails});
}

TEST_F(ColourMapStore, AnEmptyMessageGivesAnEmptyContinuousElevationMapOnVertices)
{
    std::shared_ptr<Colormap> loaded;
    ColormapKey key(5, 3, "log");
    bool active = true;
    ASSERT_TRUE(m_reader.loadColourmap(CM(), loaded, key, active));
    EXPECT_EQ(key, ColormapKey(-1, 0, "log"));
    EXPECT_FALSE(active);
    EXPECT_TRUE(loaded->empty());
    EXPECT_EQ(loaded->interpolation(), RKColormap::Continuous);
    EXPECT_EQ(loaded->attachment(), Colormap::Vertex);
}

} // namespace
