#include "model/attribute/AttributeValueVisitors.h"
#include "model/attribute/Boolean.h"
#include "model/attribute/Color.h"
#include "model/attribute/Dip.h"
#include "model/attribute/Flag.h"
#include "model/attribute/Integer.h"
#include "model/attribute/Pattern.h"
#include "model/attribute/Real.h"
#include "model/attribute/RealVector.h"
#include "model/attribute/VertexDisplay.h"
#include "model/inc/Point3.h"
#include "model/tests/ModelTestSupport.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

using namespace nquarex::model;
using namespace nquarex::model::attribute;
using P = Point3<double>;

namespace {

std::string textOf(const Attribute& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

template<class A>
A read(const std::string& text, A value = A())
{
    std::istringstream in(text);
    in >> value;
    return value;
}

QColor rgb(const Attribute* a)
{
    return QColor(dynamic_cast<const Color&>(*a));
}

} // namespace

TEST(ColorValue, ConstructionTextAndAnyForms)
{
    EXPECT_EQ(QColor(Color()), QColor(1, 1, 1));
    Color cleared;
    cleared.clear();
    EXPECT_FALSE(QColor(cleared).isValid());
    EXPECT_EQ(QColor(Color(0.5f, 0.5f, 0.5f)), QColor(127, 127, 127));
    EXPECT_EQ(QColor(Color(0x00FF8000u)), QColor(255, 128, 0));

    EXPECT_EQ(QColor(read<Color>("I4278190080")), QColor(0, 0, 255));
    EXPECT_EQ(QColor(read<Color>("R1 G0 B0")), QColor(255, 0, 0));
    EXPECT_EQ(QColor(read<Color>("X", Color(1, 2, 3))), QColor(1, 2, 3));
    EXPECT_EQ(textOf(Color(255, 0, 0)), "R1 G0 B0");
    EXPECT_EQ(Color(128, 0, 0).vector()[0], "0.501961");

    Color c;
    c.value(std::vector<std::any> {std::any(0x0000FF00u)});
    EXPECT_EQ(QColor(c), QColor(0, 255, 0));
    c.value(Color(10, 20, 30).value());
    EXPECT_EQ(QColor(c), QColor(10, 20, 30));
}

TEST(ColorValue, OrderAndCombine)
{
    EXPECT_TRUE(Color(255, 0, 0).lessThan(Color(0, 255, 0)));
    EXPECT_TRUE(Color(128, 128, 128).lessThan(Color(0, 0, 255)));
    EXPECT_THROW((void)(Color() < Real(1.0f)), nquarex::Exception);
    EXPECT_FALSE(Color() == Real(1.0f));

    Color red(255, 0, 0), blue(0, 0, 255);
    std::unique_ptr<Attribute> mix(red.combine(&blue, 0, 1e-6));
    EXPECT_EQ(rgb(mix.get()), QColor(127, 0, 127));

    Color a(30, 0, 0), b(60, 0, 0), c(90, 0, 0), self(240, 0, 0);
    std::vector<Attribute*> three {&a, &b, &c};
    std::vector<P> none;
    mix.reset(self.combine(three, none, P(), false, 0, 1e-6));
    EXPECT_EQ(rgb(mix.get()).red(), 60);
    mix.reset(self.combine(three, none, P(), false, 1, 1e-6));
    EXPECT_EQ(rgb(mix.get()).red(), 60);
    mix.reset(self.combine(three, none, P(), true, 0, 1e-6));
    EXPECT_EQ(rgb(mix.get()).red(), 105);

    Color d(0, 0, 200);
    std::vector<Attribute*> four {&a, &b, &c, &d};
    std::vector<P> corners {P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(0, 0, 1)};
    mix.reset(self.combine(four, corners, P(0, 0, 1), false, 1, 1e-6));
    EXPECT_EQ(rgb(mix.get()), QColor(0, 0, 200));
}

TEST(ColorContainer, StoresColoursAndConvertsNames)
{
    ColorContainer c;
    c.attribute(1, Color(1, 2, 3));
    EXPECT_EQ(c.value(quint64(1)).value<QColor>(), QColor(1, 2, 3));
    EXPECT_EQ(c.value(quint64(1)).userType(), 67);
    c.setValue(quint64(2), QVariant(QString("red")));
    EXPECT_EQ(c.base_value(2), QColor(Qt::red));
    c.setValue(quint64(3), QVariant(QString("no colour")));
    EXPECT_FALSE(c.base_value(3).isValid());
    EXPECT_EQ(QColor(dynamic_cast<const Color&>(c.attribute(1))), QColor(1, 2, 3));
    EXPECT_FALSE(c.set_base_value_int(4, 1));
}

TEST(FlagValue, StatelessMarks)
{
    Flag f, g;
    EXPECT_TRUE(f == g);
    EXPECT_FALSE(f < g);
    EXPECT_TRUE(f <= g);
    EXPECT_THROW((void)(f < Boolean(true)), nquarex::Exception);
    EXPECT_FALSE(f == Boolean(true));
    EXPECT_EQ(textOf(f), "");
    std::istringstream in("word");
    in >> f;
    std::string rest;
    in >> rest;
    EXPECT_EQ(rest, "word");

    std::vector<Attribute*> none, one {&g};
    std::vector<P> positions;
    EXPECT_THROW(f.combine(none, positions, P(), false, 0, 0.0), nquarex::Exception);
    EXPECT_EQ(f.combine(one, positions, P(), false, 0, 0.0), nullptr);

    FlagContainer c;
    c.attribute(7, f);
    EXPECT_EQ(c.value(quint64(7)), QVariant(true));
    c.setValue(quint64(7), QVariant(false));
    EXPECT_TRUE(c.attribute_defined(7));
    EXPECT_EQ(c.value(quint64(7)), QVariant(false));
    EXPECT_FALSE(c.value(quint64(8)).isValid());
}

TEST(DipValue, CompareCombineAndForms)
{
    EXPECT_TRUE(Dip(0.5, 1.25, false) < Dip(0.5, 1.3, false));
    EXPECT_TRUE(Dip(0.5, 1.25, true) > Dip(0.5, 1.25, false));
    EXPECT_TRUE(Dip(0.5, 1.25, true) == Dip(0.5, 1.25, true));
    EXPECT_THROW((void)(Dip() == Real(1.0f)), nquarex::Exception);

    Dip a(0.2, 6.0, false), b(0.4, 0.2, false);
    std::unique_ptr<Attribute> mean(a.combine(&b, 0, 0.0));
    const Dip& m = dynamic_cast<const Dip&>(*mean);
    EXPECT_NEAR(m.dip(), 0.3, 1e-12);
    EXPECT_NEAR(m.azimuth(), 3.1, 1e-12);
    Dip up(0.2, 1.0, true), down(0.4, 2.0, false);
    mean.reset(up.combine(&down, 0, 0.0));
    EXPECT_TRUE(dynamic_cast<const Dip&>(*mean) == Dip(0, 0, true));
    mean.reset(down.combine(&up, 0, 0.0));
    EXPECT_TRUE(dynamic_cast<const Dip&>(*mean) == Dip(0, 0, false));

    double x, y, z;
    Dip(0, 0, false).unit_vector(x, y, z);
    EXPECT_NEAR(y, 1.0, 1e-12);
    Dip(M_PI / 2, 0, false).unit_vector(x, y, z);
    EXPECT_NEAR(z, -1.0, 1e-12);

    EXPECT_EQ(textOf(Dip(0.5, 1.25, false)), "D0.5 A1.25 O0");
    EXPECT_TRUE(read<Dip>("D0.5 A1.25 O1") == Dip(0.5, 1.25, true));
    EXPECT_TRUE(read<Dip>("X", Dip(1, 1, true)) == Dip());

    Dip d;
    d.value(std::vector<std::any> {std::any(std::string("0.5")), std::any(1.25f), std::any(2)});
    EXPECT_TRUE(d == Dip(0.5, 1.25, true));
    mdl_test::LogWatch log;
    d.value(std::vector<std::any> {std::any(0.1), std::any(0.2)});
    EXPECT_TRUE(log.contains("value.size() >= 3"));

    DipContainer c;
    c.attribute(1, Dip(1, 2, false));
    std::unique_ptr<DipContainer> copy(c.clone());
    EXPECT_NE(&copy->attribute(1), &c.attribute(1));
    auto shared = std::make_shared<Dip>(3, 4, true);
    c.setValue(quint64(2), QVariant::fromValue(std::shared_ptr<Attribute>(shared)));
    EXPECT_EQ(&c.attribute(2), shared.get());
}

TEST(RealVectorValue, ComponentsOrderAndCombine)
{
    const double xy[] = {1, 2};
    RealVector2 v(xy);
    EXPECT_EQ(v.size(), 2u);
    EXPECT_EQ(v.key(), "RealVector2");
    EXPECT_EQ(v.vector(), (std::vector<std::string> {"1.000000", "2.000000"}));
    EXPECT_EQ(std::any_cast<double>(v.value()[1]), 2.0);

    const double a13[] = {1, 3}, a20[] = {2, 0}, a19[] = {1, 9}, a34[] = {3, 4};
    EXPECT_TRUE(v.lessThan(RealVector2(a13)));
    EXPECT_TRUE(v.lessThanOrEquals(RealVector2(xy)));
    EXPECT_TRUE(RealVector2(a20).greaterThan(RealVector2(a19)));
    EXPECT_TRUE(v.equals(RealVector2(xy)));

    RealVector2 w(a34);
    std::unique_ptr<Attribute> mean(v.combine(&w, 0, 0.0));
    // The mean is of the same kind as its parts.
    EXPECT_TRUE(*mean == RealVector2(std::array<double, 2> {2, 3}.data()));
    EXPECT_THROW(v.combine(&w, 1, 0.0), nquarex::Exception);
    EXPECT_THROW(v.combine(nullptr, 0, 0.0), nquarex::Exception);

    v.value(std::vector<std::any> {std::any(5.0), std::any(6.0)});
    EXPECT_EQ(v[1], 6.0);
    EXPECT_THROW(v.value(std::vector<std::any> {std::any(5.0f), std::any(6.0)}), std::bad_any_cast);

    EXPECT_EQ(textOf(RealVector2(xy)), "1 2 \n");
    const RealVector2 back = read<RealVector2>("3 4");
    EXPECT_EQ(back[0], 3.0);
    EXPECT_EQ(back[1], 4.0);
    v.clear();
    EXPECT_EQ(v[0], 0.0);
}

TEST(RealVectorContainer2, LengthStatisticsAndVariants)
{
    RealVector2Container c;
    double min, max, mean;
    c.minmaxmean(min, max, mean);
    EXPECT_TRUE(std::isnan(mean));
    c.base_value(1, {3, 4});
    c.base_value(2, {6, 8});
    c.minmaxmean(min, max, mean);
    EXPECT_EQ(min, 5.0);
    EXPECT_EQ(max, 10.0);
    EXPECT_EQ(mean, 7.5);
    EXPECT_FALSE(c.value(quint64(9)).isValid());
    EXPECT_EQ(c.value(quint64(1)).value<RealVector2Storage>(), (RealVector2Storage {3, 4}));
    EXPECT_EQ(QMetaType::type("nquarex::model::attribute::RealVector2Container::StorageType"),
        c.value(quint64(1)).userType());
    c.setValue(quint64(3), QVariant(QString("abc")));
    EXPECT_EQ(c.base_value(3), (RealVector2Storage {0, 0}));
}

TEST(VertexDisplayValue, TextFormAndComparison)
{
    VertexDisplay v;
    EXPECT_EQ(v.size(), 8u);
    EXPECT_EQ(textOf(v), "N\"\":R1 G1 B1:S0:O0:Z1:T0");
    EXPECT_TRUE(read<VertexDisplay>(textOf(v)) == v);
    EXPECT_EQ(v.vector(), (std::vector<std::string> {"1", "1", "1", "0", "0", "1", "0", ""}));

    VertexDisplay named;
    named.attribute("two words");
    named.shape(ShapeCube);
    const VertexDisplay back = read<VertexDisplay>(textOf(named));
    EXPECT_EQ(back.attribute(), "twowords");
    EXPECT_EQ(back.shape(), ShapeCube);
    EXPECT_EQ(read<VertexDisplay>("N\"x\"").attribute(), "x");
    EXPECT_EQ(read<VertexDisplay>("Q\"x\"").attribute(), "");

    VertexDisplay a, b;
    a.attribute("a");
    b.attribute("b");
    EXPECT_TRUE(a < b);
    b.attribute("a");
    b.shape_size(2.0f);
    EXPECT_TRUE(a < b);
    b.shape_size(1.0f);
    b.red(0.0f);
    EXPECT_TRUE(a == b);
    EXPECT_THROW((void)(a == Real(1.0f)), nquarex::Exception);

    // The list of anys reads back what it gave.
    VertexDisplay source;
    source.shape(ShapeDip);
    source.solid(true);
    source.shape_size(2.5f);
    source.green(0.0f);
    source.attribute("Dip");
    VertexDisplay copy;
    copy.value(source.value());
    EXPECT_EQ(copy.shape(), ShapeDip);
    EXPECT_TRUE(copy.solid());
    EXPECT_EQ(copy.shape_size(), 2.5f);
    EXPECT_EQ(copy.green(), 0.0f);
    EXPECT_EQ(copy.attribute(), "Dip");
    mdl_test::LogWatch log;
    copy.value(std::vector<std::any>(7, std::any(1.0f)));
    EXPECT_TRUE(log.contains("value.size() >= 8"));
}

TEST(PatternValue, NamesTypesAndPictures)
{
    EXPECT_EQ(Pattern::patternName(6), "2DQuarex_108");
    EXPECT_EQ(Pattern::patternType("2DQuarex_108"), 6);
    for (const char* other : {"", "2DQuarex_10", "2DQuarex_108x"})
        EXPECT_EQ(Pattern::patternType(other), 16) << other;
    Pattern p;
    EXPECT_TRUE(p.empty());
    EXPECT_EQ(p.user_name(), QStringLiteral("Solid"));
    EXPECT_EQ(Pattern(10).value(), "2DQuarex_102");
    EXPECT_EQ(Pattern(10).user_name(), QStringLiteral("Shale"));
    EXPECT_TRUE(Pattern("2DQuarex_0") < Pattern("2DQuarex_1"));
    EXPECT_TRUE(Pattern("2DQuarex_0") == Pattern("2DQuarex_0"));
    EXPECT_TRUE(Pattern("2DQuarex_0").equals(Pattern("2DQuarex_0")));
    EXPECT_FALSE(Pattern("2DQuarex_0").equals(Pattern("2DQuarex_1")));
    EXPECT_THROW((void)(Pattern(0) < Integer(0)), nquarex::Exception);
    std::list<int> styles {5};
    p.styles(styles);
    EXPECT_EQ(styles.size(), 18u);
    EXPECT_EQ(styles.front(), 5);
    EXPECT_EQ(styles.back(), 16);

    const QImage solid = Pattern::qpixmap(99, 4).toImage();
    EXPECT_EQ(solid.size(), QSize(4, 4));
    EXPECT_EQ(QColor(solid.pixel(2, 2)), QColor(Qt::black));
    const QImage horizontal = Pattern::qpixmap(0, 16).toImage();
    EXPECT_EQ(horizontal.size(), QSize(16, 16));
    // Shale: black rows 0, 2, 4 ..., white rows 1, 3, 5 ..., repeating
    // every 8 pixels; the bitmap comes from the library's resources.
    const QImage shale = Pattern::qpixmap(10, 16).toImage();
    ASSERT_EQ(shale.size(), QSize(16, 16));
    for (int y = 0; y < 16; ++y)
        EXPECT_EQ(QColor(shale.pixel(5, y)), y % 2 ? QColor(Qt::white) : QColor(Qt::black)) << y;
    // Limestone, first row 80: only the leftmost pixel of each 8 is set.
    const QImage limestone = Pattern::qpixmap(6, 8).toImage();
    EXPECT_EQ(QColor(limestone.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(limestone.pixel(1, 0)), QColor(Qt::white));

    // The texture is RGBA bytes, bottom row first: a picture whose top and
    // bottom rows differ shows them swapped.
    const std::unique_ptr<QImage> texture(Pattern(0).qimage());
    EXPECT_EQ(texture->format(), QImage::Format_RGBA8888);
    const QImage picture = Pattern::qpixmap(0, 8).toImage();
    for (int y = 0; y < 8; ++y)
        EXPECT_EQ(QColor(texture->pixel(0, y)).rgb(), QColor(picture.pixel(0, 7 - y)).rgb()) << y;

    QComboBox box;
    box.addItem("old");
    Pattern::fill_comboBox(&box);
    ASSERT_EQ(box.count(), 17);
    EXPECT_EQ(box.itemText(16), QStringLiteral("Solid"));
    EXPECT_EQ(box.itemData(16), QVariant(16));

    PatternContainer c;
    EXPECT_EQ(c.patternType(7), 16);
    c.setPatternName(7, "2DQuarex_105");
    EXPECT_EQ(c.patternType(7), 15);
    const Attribute* stored = &c.attribute(7);
    c.setPatternName(7, "2DQuarex_0");
    EXPECT_EQ(&c.attribute(7), stored);
    EXPECT_EQ(textOf(Pattern(10)), "2DQuarex_102");
}

namespace {

class Recorder : public ConstScalarAttributeVisitor, public ConstIntegerAttributeVisitor, public ConstDipVisitor
{
public:
    void visit(const ScalarAttribute&) override { seen += "scalar "; }
    void visit(const Integer&) override { seen += "integer "; }
    void visit(const Dip&) override { seen += "dip "; }
    std::string seen;
};

} // namespace

TEST(AttributeValueVisitors, TypedInterfaceThenFallback)
{
    Recorder r;
    const Integer i(1);
    const Real x(1.0f);
    const Dip d;
    const Color c;
    static_cast<const Attribute&>(i).accept(r);
    static_cast<const Attribute&>(x).accept(r);
    static_cast<const Attribute&>(d).accept(r);
    static_cast<const Attribute&>(c).accept(r);
    EXPECT_EQ(r.seen, "integer scalar dip ");
}
