#include "model/attribute/Real.h"
#include "model/attribute/RealVectorContainer.h"
#include "model/attribute/ShapeFunctionInterpolation.h"
#include "model/inc/NullKey.h"
#include "model/inc/Point3.h"
#include "model/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace nquarex::model;
using namespace nquarex::model::attribute;
using P = Point3<double>;

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

float realOf(const Attribute* a)
{
    return dynamic_cast<const Real&>(*a).base();
}

struct Stats
{
    double min = 0, max = 0, mean = 0;
};

Stats stats(const AttributeContainer& c)
{
    Stats s;
    c.minmaxmean(s.min, s.max, s.mean);
    return s;
}

} // namespace

TEST(RealValue, TextAndAnyForms)
{
    Real r;
    EXPECT_EQ(r.scalar(), "0.000000");
    for (const float v : {2e27f, -1e27f, kNaN})
        EXPECT_EQ(Real(v).scalar(), "0.0");
    EXPECT_EQ(Real(1.5f).scalar(), "1.500000");

    r.value(std::any(2.5));
    EXPECT_EQ(r.base(), 2.5f);
    r.value(std::any(std::string("3.25")));
    EXPECT_EQ(r.base(), 3.25f);
    mdl_test::LogWatch log;
    r.value(std::any(3));
    EXPECT_EQ(r.base(), 3.25f);
    EXPECT_TRUE(log.contains("value.type() == typeid(double)"));
    r.value(std::any());
    EXPECT_TRUE(log.contains("!value.empty()"));
}

TEST(RealValue, CombineMeansAndInterpolation)
{
    Real one(1.0f), two(2.0f), three(3.0f), six(6.0f);
    std::unique_ptr<Attribute> result(one.combine(&two, 0, 1e-6));
    EXPECT_EQ(realOf(result.get()), 1.5f);
    EXPECT_THROW(one.combine(&two, 1, 1e-6), nquarex::Exception);
    EXPECT_THROW(one.combine(nullptr, 0, 1e-6), nquarex::Exception);

    std::vector<Attribute*> list {&one, &two, &three};
    std::vector<P> none;
    result.reset(six.combine(list, none, P(), true, 0, 1e-6));
    EXPECT_EQ(realOf(result.get()), 3.0f);
    result.reset(six.combine(list, none, P(), false, 0, 1e-6));
    EXPECT_EQ(realOf(result.get()), 2.0f);
    result.reset(six.combine(list, none, P(), false, 1, 1e-6));
    EXPECT_EQ(realOf(result.get()), 2.0f);

    Real zero(0.0f);
    std::vector<Attribute*> four {&zero, &one, &two, &three};
    std::vector<P> three_positions {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0)};
    EXPECT_THROW(six.combine(four, three_positions, P(), false, 1, 1e-6), nquarex::Exception);

    // Linear in x + 2y + 3z over a tetrahedron: exact at any point.
    Real v0(0.0f), v1(1.0f), v2(2.0f), v3(3.0f);
    std::vector<Attribute*> corners {&v0, &v1, &v2, &v3};
    std::vector<P> positions {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)};
    result.reset(six.combine(corners, positions, P(0.25, 0.25, 0.25), false, 1, 1e-6));
    EXPECT_NEAR(realOf(result.get()), 1.5f, 1e-5);

    // All samples at one place: five logged failures, then the mean.
    std::vector<P> stacked(4, P(1, 1, 1));
    mdl_test::LogWatch log;
    result.reset(six.combine(corners, stacked, P(5, 5, 5), false, 1, 1e-6));
    EXPECT_EQ(realOf(result.get()), 1.5f);
    EXPECT_TRUE(log.contains("p distinct from coincident set"));
}

TEST(RealContainer, StatisticsSkipInfinityAndKeepNaN)
{
    RealContainer c;
    c.set_base_value_float(1, 1.0f);
    c.set_base_value_float(2, 5.0f);
    c.set_base_value_float(3, kInf);
    Stats s = stats(c);
    EXPECT_EQ(s.min, 1.0);
    EXPECT_EQ(s.max, 5.0);
    EXPECT_EQ(s.mean, 3.0);

    RealContainer n;
    n.set_base_value_float(1, 1.0f);
    n.set_base_value_float(2, kNaN);
    s = stats(n);
    EXPECT_EQ(s.min, 1.0);
    EXPECT_EQ(s.max, 1.0);
    EXPECT_TRUE(std::isnan(s.mean));
    EXPECT_FALSE(n.value(quint64(2)).isValid());
    EXPECT_EQ(n.value(quint64(1)).userType(), int(QMetaType::Float));

    EXPECT_EQ(stats(RealContainer()).mean, 0.0);
}

TEST(RealContainer, CleaningAndQuartileFences)
{
    struct Case
    {
        std::vector<float> in;
        bool clipped;
        std::vector<float> out;
    };
    const Case cases[] = {
        {{1, 2, 3, 4}, false, {1, 2, 3, 4}},
        {{1, 2, 3, 4, 5, 6, 100}, true, {1, 2, 3, 4, 5, 6, 12}},
        {{1, 2, 3, 4, 50}, true, {1, 2, 3, 4, 50}},
    };
    for (const Case& k : cases) {
        RealContainer c;
        for (std::size_t i = 0; i < k.in.size(); ++i)
            c.set_base_value_float(i, k.in[i]);
        EXPECT_EQ(c.clipValuesToQuartileFences(), k.clipped);
        for (std::size_t i = 0; i < k.out.size(); ++i)
            EXPECT_EQ(c.base_value(i), k.out[i]) << i;
    }

    RealContainer c;
    const float in[] = {0.2f, -0.49f, 0.5f, -3.0f};
    for (int i = 0; i < 4; ++i)
        c.set_base_value_float(i, in[i]);
    c.cleanValues(0.5);
    EXPECT_EQ(c.base_value(0), 0.0f);
    EXPECT_EQ(c.base_value(1), 0.0f);
    EXPECT_EQ(c.base_value(2), 0.5f);
    EXPECT_EQ(c.base_value(3), -3.0f);
}

TEST(RealVectorContainer, SlotsKeysAndIterators)
{
    RealVectorContainer c(QString("Strain"), 3);
    EXPECT_EQ(c.size(), 3);
    EXPECT_FALSE(c.empty());
    EXPECT_FALSE(c.attribute_defined(1));
    EXPECT_FALSE(c.value(quint64(1)).isValid());
    EXPECT_TRUE(c.find(1) != c.end());
    EXPECT_TRUE(c.find(3) == c.end());
    c.base_value(1, 2.0f);
    EXPECT_EQ(c.value(quint64(1)), QVariant::fromValue(2.0f));
    EXPECT_EQ(dynamic_cast<const Real&>(c.attribute(1)).base(), 2.0f);

    std::vector<quint64> keys;
    for (auto it = c.begin(); it != c.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<quint64> {0, 1, 2}));
    EXPECT_EQ(c.end().key(), NULL_KEY);

    c.clearDirty();
    c.attribute_erase(7);
    EXPECT_FALSE(c.dirty());
    c.clear();
    EXPECT_EQ(c.size(), 0);
    EXPECT_TRUE(c.dirty());
}

TEST(RealVectorContainer, KeysPastTheSlotsAreRefused)
{
    RealVectorContainer c(QString(), 2);
    mdl_test::LogWatch log;
    c.base_value(5, 1.0f);
    c.setValue(quint64(9), QVariant(3.0));
    EXPECT_EQ(c.size(), 2);
    EXPECT_TRUE(log.contains("key < values.size()"));
    EXPECT_EQ(c.base_value(5), RealVectorContainer::nullValue);
    EXPECT_TRUE(c.find(5) == c.end());
}

// A dense column with gaps: the gaps take no part in statistics, cleaning or
// clipping, and stay gaps.
TEST(RealVectorContainer, GapsSurviveStatisticsAndClipping)
{
    RealVectorContainer c(QString(), 10);
    const float values[] = {1, 2, 3, 4, 5, 6, 100};
    const quint64 keys[] = {0, 2, 3, 5, 6, 8, 9};
    for (int i = 0; i < 7; ++i)
        c.base_value(keys[i], values[i]);
    Stats s = stats(c);
    EXPECT_EQ(s.min, 1.0);
    EXPECT_EQ(s.max, 100.0);
    EXPECT_NEAR(s.mean, 121.0 / 7.0, 1e-12);

    EXPECT_TRUE(c.cleanAndClipValuesToQuartileFences(0.5));
    EXPECT_EQ(c.base_value(9), 12.0f);
    for (const quint64 gap : {1, 4, 7}) {
        EXPECT_FALSE(c.attribute_defined(gap)) << gap;
        EXPECT_EQ(c.base_value(gap), RealVectorContainer::nullValue);
    }
    EXPECT_EQ(c.base_value(0), 1.0f);

    RealVectorContainer few(QString(), 8);
    for (quint64 k = 0; k < 4; ++k)
        few.base_value(k, float(k));
    EXPECT_FALSE(few.clipValuesToQuartileFences()); // four values, four gaps

    RealVectorContainer tri(QString(), 3);
    tri.base_value(0, 4.0f);
    tri.base_value(2, 6.0f);
    s = stats(tri);
    EXPECT_EQ(s.min, 4.0);
    EXPECT_EQ(s.max, 6.0);
    EXPECT_EQ(s.mean, 5.0);
    EXPECT_EQ(stats(RealVectorContainer(QString(), 3)).mean, 0.0);
}

TEST(ShapeFunctionInterpolation, DegenerateSamples)
{
    namespace sf = shape_function;
    const double tol = 1e-6;
    // A target on a sample wins even when the samples are degenerate.
    EXPECT_EQ(sf::shapeFunctionInterpolation(P(1, 1, 1), P(1, 1, 1), P(1, 1, 1), P(1, 1, 1), 1.0, 2.0, 3.0, 4.0,
                  P(1, 1, 1), tol),
        1.0);
    EXPECT_THROW(sf::shapeFunctionInterpolation(P(1, 1, 1), P(1, 1, 1), P(1, 1, 1), P(1, 1, 1), 1.0, 2.0, 3.0,
                     4.0, P(2, 2, 2), tol),
        nquarex::Exception);
    // Collinear: along the line through p0 and p1.
    EXPECT_NEAR(sf::shapeFunctionInterpolation(P(0, 0, 0), P(2, 0, 0), P(4, 0, 0), P(0, 5, 0), 0.0, 2.0, 9.0,
                    9.0, P(1, 0, 0), tol),
        1.0, 1e-12);
    EXPECT_THROW(sf::shapeFunctionInterpolation(P(0, 0, 0), P(2, 0, 0), P(4, 0, 0), P(0, 5, 0), 0.0, 2.0, 9.0,
                     9.0, P(1, 1, 0), tol),
        nquarex::Exception);
    // Coplanar: never a value away from the samples.
    EXPECT_THROW(sf::shapeFunctionInterpolation(P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(1, 1, 0), 0.0, 1.0, 2.0,
                     3.0, P(0.5, 0.5, 0), tol),
        nquarex::Exception);
    // Regular tetrahedron, centroid.
    const double h = std::sqrt(2.0 / 3.0);
    const P a(0, 0, 0), b(1, 0, 0), c(0.5, std::sqrt(3.0) / 2, 0), d(0.5, std::sqrt(3.0) / 6, h);
    const P centre = (a + b + c + d) / 4.0;
    EXPECT_NEAR(sf::shapeFunctionInterpolation(a, b, c, d, 0.0, 1.0, 2.0, 3.0, centre, tol), 1.5, 1e-9);
    EXPECT_DOUBLE_EQ(sf::parametricVariable(P(0, 0, 0), P(0, 0, 2), P(0, 0, 1), tol), 0.5);
    EXPECT_THROW(sf::samePoint({P()}, tol), nquarex::Exception);
    EXPECT_FALSE(sf::samePoint({P(0, 0, 0), P(2 * tol, 0, 0)}, tol));
}
