#include "base/core/ClockwiseAnticlockwise.h"
#include "base/core/GDALException.h"
#include "base/core/MathConstantsDouble.h"
#include "base/core/MathException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace {

using namespace rkx::rkUtils::rkMath;

std::string printed(const MathException& e)
{
    std::ostringstream os;
    e.Print(os);
    return os.str();
}

TEST(MathException, PrintsItsOwnHeaderThroughTheBase)
{
    const InvalidArgumentException e("TripleDouble.TripleDouble(...,triple,...); triple not of size 3");
    EXPECT_EQ(printed(e),
        "InvalidArgumentException\n{\n"
        "exception: TripleDouble.TripleDouble(...,triple,...); triple not of size 3\n}\n");
    try {
        throw DivisionByZeroException("x / 0");
    } catch (const MathException& caught) {
        EXPECT_EQ(printed(caught).substr(0, 24), "DivisionByZeroException\n");
        EXPECT_STREQ(caught.what(), "x / 0");
        EXPECT_EQ(caught.ExceptionThrown(), "x / 0");
    }
}

TEST(MathException, DefaultMessageIsEmptyAndRootsShareAHeader)
{
    const MathException empty;
    EXPECT_STREQ(empty.what(), "");
    EXPECT_EQ(printed(empty), "Exception\n{\nexception: \n}\n");

    const rkx::rkUtils::GDALException gdal(3, "open failed", __FILE__, __LINE__);
    std::ostringstream os;
    gdal.Print(os);
    EXPECT_EQ(os.str(), "Exception\n{\nexception: open failed\n}\n");
    EXPECT_STREQ(MathException(1, "m", "f", 2).what(), "m");
}

TEST(MathConstants, DerivedValuesAgree)
{
    using C = MathConstantsDouble;
    EXPECT_EQ(C::PI, 4.0 * std::atan(1.0));
    EXPECT_EQ(C::HALF_PI, C::PI_2);
    EXPECT_EQ(C::INV_PI, C::PI_R);
    EXPECT_EQ(C::POSITIVE_INFINITE, C::MAX_REAL);
    EXPECT_TRUE(std::isfinite(C::POSITIVE_INFINITE));
    EXPECT_EQ(C::ROOT2, std::sqrt(2.0));
    EXPECT_EQ(C::ROOT3, std::sqrt(3.0));
    EXPECT_EQ(C::EPSILON_VALUE, std::pow(2.0, -52));
}

TEST(ClockwiseAnticlockwise, UncheckedConstructionAndChecks)
{
    ClockwiseAnticlockwise odd(5);
    EXPECT_EQ(odd.getOrientation(), 5);
    EXPECT_FALSE(odd.isClockwise() || odd.isAntiClockwise() || odd.isCollinear());
    std::ostringstream os;
    os << odd;
    EXPECT_EQ(os.str(), "COLLINEAR");
    odd.reverse();
    EXPECT_EQ(odd.getOrientation(), 0);

    ClockwiseAnticlockwise o(1);
    EXPECT_THROW(o.setOrientation(2), InvalidArgumentException);
    EXPECT_EQ(o.getOrientation(), 1);
    o.setOrientation(-1);
    EXPECT_TRUE(o.isClockwise());
    EXPECT_FALSE(ClockwiseAnticlockwise::isValid(-2));
}

TEST(ClockwiseAnticlockwise, NegationChangesTheOperand)
{
    ClockwiseAnticlockwise x(1);
    const ClockwiseAnticlockwise y = -x;
    EXPECT_TRUE(x.isClockwise());
    EXPECT_TRUE(y.isClockwise());
    EXPECT_EQ(x, y);
    std::ostringstream os;
    os << ClockwiseAnticlockwise(1) << ' ' << y;
    EXPECT_EQ(os.str(), "ANTICLOCKWISE CLOCKWISE");
}

TEST(DefaultCompare, UnsignedBytewiseOrder)
{
    EXPECT_EQ(DefaultCompare("abc", "abd"), -1);
    EXPECT_EQ(DefaultCompare("abc", "ab"), 1);
    EXPECT_EQ(DefaultCompare("ab", "abc"), -1);
    EXPECT_EQ(DefaultCompare("", ""), 0);
    EXPECT_EQ(DefaultCompare("\xE9", "z"), 1);
}

} // namespace
