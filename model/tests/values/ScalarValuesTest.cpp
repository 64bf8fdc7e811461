#include "model/attribute/Boolean.h"
#include "model/attribute/Integer.h"
#include "model/attribute/Real.h"
#include "model/attribute/Text.h"
#include "model/inc/AttributeContainerFactory.h"
#include "model/inc/AttributeFactory.h"
#include "model/inc/Point3.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

using namespace nquarex::model;
using namespace nquarex::model::attribute;

namespace {

std::string textOf(const Attribute& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

TEST(BooleanValue, DefaultKeyCloneAndCombine)
{
    Boolean b;
    EXPECT_FALSE(b.base());
    EXPECT_EQ(b.key(), "Boolean");
    EXPECT_EQ(&b.key(), &Boolean::static_key());
    const std::unique_ptr<Boolean> copy(Boolean(true).clone());
    EXPECT_TRUE(copy->base());

    Boolean no(false), yes(true);
    std::unique_ptr<Attribute> both(no.combine(&yes, 0, 1e-6));
    EXPECT_TRUE(dynamic_cast<Boolean&>(*both).base());
    both.reset(no.combine(&no, 0, 1e-6));
    EXPECT_FALSE(dynamic_cast<Boolean&>(*both).base());
    EXPECT_THROW(no.combine(&yes, 1, 1e-6), nquarex::Exception);
    try {
        no.combine(nullptr, 0, 1e-6);
        FAIL();
    } catch (const nquarex::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("Boolean.combine(...,attr,...); attr is null"), std::string::npos)
            << e.what();
    }
    std::vector<Attribute*> none;
    std::vector<Point3<double>> positions;
    EXPECT_THROW(no.combine(none, positions, Point3<double>(), false, 0, 1e-6), nquarex::Exception);
    std::vector<Attribute*> one {&yes};
    EXPECT_EQ(no.combine(one, positions, Point3<double>(), false, 0, 1e-6), nullptr);
}

TEST(BooleanValue, ComparisonsCheckTheKind)
{
    EXPECT_TRUE(Boolean(true) == Boolean(true));
    EXPECT_TRUE(Boolean(false) < Boolean(true));
    EXPECT_FALSE(Boolean(true) == Integer(1));
    EXPECT_TRUE(Boolean(true) != Integer(1));
    try {
        (void)(Boolean(true) < Integer(1));
        FAIL();
    } catch (const nquarex::Exception& e) {
        EXPECT_EQ(e.number(), 5008u);
    }
    // The unchecked forms refuse a foreign kind instead of misreading it.
    EXPECT_THROW(Boolean(true).lessThan(Text("x")), nquarex::Exception);
}

TEST(BooleanValue, TextAndAnyForms)
{
    Boolean b(true);
    EXPECT_EQ(b.scalar(), "1");
    b.scalar("0");
    EXPECT_FALSE(b.base());
    b.value(std::any(std::string("1")));
    EXPECT_TRUE(b.base());
    b.value(std::any(3)); // logged, unchanged
    EXPECT_TRUE(b.base());
    EXPECT_EQ(textOf(b), "1");
}

TEST(BooleanContainer, StoresConvertsAndCopiesIndependently)
{
    BooleanContainer c;
    EXPECT_TRUE(c.empty());
    EXPECT_FALSE(c.value(quint64(7)).isValid());
    EXPECT_FALSE(c.attribute_defined(7));
    EXPECT_TRUE(c.set_base_value_bool(7, true));
    EXPECT_EQ(c.value(quint64(7)), QVariant(true));
    EXPECT_FALSE(c.set_base_value_int(8, 1));
    EXPECT_FALSE(c.attribute_defined(8));

    struct Case
    {
        QVariant in;
        bool stored;
    };
    for (const Case& k : {Case {QString(""), false}, Case {QString("0"), false}, Case {QString("FALSE"), false},
             Case {QString("yes"), true}, Case {QVariant(), false}}) {
        c.setValue(quint64(5), k.in);
        EXPECT_EQ(c.base_value(5), k.stored) << k.in.toString().toStdString();
    }

    c.clearDirty();
    c.attribute_erase(99);
    EXPECT_TRUE(c.dirty());

    std::unique_ptr<BooleanContainer> copy(c.clone());
    copy->base_value(7, false);
    EXPECT_TRUE(c.base_value(7));
    EXPECT_TRUE(c.find(1234) == c.end());
    BooleanContainer empty;
    EXPECT_TRUE(empty.begin() == empty.end());
}

TEST(AttributeValueFactories, ProductionKindsAreRegistered)
{
    for (const char* key : {"Boolean", "Color", "Flag", "Integer", "Real", "Text"}) {
        const auto value = AttributeFactory::create(key);
        ASSERT_TRUE(value) << key;
        EXPECT_EQ(value->key(), key);
        const auto container = AttributeContainerFactory::create(key);
        ASSERT_TRUE(container) << key;
        EXPECT_TRUE(container->name().isEmpty());
    }
    EXPECT_FALSE(dynamic_cast<Boolean&>(*AttributeFactory::create("Boolean")).base());
    EXPECT_TRUE(std::dynamic_pointer_cast<BooleanContainer>(AttributeContainerFactory::create("Boolean")));
}

TEST(IntegerValue, CombinesWithoutOverflow)
{
    Integer a(2147483647), b(2147483645);
    std::unique_ptr<Attribute> mean(a.combine(&b, 0, 0.0));
    EXPECT_EQ(dynamic_cast<Integer&>(*mean).base(), 2147483646);
    Integer c(-3), d(0);
    mean.reset(c.combine(&d, 0, 0.0));
    EXPECT_EQ(dynamic_cast<Integer&>(*mean).base(), -1); // truncated toward zero
    EXPECT_THROW(a.combine(&b, 1, 0.0), nquarex::Exception);

    Integer one(1), two(2), three(3), self(6);
    std::vector<Attribute*> list {&one, &two, &three};
    std::vector<Point3<double>> positions;
    mean.reset(self.combine(list, positions, Point3<double>(), true, 0, 0.0));
    EXPECT_EQ(dynamic_cast<Integer&>(*mean).base(), 3);
    mean.reset(self.combine(list, positions, Point3<double>(), false, 0, 0.0));
    EXPECT_EQ(dynamic_cast<Integer&>(*mean).base(), 2);
}

TEST(IntegerContainer, Statistics)
{
    IntegerContainer c;
    c.set_base_value_int(1, 4);
    c.set_base_value_int(2, -2);
    c.set_base_value_int(3, 7);
    double min = 0, max = 0, mean = 0;
    EXPECT_TRUE(c.minmaxmean(min, max, mean));
    EXPECT_EQ(min, -2.0);
    EXPECT_EQ(max, 7.0);
    EXPECT_DOUBLE_EQ(mean, 3.0);
    EXPECT_EQ(c.value(quint64(3)), QVariant(7));
    c.setValue(quint64(4), QVariant(QString("x")));
    EXPECT_EQ(c.base_value(4), 0);
}

TEST(TextValue, StreamFormsAndContainer)
{
    Text t;
    t.scalar("two words");
    EXPECT_EQ(t.base(), "two");
    t.scalar("   ");
    EXPECT_EQ(t.base(), "two");
    t.value(std::any(std::string("with blank")));
    EXPECT_EQ(t.base(), "with blank");
    EXPECT_EQ(textOf(t), "with blank");

    std::string escaped;
    Attribute::encodeBase64String("a b\nc", escaped);
    std::istringstream in(escaped + " next");
    in >> t;
    EXPECT_EQ(t.base(), "a b\nc");
    std::istringstream marker("#@#");
    marker >> t;
    EXPECT_EQ(t.base(), "#@#");

    Text other("o");
    std::unique_ptr<Attribute> copy(t.combine(&other, 0, 0.0));
    EXPECT_EQ(dynamic_cast<Text&>(*copy).base(), "#@#");
    std::vector<Attribute*> none;
    std::vector<Point3<double>> positions;
    try {
        t.combine(none, positions, Point3<double>(), false, 0, 0.0);
        FAIL();
    } catch (const nquarex::Exception& e) {
        EXPECT_NE(std::string(e.what()).find("Text.combine(...,attributes,...); attributes vector is empty"),
            std::string::npos);
    }

    TextContainer c;
    c.clearDirty();
    c.setValue(quint64(1), QVariant(QString::fromUtf8("Grès")));
    EXPECT_FALSE(c.dirty());
    EXPECT_EQ(c.value(quint64(1)).toString(), QString::fromUtf8("Grès"));
    EXPECT_EQ(dynamic_cast<const Text&>(c.attribute(1)).base(), "Grès");
}
