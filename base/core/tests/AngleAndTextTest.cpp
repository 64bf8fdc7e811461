#include "base/core/MathException.h"
#include "base/core/rkUnits.h"
#include "base/core/rkUtils.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr double kPi = 3.14159265358979323846;

TEST(Angles, InverseTrigonometryClampsItsArgument)
{
    EXPECT_EQ(rkUtils::acos(1.0000001), 0.0);
    EXPECT_DOUBLE_EQ(rkUtils::acos(-1.5), kPi);
    EXPECT_DOUBLE_EQ(rkUtils::asin(-2.0), -kPi / 2.0);
    EXPECT_DOUBLE_EQ(rkUtils::asin(0.5), std::asin(0.5));
    EXPECT_DOUBLE_EQ(rkUtils::degreesToRads(180.0), kPi);
}

TEST(Angles, CompassArithmeticWrapsThroughNorth)
{
    EXPECT_DOUBLE_EQ(rkUtils::addAngle(350, 20), 10);
    EXPECT_DOUBLE_EQ(rkUtils::addAngle(10, -20), 350);
    EXPECT_DOUBLE_EQ(rkUtils::addAngle(180, 180), 0);

    EXPECT_DOUBLE_EQ(rkUtils::minimumAngleBetween(350, 10), 20);
    EXPECT_DOUBLE_EQ(rkUtils::minimumAngleBetween(10, 190), 180);
    EXPECT_DOUBLE_EQ(rkUtils::minimumClockwiseAngleBetween(10, 350), -20);
    EXPECT_DOUBLE_EQ(rkUtils::minimumClockwiseAngleBetween(350, 10), 20);
    EXPECT_DOUBLE_EQ(rkUtils::minimumClockwiseAngleBetween(10, 40), 30);
    EXPECT_DOUBLE_EQ(rkUtils::minimumClockwiseAngleBetween(40, 10), -30);
}

TEST(Angles, BetweenAnglesTakesTheShorterArc)
{
    struct Case
    {
        double a, from, to;
        bool between;
    };
    const Case cases[] = {
        {5, 350, 20, true},
        {180, 350, 20, false},
        {350, 350, 20, false}, // start bound excluded
        {20, 350, 20, true}, // end bound included
        {5, 20, 350, true}, // bounds given the other way round
        {100, 20, 350, false},
        {-5, 350, 20, true}, // negative angles are lifted by a turn
        {50, 40, 60, true},
        {40, 40, 60, false},
        {123, 30, 30, true}, // equal bounds take every angle
        {90, 0, 180, true}, // half a turn runs clockwise from the first bound
        {270, 0, 180, false},
        {270, 180, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rkUtils::betweenAngles(c.a, c.from, c.to), c.between)
            << c.a << " between " << c.from << " and " << c.to;
}

TEST(Angles, StrikeFollowsTheRightHandRule)
{
    EXPECT_DOUBLE_EQ(rkUtils::convertAzimuthToStrike(45, 30), 315);
    EXPECT_DOUBLE_EQ(rkUtils::convertAzimuthToStrike(135, 30), 45);
    EXPECT_DOUBLE_EQ(rkUtils::convertStrikeToAzimuth(315, 30), 45);
    EXPECT_DOUBLE_EQ(rkUtils::convertStrikeToAzimuth(45, 30), 135);
    EXPECT_EQ(rkUtils::convertAzimuthToStrike(45, 0), 0);
    EXPECT_EQ(rkUtils::convertStrikeToAzimuth(315, 0), 0);
}

TEST(Rounding, HalvesGoAwayFromZero)
{
    EXPECT_EQ(rkUtils::round(2.5), 3);
    EXPECT_EQ(rkUtils::round(-2.5), -3);
    EXPECT_EQ(rkUtils::round(-2.4), -2);
    EXPECT_EQ(rkUtils::round(2.49), 2);
    EXPECT_EQ(rkUtils::lround(-7.5), -8L);
    EXPECT_EQ(rkUtils::fround(2.5), 3.0);
    EXPECT_EQ(rkUtils::fround(-2.5), -3.0);
    EXPECT_EQ(rkUtils::fround(-2.4), -2.0);

    EXPECT_TRUE(rkUtils::equalZero(0.09, 0.1));
    EXPECT_FALSE(rkUtils::equalZero(0.1, 0.1)); // strict bound
    EXPECT_FALSE(rkUtils::equalZero(-0.1, 0.1));
}

TEST(Tolerance, GrowsTenfoldPerFactorSixteenAndLogsIt)
{
    struct Case
    {
        double size, tolerance;
    };
    const Case cases[] = {
        {16, 1e-05}, {17, 1e-04}, {256, 1e-04}, {257, 1e-03}, {4096, 1e-03}, {5000, 1e-02}, {-3, 1e-05},
        {std::numeric_limits<double>::quiet_NaN(), 1e-05},
        {std::numeric_limits<double>::infinity(), 1e-05}, // must not loop forever
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        EXPECT_DOUBLE_EQ(rkUtils::tolerance(c.size), c.tolerance) << c.size;
        testing::internal::GetCapturedStderr();
    }

    testing::internal::CaptureStderr();
    rkUtils::tolerance(5000);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "model = 5000 tolerance = 0.01\n");
}

TEST(TypeNames, ReadableQualifiedClassNames)
{
    EXPECT_EQ(rkx::getNameFromId(typeid(rkUnits)), "rkUnits");
    EXPECT_EQ(rkx::getNameFromId(typeid(rkx::rkUtils::rkMath::MathException)),
        "rkx::rkUtils::rkMath::MathException");
    // The dynamic type of a polymorphic object, as callers use it.
    const rkx::rkUtils::rkMath::MathException& base = rkx::rkUtils::rkMath::InvalidArgumentException("bad");
    EXPECT_EQ(rkx::getNameFromId(typeid(base)), "rkx::rkUtils::rkMath::InvalidArgumentException");
}

std::string ebcdic(const std::string& asciiText)
{
    // Encoder for the characters the tests use.
    std::string out;
    for (char c : asciiText) {
        if (c == ' ')
            out += char(0x40);
        else if (c >= 'A' && c <= 'I')
            out += char(0xC1 + (c - 'A'));
        else if (c >= 'J' && c <= 'R')
            out += char(0xD1 + (c - 'J'));
        else if (c >= 'S' && c <= 'Z')
            out += char(0xE2 + (c - 'S'));
        else if (c >= '0' && c <= '9')
            out += char(0xF0 + (c - '0'));
        else
            ADD_FAILURE() << "no encoding for " << c;
    }
    return out;
}

TEST(EbcdicHeader, BlankHeaderGivesFortyLinesWithoutFinalLineEnd)
{
    const std::string header(3200, char(0x40));
    QString text = QStringLiteral("kept:");
    rkUtils::convertEbcdicToAscii(header.data(), text);
    ASSERT_TRUE(text.startsWith(QStringLiteral("kept:")));
    const QStringList lines = text.mid(5).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 40);
    for (const QString& line : lines)
        EXPECT_EQ(line, QString(80, QLatin1Char(' ')));
}

TEST(EbcdicHeader, TableMapsPunctuationAndDropsUnknownBytes)
{
    std::string header(3200, char(0x40));
    const std::string first = ebcdic("C 1 CLIENT 42");
    header.replace(0, first.size(), first);
    // Punctuation, lower case and control bytes in the second line.
    const unsigned char second[] = {0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x5A, 0x5B, 0x5C, 0x5D, 0x5E, 0x5F,
        0x60, 0x61, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x79, 0x7A, 0x7B, 0x7C, 0x7D, 0x7E, 0x7F, 0x81, 0x89, 0x91,
        0x99, 0xA1, 0xA2, 0xA9, 0xC0, 0xD0, 0xE0, 0x05, 0x00, 0xFF, 0x25};
    for (std::size_t i = 0; i < sizeof second; ++i)
        header[80 + i] = char(second[i]);

    QString text;
    rkUtils::convertEbcdicToAscii(header.data(), text);
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 40);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("C 1 CLIENT 42 ")));
    // 0x00 and 0xFF have no character and vanish; the line shrinks by two.
    const QString expected = QString::fromUtf8(".<(+|&!$*);\u00AC-/,%_>?`:#@'=\"aijr~sz{}\\\t\n")
        + QString(80 - int(sizeof second), QLatin1Char(' '));
    EXPECT_EQ(lines[1], expected);
    EXPECT_EQ(lines[1].size(), 78);
}

} // namespace
