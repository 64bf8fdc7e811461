#include "model/attribute/AttributeValueVisitor.h"
#include "model/attribute/Boolean.h"
#include "model/attribute/Color.h"
#include "model/attribute/Colormap.h"
#include "model/attribute/ConstAttributeXMLVisitor.h"
#include "model/attribute/Dip.h"
#include "model/attribute/Flag.h"
#include "model/attribute/Integer.h"
#include "model/attribute/MappedImage.h"
#include "model/attribute/Pattern.h"
#include "model/attribute/ProjectedImage.h"
#include "model/attribute/Real.h"
#include "model/attribute/RealVector.h"
#include "model/attribute/Text.h"
#include "model/attribute/VertexDisplay.h"
#include "model/inc/AttributeFactory.h"
#include "model/tests/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace nquarex::model;
using namespace nquarex::model::attribute;

namespace {

std::string xmlOf(const Attribute& value, const std::string& file = "pic.png")
{
    ConstAttributeXMLVisitor visitor(file);
    value.accept(visitor);
    return visitor.accepted() ? visitor.xml() : "(not accepted)";
}

std::string textOf(const Attribute& value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

} // namespace

TEST(ImageValues, EmptyMeansNoPath)
{
    EXPECT_TRUE(MappedImage().empty());
    EXPECT_FALSE(MappedImage("a.png").empty());
    EXPECT_TRUE(ProjectedImage().empty());
    EXPECT_FALSE(Colormap("map.png").empty());
}

TEST(ImageValues, MappedImageCornersAndForms)
{
    MappedImage m("a.png", 1, 2, 3, 4, 5, 6);
    EXPECT_TRUE(m.corners_defined());
    EXPECT_EQ(m.top_left_x(), 3.0f);
    EXPECT_EQ(m.bottom_right_y(), 6.0f);
    const auto values = m.value();
    ASSERT_EQ(values.size(), 8u);
    EXPECT_EQ(std::any_cast<float>(values[4]), 5.0f);
    EXPECT_EQ(std::any_cast<float>(values[6]), 3.0f);

    // What value() gives, value(values) takes back.
    MappedImage copy;
    copy.value(values);
    EXPECT_TRUE(copy.corners_defined());
    EXPECT_EQ(copy.top_left_y(), 4.0f);
    copy.value(std::vector<std::any> {std::any(std::string("b.png")), std::any(std::string("uv"))});
    EXPECT_FALSE(copy.corners_defined());

    MappedImage plain;
    plain.bottom_left(1, 2);
    EXPECT_EQ(plain.value().size(), 2u);
    EXPECT_TRUE(MappedImage("a.png", 1, 2, 3, 4, 5, 6) == MappedImage("a.png", 9, 9, 9, 9, 9, 9));

    MappedImage withProperty("a.png", "uv");
    EXPECT_EQ(textOf(withProperty), "a.png uv");
    MappedImage back;
    std::istringstream in(textOf(withProperty));
    in >> back;
    EXPECT_TRUE(back == withProperty);
    EXPECT_FALSE(back.corners_defined());
}

TEST(ImageValues, ProjectedImageForms)
{
    ProjectedImage p;
    EXPECT_EQ(p.size(), 10u);
    const auto values = p.value();
    ASSERT_EQ(values.size(), 10u);
    EXPECT_EQ(std::any_cast<double>(values[4]), 1.0);
    EXPECT_EQ(std::any_cast<double>(values[8]), 1.0);
    const auto texts = p.vector();
    EXPECT_EQ(texts[1], "0.000000");
    EXPECT_EQ(texts[4], "1.000000");

    ProjectedImage q;
    q.vector({"x.png", "1", "2", "3", "0", "0", "1", "1", "0", "0"});
    EXPECT_EQ(q.translation()[2], 3.0);
    EXPECT_EQ(q.direction_t()[0], 1.0);
    EXPECT_TRUE(ProjectedImage() == ProjectedImage());
    const double small[] = {0, 0, 0}, large[] = {1, 0, 0}, s[] = {1, 0, 0}, t[] = {0, 1, 0};
    EXPECT_TRUE(ProjectedImage("a", RealVector3(small), RealVector3(s), RealVector3(t))
        < ProjectedImage("a", RealVector3(large), RealVector3(s), RealVector3(t)));
    EXPECT_THROW((void)(ProjectedImage() < MappedImage()), nquarex::Exception);
    EXPECT_FALSE(ProjectedImage() == MappedImage());
}

TEST(ColormapValue, DefaultsAccessorsAndForms)
{
    Colormap c;
    EXPECT_EQ(c.colormap_property(), "elevation");
    EXPECT_EQ(c.colormap_min_str(), "0.0");
    EXPECT_FALSE(c.is_active());
    EXPECT_TRUE(c.is_deletable());
    EXPECT_EQ(c.colormap().extraValue, 1.0);
    c.colormap_min(0.25f);
    EXPECT_EQ(c.colormap_min_str(), "0.25");
    c.colormap_max_str("abc");
    EXPECT_EQ(c.colormap_max(), 0.0f);
    c.is_deletable(false);
    c.clear();
    EXPECT_FALSE(c.is_deletable());

    Colormap a, b;
    ColormapData table = b.colormap();
    table.extraValue = 2.0;
    b.colormap(table);
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(Colormap("", "a", "5", "1").lessThan(Colormap("", "b", "0", "0")));
    EXPECT_TRUE(Colormap("", "b", "0", "0").lessThan(Colormap("", "a", "5", "1")));

    // The six texts read back through the setter, without a failed check.
    Colormap source("map.png", "Porosity", "0.1", "0.3");
    source.is_active(true);
    Colormap copy;
    mdl_test::LogWatch log;
    copy.vector(source.vector());
    EXPECT_FALSE(log.contains("ASSERT FAILED"));
    EXPECT_TRUE(copy == source);
    Colormap viaAny;
    viaAny.value(source.value());
    EXPECT_TRUE(viaAny == source);
    EXPECT_EQ(textOf(Colormap()), " elevation 0.0 1.0 0 1");
}

TEST(AttributeValueVisitor, SetsScalarsPatternsAndFlags)
{
    Integer i;
    AttributeValueVisitor seven(std::any(std::string("7")));
    i.accept(seven);
    EXPECT_TRUE(seven.accepted());
    EXPECT_EQ(i.base(), 7);

    Pattern p(3);
    AttributeValueVisitor three(std::any(3));
    p.accept(three);
    EXPECT_FALSE(three.accepted());
    EXPECT_EQ(p.patternType(), 3);

    Flag f;
    AttributeValueVisitor any(std::any(1));
    f.accept(any);
    EXPECT_TRUE(any.accepted());

    Color c;
    AttributeValueVisitor colour(std::any(0x00FF0000u));
    c.accept(colour);
    EXPECT_FALSE(colour.accepted());

    // The builders' road: a value by type key, set from a held value.
    const auto made = AttributeFactory::create("Real");
    AttributeValueVisitor real(std::any(2.5));
    made->accept(real);
    EXPECT_TRUE(real.accepted());
    EXPECT_EQ(dynamic_cast<const Real&>(*made).base(), 2.5f);
}

TEST(ConstAttributeXMLVisitor, TextOfEveryKind)
{
    EXPECT_EQ(xmlOf(Text("a<b & \"c\"")), "v=\"a&lt;b &amp; &quot;c&quot;\"");
    EXPECT_EQ(xmlOf(Boolean(true)), "v=\"1\"");
    EXPECT_EQ(xmlOf(Flag()), "v=\"\"");
    EXPECT_EQ(xmlOf(Pattern(10)), "v=\"2DQuarex_102\"");
    const double xy[] = {1.5, 2};
    EXPECT_EQ(xmlOf(RealVector2(xy)), "v0=\"1.500000\" v1=\"2.000000\" ");
    EXPECT_EQ(xmlOf(Color(255, 0, 0)), "r=\"1\" g=\"0\" b=\"0\"");
    EXPECT_EQ(xmlOf(Dip(0.5, 1.25, false)), "dip=\"0.500000\" azimuth=\"1.250000\" overturned=\"0\"");
    EXPECT_EQ(xmlOf(VertexDisplay()), "r=\"1\" g=\"1\" b=\"1\" shape=\"circle\" solid=\"0\" size=\"1\" "
                                      "sizeType=\"fixed\" ");
    VertexDisplay named;
    named.attribute("Dip");
    named.shape(ShapeLineEastWest);
    EXPECT_NE(xmlOf(named).find("shape=\"lineEastWest\""), std::string::npos);
    EXPECT_NE(xmlOf(named).find("attribute=\"Dip\" "), std::string::npos);
    EXPECT_EQ(xmlOf(MappedImage("a.png", "uv")), " file_name = \"pic.png\" texture_coordinate_property = \"uv\"");
    EXPECT_EQ(xmlOf(ProjectedImage()), "(not accepted)");

    Colormap map("", "Porosity", "0", "1");
    ColormapData table;
    table[0.5] = {QColor(255, 0, 0), QColor()};
    map.colormap(table);
    EXPECT_EQ(xmlOf(map, "f"), "     <ColorMap property=\"Porosity\"  file_name = \"f\"  min_value = \"0\"  "
                               "max_value = \"1\"  is_active = \"0\"  is_deletable = \"true\" "
                               "interpolation = \"continuous\" scale = \"linear\" >\n"
                               "      <Data value =\"0.5\" r =\"255\" g =\"0\" b=\"0\" />\n"
                               "    </ColorMap>\n");

    ConstAttributeXMLVisitor visitor;
    const Integer one(1), two(2);
    one.accept(visitor);
    two.accept(visitor);
    EXPECT_EQ(visitor.xml(), "v=\"2\"");
}
