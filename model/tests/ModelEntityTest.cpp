#include "model/inc/ModelEntity.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/ModelExceptions.h"
#include "model/tests/ModelTestKinds.h"
#include "model/tests/ModelTestSupport.h"

#include "housekeeping/ApplicationManager.h"

#include <gtest/gtest.h>

using namespace nquarex::model;

namespace {

// An entity that exposes the protected constructors and name defaults.
class TestEntity : public ModelEntity
{
public:
    explicit TestEntity(AttributeRegistry* registry)
        : ModelEntity(registry)
    {
    }
    TestEntity(Model* model, AttributeRegistry* registry)
        : ModelEntity(model, registry)
    {
    }
    TestEntity(const TestEntity& other) = default;
    TestEntity& operator=(const TestEntity& other) = default;

    const std::string& key() const override
    {
        static const std::string s_key = "TestEntity";
        return s_key;
    }
    bool empty() const override { return false; }
    using ModelEntity::default_color;
    using ModelEntity::default_name;
};

class ModelEntityTest : public ::testing::Test
{
protected:
    void SetUp() override { mdl_test::registerModelTestKinds(); }

    Model model;
    Model otherModel;
};

} // namespace

TEST_F(ModelEntityTest, ConstructionGivesIdentifierOwnerAndHandler)
{
    TestEntity loose(&model.attribute_registry());
    EXPECT_TRUE(loose.id().isNull());
    EXPECT_FALSE(loose.isOwnerValid());
    ASSERT_TRUE(loose.attributes());
    EXPECT_EQ(&loose.registry(), &model.attribute_registry());

    TestEntity owned(&model, &model.attribute_registry());
    EXPECT_TRUE(owned.isOwnerValid());
    EXPECT_EQ(&owned.owner(), &model);
    EXPECT_FALSE(owned.id().isNull());

    auto shared = std::make_shared<AttributeHandler>(&model.attribute_registry());
    Geo geo(std::shared_ptr<AbstractGeoShape>(), shared);
    EXPECT_EQ(geo.attributes(), shared);
}

TEST_F(ModelEntityTest, NamedAttributesAndTheirDefaults)
{
    TestEntity entity(&model.attribute_registry());
    EXPECT_EQ(entity.name(), "");
    EXPECT_FALSE(entity.color().isValid());
    EXPECT_EQ(entity.lineStyle(), 1);
    EXPECT_EQ(entity.lineWidth(), 1);
    EXPECT_FALSE(entity.inTime());
    EXPECT_FALSE(entity.timeAttributeSet());

    entity.setName("Top\nSand\n");
    EXPECT_EQ(entity.name(), "TopSand");
    EXPECT_EQ(entity.qName(), QStringLiteral("TopSand"));
    entity.setColor(QColor(10, 20, 30));
    EXPECT_EQ(entity.color(), QColor(10, 20, 30));
    entity.setInTime(false);
    EXPECT_TRUE(entity.timeAttributeSet());
    EXPECT_FALSE(entity.inTime());
    entity.setInTime(true);
    EXPECT_TRUE(entity.inTime());
    EXPECT_TRUE(entity.set_object_attribute(AttributeName::LINE_STYLE, 3));
    EXPECT_TRUE(entity.set_object_attribute(AttributeName::LINE_WIDTH, 2.0f));
    EXPECT_EQ(entity.lineStyle(), 3);
    EXPECT_EQ(entity.lineWidth(), 2);
}

TEST_F(ModelEntityTest, TypedAccessByNameAndIndex)
{
    TestEntity entity(&model.attribute_registry());
    const int nameIndex = entity.property_to_index(AttributeName::NAME);
    ASSERT_NE(nameIndex, -1);
    EXPECT_EQ(entity.index_to_property(nameIndex), AttributeName::NAME);

    EXPECT_TRUE(entity.set_object_attribute(nameIndex, "Fault A"));
    std::string text;
    EXPECT_TRUE(entity.object_attribute(AttributeName::NAME, text));
    EXPECT_EQ(text, "Fault A");
    // A variant is read as the type it holds; an invalid one reads nothing.
    QVariant variant;
    EXPECT_FALSE(entity.object_attribute(nameIndex, variant));
    variant = QVariant(QString());
    EXPECT_TRUE(entity.object_attribute(nameIndex, variant));
    EXPECT_EQ(variant.toString(), QStringLiteral("Fault A"));
    EXPECT_TRUE(entity.object_attribute_defined(AttributeName::NAME));
    EXPECT_EQ(entity.object_attribute_size(), 1u);

    // A name the registry does not know takes nothing.
    EXPECT_FALSE(entity.set_object_attribute(std::string("no such property"), 5));
    EXPECT_FALSE(entity.property_exists(std::string("no such property")));
    int number = 7;
    EXPECT_FALSE(entity.object_attribute(std::string("no such property"), number));
    EXPECT_EQ(number, 7);

    EXPECT_TRUE(entity.set_object_attribute(AttributeName::PARENT_GEO_ID, GeoIdFromInteger(99)));
    GeoId id;
    EXPECT_TRUE(entity.object_attribute(AttributeName::PARENT_GEO_ID, id));
    EXPECT_EQ(id.getId(), 99u);
    EXPECT_TRUE(entity.property_exists(AttributeName::PARENT_GEO_ID));

    entity.remove_object_attribute(AttributeName::NAME);
    EXPECT_FALSE(entity.object_attribute_defined(nameIndex));
    EXPECT_EQ(entity.name(), "");
}

TEST_F(ModelEntityTest, DefaultNamesAndColour)
{
    TestEntity entity(&model.attribute_registry());
    entity.setId(GeoIdFromInteger(42));
    entity.default_name("Horizon");
    EXPECT_EQ(entity.name(), "Horizon_42");
    entity.default_name("Top Sand");
    EXPECT_EQ(entity.name().rfind("#@#", 0), 0u) << entity.name();
    entity.default_color();
    EXPECT_EQ(entity.color(), QColor(255, 255, 255));
}

TEST_F(ModelEntityTest, OwnershipIsSetOnceAndFixesIdAndRegistry)
{
    mdl_test::LogWatch log;
    TestEntity entity(nullptr);
    entity.setName("kept"); // no registry: refused and logged
    entity.setOwner(&model);
    EXPECT_EQ(&entity.owner(), &model);
    EXPECT_EQ(&entity.registry(), &model.attribute_registry());
    entity.setName("Named");
    log.mark();

    entity.setOwner(&model);
    EXPECT_EQ(log.count("ASSERT FAILED"), 0);

    entity.setOwner(&otherModel);
    EXPECT_TRUE(log.contains(": m_owner == 0\n"));
    EXPECT_EQ(&entity.owner(), &otherModel);
    EXPECT_EQ(&entity.registry(), &model.attribute_registry());
    EXPECT_EQ(entity.name(), "Named");

    log.mark();
    entity.setRegistry(&otherModel.attribute_registry());
    EXPECT_TRUE(log.contains(": false\n"));
    EXPECT_EQ(&entity.registry(), &model.attribute_registry());

    log.mark();
    entity.setOwner(nullptr);
    EXPECT_TRUE(log.contains(": model\n"));

    try {
        entity.setId(GeoIdFromInteger(5));
        FAIL() << "no exception";
    } catch (const GeoIdException& e) {
        EXPECT_EQ(e.number(), 5011u);
        EXPECT_EQ(e.message(), "Id of a parented Geo cannot be modified.");
    }
}

TEST_F(ModelEntityTest, OwnerOfAnUnownedEntityIsLoggedAndRefused)
{
    mdl_test::LogWatch log;
    TestEntity entity(&model.attribute_registry());
    EXPECT_THROW(entity.owner(), ModelException);
    EXPECT_TRUE(log.contains(": m_owner\n"));
}

TEST_F(ModelEntityTest, CopiesStartUnownedWithEqualValues)
{
    TestEntity owned(&model, &model.attribute_registry());
    owned.setName("Source");
    TestEntity copy(owned);
    EXPECT_TRUE(copy.id().isNull());
    EXPECT_FALSE(copy.isOwnerValid());
    EXPECT_EQ(copy.name(), "Source");
    EXPECT_NE(copy.attributes(), owned.attributes());
    copy.setName("Changed");
    EXPECT_EQ(owned.name(), "Source");

    TestEntity target(&model, &model.attribute_registry());
    const GeoId targetId = target.id();
    target = owned;
    EXPECT_EQ(target.id(), targetId);
    EXPECT_EQ(&target.owner(), &model);
    EXPECT_EQ(target.name(), "Source");
}

TEST_F(ModelEntityTest, DisplayNameFollowsTheIdentifierSetting)
{
    auto& app = nquarex::housekeeping::ApplicationManager::instance();
    const bool before = app.showEntityIds();
    TestEntity entity(&model.attribute_registry());
    entity.setId(GeoIdFromInteger(12));
    entity.setName("Well A");
    app.setShowEntityIds(true);
    EXPECT_EQ(entity.displayName(), "Well A [12]");
    app.setShowEntityIds(false);
    EXPECT_EQ(entity.displayName(), "Well A");
    EXPECT_EQ(entity.qDisplayName(), QStringLiteral("Well A"));
    app.setShowEntityIds(before);
}

TEST_F(ModelEntityTest, CopiesObjectAttributesAndCreatesProperties)
{
    auto source = std::make_shared<TestEntity>(&model.attribute_registry());
    source->setName("From");
    source->setColor(Qt::red);
    TestEntity target(&model.attribute_registry());
    target.setName("To");
    target.copy_object_attributes(source, false);
    EXPECT_EQ(target.name(), "To");
    EXPECT_EQ(target.color(), QColor(Qt::red));
    target.copy_object_attributes(source, true);
    EXPECT_EQ(target.name(), "From");

    const int index = target.create_property("Porosity Estimate", "Real", QColor(), "dimensionless");
    EXPECT_NE(index, -1);
    EXPECT_EQ(target.property_to_index("Porosity Estimate"), index);
    EXPECT_TRUE(target.set_object_attribute("Porosity Estimate", 0.25f));
    float value = 0;
    EXPECT_TRUE(target.object_attribute(index, value));
    EXPECT_FLOAT_EQ(value, 0.25f);
    EXPECT_TRUE(target.erase_property(index));
    EXPECT_FALSE(target.object_attribute_defined(index));
}
