#include "model/attribute/Pattern.h"
#include "model/attribute/Real.h"
#include "model/attribute/Text.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

#include <memory>

using namespace nquarex::model;
using Part = AttributeHandler::PartAttachment;

namespace {

class TypedAccess : public ::testing::Test
{
protected:
    int property(const char* name, const char* type)
    {
        const int index = handler.create_property(name, type, QColor(), "");
        EXPECT_NE(index, -1) << name;
        return index;
    }

    Model model;
    AttributeHandler handler {&model.attribute_registry()};
    const Part vertex = AttributeHandler::VERTEX_ATTACHMENT;
};

} // namespace

TEST_F(TypedAccess, ObjectGettersConvertTheStoredKind)
{
    property("T Real", "Real");
    property("T Text", "Text");
    property("T Colour", "Color");
    property("T Integer", "Integer");

    ASSERT_TRUE(handler.set_object_attribute("T Real", -2.7f));
    int i = 99;
    EXPECT_TRUE(handler.object_attribute("T Real", i));
    EXPECT_EQ(i, -2);
    handler.set_object_attribute("T Real", 0.1f);
    std::string s;
    EXPECT_TRUE(handler.object_attribute("T Real", s));
    EXPECT_EQ(s, "0.1");

    handler.set_object_attribute("T Text", std::string("12"));
    EXPECT_TRUE(handler.object_attribute("T Text", i));
    EXPECT_EQ(i, 12);
    handler.set_object_attribute("T Text", std::string("12a"));
    i = 99;
    EXPECT_FALSE(handler.object_attribute("T Text", i));
    EXPECT_EQ(i, 99);

    bool b = false;
    handler.set_object_attribute("T Text", std::string("TRUE"));
    EXPECT_TRUE(handler.object_attribute("T Text", b));
    EXPECT_TRUE(b);
    handler.set_object_attribute("T Text", std::string("yes"));
    EXPECT_FALSE(handler.object_attribute("T Text", b));

    handler.set_object_attribute("T Colour", QColor(Qt::red));
    EXPECT_TRUE(handler.object_attribute("T Colour", s));
    EXPECT_EQ(s, "#ff0000");

    handler.set_object_attribute("T Integer", 0xFF0000);
    QColor c;
    EXPECT_TRUE(handler.object_attribute("T Integer", c));
    EXPECT_EQ(c, QColor(Qt::red));

    // A variant is read as the type it holds.
    handler.set_object_attribute("T Text", std::string("blue"));
    QVariant v = QVariant::fromValue(QColor());
    EXPECT_TRUE(handler.object_attribute("T Text", v));
    EXPECT_EQ(v.value<QColor>(), QColor(Qt::blue));
    QVariant invalid;
    EXPECT_FALSE(handler.object_attribute("T Text", invalid));
}

TEST_F(TypedAccess, ObjectSettersConvertOrRefuse)
{
    property("T Integer", "Integer");
    property("T Boolean", "Boolean");

    EXPECT_TRUE(handler.set_object_attribute("T Integer", 7.9f));
    int i = 0;
    handler.object_attribute("T Integer", i);
    EXPECT_EQ(i, 7);
    EXPECT_FALSE(handler.set_object_attribute("T Boolean", 0.5f));

    EXPECT_FALSE(handler.set_object_attribute("T Integer", std::string("abc")));
    handler.object_attribute("T Integer", i);
    EXPECT_EQ(i, 7);

    const GeoId id = GeoId::build(123456);
    EXPECT_TRUE(handler.set_object_attribute("T Integer", id));
    GeoId back;
    EXPECT_TRUE(handler.object_attribute("T Integer", back));
    EXPECT_EQ(back, id);
    EXPECT_FALSE(handler.set_object_attribute("no such property", 1));

    // Allowed values decide.
    const int constrained = property("T Choice", "Integer");
    model.attribute_registry().add_constraint(constrained, QVariant(1), QVariant(1));
    model.attribute_registry().add_constraint(constrained, QVariant(2), QVariant(2));
    EXPECT_TRUE(handler.set_object_attribute("T Choice", 2));
    EXPECT_FALSE(handler.set_object_attribute("T Choice", 5));
    handler.object_attribute("T Choice", i);
    EXPECT_EQ(i, 2);

    // Variants go by their own type.
    EXPECT_TRUE(handler.set_object_attribute("T Integer", QVariant(QString("41"))));
    handler.object_attribute("T Integer", i);
    EXPECT_EQ(i, 41);
    EXPECT_FALSE(handler.set_object_attribute("T Integer", QVariant()));
}

TEST_F(TypedAccess, PatternsAreReachedThroughObjectAttributes)
{
    property("T Pattern", "Pattern");
    EXPECT_TRUE(handler.set_object_attribute("T Pattern", 10));
    int type = -1;
    EXPECT_TRUE(handler.object_attribute("T Pattern", type));
    EXPECT_EQ(type, 10);
    QString shown;
    EXPECT_TRUE(handler.object_attribute("T Pattern", shown));
    EXPECT_EQ(shown, QStringLiteral("Shale"));
    EXPECT_TRUE(handler.set_object_attribute("T Pattern", std::string("2DQuarex_105")));
    EXPECT_TRUE(handler.object_attribute("T Pattern", type));
    EXPECT_EQ(type, 15);
}

TEST_F(TypedAccess, PartSettersConvertPerTable)
{
    const int flag = property("T Boolean", "Boolean");
    struct Case
    {
        float in;
        bool stored;
    };
    for (const Case& k : {Case {0.49f, false}, Case {-0.5f, false}, Case {-0.51f, true}, Case {0.5f, true}}) {
        ASSERT_TRUE(handler.set_attribute(vertex, 1, flag, k.in));
        bool b = !k.stored;
        EXPECT_TRUE(handler.attribute(vertex, 1, flag, b));
        EXPECT_EQ(b, k.stored) << k.in;
    }
    // Bool variants are read from columns too.
    QVariant v(false);
    handler.set_attribute(vertex, 1, flag, true);
    EXPECT_TRUE(handler.attribute(vertex, 1, flag, v));
    EXPECT_EQ(v, QVariant(true));

    const int colour = property("T Colour", "Color");
    EXPECT_TRUE(handler.set_attribute(vertex, 2, colour, 0xFF));
    QColor c;
    EXPECT_TRUE(handler.attribute(vertex, 2, colour, c));
    EXPECT_EQ(c, QColor(Qt::red));

    const int count = property("T Integer", "Integer");
    int i = 0;
    EXPECT_FALSE(handler.attribute(vertex, 9, count, i));
    handler.set_attribute(vertex, 8, count, 3);
    EXPECT_FALSE(handler.attribute(vertex, 9, count, i)); // the column exists, the key has no value
    EXPECT_TRUE(handler.has_attribute(vertex, 8, "T Integer"));
}

TEST_F(TypedAccess, RefusedPartWriteLeavesNoEmptyColumn)
{
    const int count = property("T Integer", "Integer");
    EXPECT_FALSE(handler.set_attribute(vertex, 1, count, QVariant(QString("x"))));
    EXPECT_FALSE(handler.has_attributes(vertex, count));
    EXPECT_FALSE(handler.set_attribute(vertex, 1, count, std::string("abc")));
    EXPECT_FALSE(handler.has_attributes(vertex, count));
    EXPECT_TRUE(handler.set_attribute(vertex, 1, count, std::string("12")));
    EXPECT_TRUE(handler.has_attributes(vertex, count));
}

TEST_F(TypedAccess, ValueObjectOfAnotherClassIsRefused)
{
    const int text = property("T Text", "Text");
    handler.set_object_attribute(text, std::make_shared<attribute::Real>(1.0f));
    EXPECT_THROW((void)handler.object_attribute<attribute::Text>(text), nquarex::Exception);
    std::string s;
    EXPECT_FALSE(handler.object_attribute(text, s));
}
