#include "model/inc/FaceAttributeFilter.h"
#include "model/inc/VertexAttributeFilter.h"

#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/geo/geo_shapes/GeoVertexCloud.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/tests/ModelTestSupport.h"

#include <QComboBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

using namespace nquarex::model;
using Filter = AbstractAttributeFilter;

namespace {

// Five vertices k[0..4] with a real "R", an integer "I", a text "T" and a
// boolean "B" vertex attribute; unset values are the gaps of each column.
class AttributeFilterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto& registry = model.attribute_registry();
        registry.insert_property("R", "Real");
        registry.insert_property("I", "Integer");
        registry.insert_property("T", "Text");
        registry.insert_property("B", "Boolean");
        auto cloud = std::make_shared<geo::geo_shapes::GeoVertexCloud>();
        for (int i = 0; i < 5; ++i)
            k.push_back(cloud->addVertex(Point3<double>(i, 0, 0)));
        geo = std::make_shared<Geo>(cloud, std::make_shared<AttributeHandler>(&registry));
        model.insert(geo);
        auto& h = *geo->attributes();
        const auto V = AttributeHandler::VERTEX_ATTACHMENT;
        const float reals[] = {50.f, 150.f, 250.f};
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(h.set_attribute(V, k[i], "R", reals[i]));
        ASSERT_TRUE(h.set_attribute(V, k[4], "R", 120.f));
        ASSERT_TRUE(h.set_attribute(V, k[0], "I", 1));
        ASSERT_TRUE(h.set_attribute(V, k[1], "I", 2));
        ASSERT_TRUE(h.set_attribute(V, k[0], "T", std::string("apple")));
        ASSERT_TRUE(h.set_attribute(V, k[1], "T", std::string("Banana")));
        ASSERT_TRUE(h.set_attribute(V, k[2], "T", std::string("cherry")));
        ASSERT_TRUE(h.set_attribute(V, k[0], "B", true));
        ASSERT_TRUE(h.set_attribute(V, k[1], "B", false));
    }

    QSet<quint64> keys(std::initializer_list<int> positions) const
    {
        QSet<quint64> result;
        for (int p : positions)
            result.insert(k[std::size_t(p)]);
        return result;
    }

    Model model;
    std::shared_ptr<Geo> geo;
    std::vector<quint64> k;
};

struct Condition
{
    const char* name;
    const char* op;
    QVariant value;
};

} // namespace

TEST(AttributeFilterOperators, TextsBothWays)
{
    EXPECT_EQ(Filter::operatorFromString("NOT"), Filter::NOT_EQUAL);
    EXPECT_EQ(Filter::operatorFromString(">="), Filter::GREATER_OR_EQUAL);
    EXPECT_EQ(Filter::operatorFromString("!="), Filter::NO_OPERATOR);
    EXPECT_EQ(Filter::operatorFromString(""), Filter::NO_OPERATOR);
    EXPECT_EQ(Filter::operatorString(Filter::LESS_OR_EQUAL), "<=");
    EXPECT_EQ(Filter::operatorString(Filter::Operator(7)), "");
    EXPECT_EQ(Filter::operatorString(Filter::NO_OPERATOR), "");
}

TEST_F(AttributeFilterTest, ConditionsNarrowThePartsOneAfterAnother)
{
    struct Case
    {
        std::vector<Condition> conditions;
        bool applied;
        QSet<quint64> kept;
    };
    const QVariant nan(std::numeric_limits<float>::quiet_NaN());
    const std::vector<Case> cases {
        {{{"R", ">", "100"}, {"R", "<", "200"}}, true, keys({1, 4})},
        {{{"R", ">", "1e2"}}, true, keys({1, 2, 4})},
        // A missing value compares as 0.
        {{{"R", "<", "1"}}, true, keys({3})},
        {{{"I", "<", "1"}}, true, keys({2, 3, 4})},
        {{{"I", ">=", "2"}}, true, keys({1})},
        // Case counts: "Banana" and the empty texts sort before "a".
        {{{"T", "<", "a"}}, true, keys({1, 3, 4})},
        {{{"T", "=", "cherry"}}, true, keys({2})},
        {{{"B", "=", "false"}}, true, keys({1, 2, 3, 4})},
        {{{"B", "NOT", "true"}}, true, keys({1, 2, 3, 4})},
        // A value that is not a number drops the condition.
        {{{"R", "<", "abc"}}, false, keys({0, 1, 2, 3, 4})},
        {{{"I", "=", "1.5"}}, false, keys({0, 1, 2, 3, 4})},
        // Not-a-number: "=" removes everything, the others nothing.
        {{{"R", "=", nan}}, true, keys({})},
        {{{"R", "<", nan}}, true, keys({0, 1, 2, 3, 4})},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        VertexAttributeFilter filter(geo);
        for (const Condition& c : cases[i].conditions)
            filter.addFilterData(QString(c.name), Filter::operatorFromString(c.op), c.value);
        QSet<quint64> parts; // empty: all vertices
        EXPECT_EQ(filter.filterParts(parts), cases[i].applied) << "case " << i;
        EXPECT_EQ(parts, cases[i].kept) << "case " << i;
    }
}

TEST_F(AttributeFilterTest, OnlyTheGivenPartsAreFiltered)
{
    VertexAttributeFilter filter(geo);
    filter.addFilterData(QString("R"), Filter::GREATER_THAN, QVariant(100));
    QSet<quint64> parts = keys({0, 1});
    EXPECT_TRUE(filter.filterParts(parts));
    EXPECT_EQ(parts, keys({1}));
}

TEST_F(AttributeFilterTest, UnusableConditionsAreNotStored)
{
    VertexAttributeFilter filter(geo);
    filter.addFilterData(QString(), Filter::EQUAL, QVariant(1));
    filter.addFilterData(QString("nothing such"), Filter::EQUAL, QVariant(1));
    filter.addFilterData(QString("R"), Filter::NO_OPERATOR, QVariant(1));
    filter.addFilterData(QString("R"), Filter::EQUAL, QVariant());
    filter.addFilterData(QString("R"), Filter::EQUAL, QVariant(QString()));
    EXPECT_TRUE(filter.filterData().empty());
    filter.addFilterData(QString("r"), Filter::EQUAL, QVariant(50));
    EXPECT_EQ(filter.filterData().size(), 1u) << "names are looked up without regard to case";
    filter.clearFilterData();
    EXPECT_TRUE(filter.filterData().empty());
}

TEST_F(AttributeFilterTest, ListsOperatorsAndEditors)
{
    VertexAttributeFilter filter(geo);
    EXPECT_EQ(filter.attributesList(), (QStringList {"R", "I", "T", "B"}));
    EXPECT_EQ(filter.operators(QString("T")), (QSet<Filter::Operator> {Filter::EQUAL, Filter::NOT_EQUAL}));
    EXPECT_EQ(filter.operators(QString("I")).size(), 6);
    EXPECT_TRUE(filter.operators(QString("nothing such")).isEmpty());

    QWidget parent;
    auto* combo = qobject_cast<QComboBox*>(filter.valueWidget("B", &parent));
    ASSERT_TRUE(combo);
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), "true");
    EXPECT_EQ(combo->itemText(1), "false");
    auto* edit = qobject_cast<QLineEdit*>(filter.valueWidget("I", &parent));
    ASSERT_TRUE(edit);
    EXPECT_TRUE(qobject_cast<const QIntValidator*>(edit->validator()));
    EXPECT_FALSE(filter.valueWidget("nothing such", &parent));

    const int index = model.attribute_registry().property_index("I");
    model.attribute_registry().add_constraint(index, QVariant(1), QVariant("one"));
    auto* constrained = qobject_cast<QComboBox*>(filter.valueWidget("I", &parent));
    ASSERT_TRUE(constrained) << "constrained values make a combo box whatever the type";
    EXPECT_EQ(constrained->itemText(0), "one");
}

TEST_F(AttributeFilterTest, GeosWithoutSetOrParts)
{
    // No face values at all: nothing is filtered, the parts stay empty.
    FaceAttributeFilter faces(geo);
    faces.addFilterData(QString("R"), Filter::GREATER_THAN, QVariant(100));
    QSet<quint64> parts;
    EXPECT_FALSE(faces.filterParts(parts));
    EXPECT_TRUE(parts.isEmpty());

    // A vertex set but no vertices: every typed condition counts as applied.
    auto empty = std::make_shared<Geo>(std::make_shared<geo::geo_shapes::GeoVertexCloud>(),
        std::make_shared<AttributeHandler>(&model.attribute_registry()));
    empty->attributes()->get_attribute_container(AttributeHandler::VERTEX_ATTACHMENT, "R");
    VertexAttributeFilter vertices(empty);
    vertices.addFilterData(QString("T"), Filter::EQUAL, QVariant("x"));
    EXPECT_TRUE(vertices.filterParts(parts));
    EXPECT_TRUE(parts.isEmpty());

    VertexAttributeFilter none(nullptr);
    EXPECT_FALSE(none.filterParts(parts));
    EXPECT_TRUE(none.attributesList().isEmpty());
}

TEST_F(AttributeFilterTest, FacesAreFilteredByTheirTriangleKeys)
{
    auto mesh = std::make_shared<geo::geo_shapes::GeoTriangleMesh>();
    std::vector<std::uint64_t> v;
    for (int i = 0; i < 4; ++i)
        v.push_back(mesh->addVertex(Point3<double>(i % 2, i / 2, 0)));
    const auto t0 = mesh->addTriangle(v[0], v[1], v[2]);
    const auto t1 = mesh->addTriangle(v[1], v[3], v[2]);
    auto surface = std::make_shared<Geo>(mesh, std::make_shared<AttributeHandler>(&model.attribute_registry()));
    ASSERT_TRUE(surface->attributes()->set_attribute(AttributeHandler::FACE_ATTACHMENT, t1, "R", 7.f));
    FaceAttributeFilter filter(surface);
    filter.addFilterData(QString("R"), Filter::GREATER_THAN, QVariant(5));
    QSet<quint64> parts;
    EXPECT_TRUE(filter.filterParts(parts));
    EXPECT_EQ(parts, QSet<quint64> {t1});
    (void)t0;
}

TEST(AttributeFilterRegistry, AHandlerWithoutRegistryIsReportedNotRead)
{
    auto geo = std::make_shared<Geo>(std::make_shared<geo::geo_shapes::GeoVertexCloud>(),
        std::make_shared<AttributeHandler>(nullptr));
    VertexAttributeFilter filter(geo);
    mdl_test::LogWatch log;
    filter.addFilterData(QString("R"), Filter::EQUAL, QVariant(1));
    EXPECT_TRUE(filter.filterData().empty());
    EXPECT_TRUE(filter.operators(QString("R")).isEmpty());
    EXPECT_TRUE(log.contains("m_registry"));
}
