#include "readers/interpretation/LMFormat.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace {

LMFormat readFormat(const std::string& text)
{
    LMFormat format;
    std::istringstream in(text);
    EXPECT_TRUE(format.setFormatFile(in));
    return format;
}

// What a piece of code writes to the standard error stream.
class ErrorCapture
{
public:
    ErrorCapture()
        : m_old(std::cerr.rdbuf(m_text.rdbuf()))
    {
    }
    ~ErrorCapture() { std::cerr.rdbuf(m_old); }
    std::string text() const { return m_text.str(); }

private:
    std::ostringstream m_text;
    std::streambuf* m_old;
};

std::string saved(LMFormat& format)
{
    std::ostringstream out;
    EXPECT_TRUE(format.saveFormatFile(out));
    return out.str();
}

void expectColumn(const LMFormat::Column& column, bool used, int start, int end)
{
    EXPECT_EQ(column.used, used);
    if (used) {
        EXPECT_EQ(column.start, start);
        EXPECT_EQ(column.end, end);
    }
}

TEST(LMFormatTest, ConstructorGivesTheDefaultFaultLayout)
{
    const LMFormat format;
    expectColumn(format.x, true, 1, 12);
    expectColumn(format.y, true, 13, 24);
    expectColumn(format.z1, true, 25, 36);
    expectColumn(format.colour, true, 37, 39);
    expectColumn(format.faultType, true, 40, 41);
    expectColumn(format.pType, true, 42, 43);
    expectColumn(format.name, true, 44, 93);
    EXPECT_EQ(format.x.precision, 3);
    EXPECT_FALSE(format.lineId.used);
    EXPECT_FALSE(format.line.used);
    EXPECT_FALSE(format.faultFlag.used);
    EXPECT_EQ(format.maxColumn, 0);
    EXPECT_EQ(format.maxStartColumn, 0);
    EXPECT_FALSE(format.deviatedFormat());
}

struct BuiltInLayout
{
    const char* label;
    void (LMFormat::*apply)();
    bool is2D;
    LMFormat::Column x, z1;
    bool lineIdUsed, lineUsed, nameUsed;
    int maxColumn, maxStartColumn;
};

class LMFormatLayoutTest : public testing::TestWithParam<BuiltInLayout>
{
};

TEST_P(LMFormatLayoutTest, SetsItsColumnsAndBoundsAndSwitchesTheRestOff)
{
    const BuiltInLayout& expected = GetParam();
    LMFormat format;
    // Columns and attributes left from an earlier layout must not survive.
    format.z3.used = true;
    format.dip.used = true;
    format.attributes.push_back(impAttribute());
    (format.*expected.apply)();

    EXPECT_EQ(format.is2D, expected.is2D);
    expectColumn(format.x, true, expected.x.start, expected.x.end);
    EXPECT_EQ(format.x.precision, expected.x.precision);
    expectColumn(format.z1, true, expected.z1.start, expected.z1.end);
    EXPECT_EQ(format.z1.precision, expected.z1.precision);
    EXPECT_EQ(format.lineId.used, expected.lineIdUsed);
    EXPECT_EQ(format.line.used, expected.lineUsed);
    EXPECT_EQ(format.trace.used, expected.lineUsed);
    EXPECT_EQ(format.name.used, expected.nameUsed);
    EXPECT_FALSE(format.z3.used);
    EXPECT_FALSE(format.dip.used);
    EXPECT_TRUE(format.attributes.empty());
    EXPECT_EQ(format.maxColumn, expected.maxColumn);
    EXPECT_EQ(format.maxStartColumn, expected.maxStartColumn);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LMFormatLayoutTest,
    testing::Values(BuiltInLayout {"default2D", &LMFormat::setDefault2DFormat, true, {true, 41, 52, 2},
                        {true, 65, 76, 3}, true, false, false, 80, 65},
        BuiltInLayout {"default3D", &LMFormat::setDefault3DFormat, false, {true, 41, 52, 2},
            {true, 65, 76, 4}, false, true, false, 80, 65},
        BuiltInLayout {"legacy2D", &LMFormat::setR5000Legacy2DFormat, true, {true, 42, 53, 2},
            {true, 67, 77, 3}, true, false, false, 80, 65},
        BuiltInLayout {"legacy3D", &LMFormat::setR5000Legacy3DFormat, false, {true, 42, 53, 2},
            {true, 67, 77, 4}, false, true, false, 80, 65},
        BuiltInLayout {"r5000_2D", &LMFormat::setR5000Default2DFormat, false, {true, 49, 65, 5},
            {true, 83, 95, 5}, false, false, true, 80, 51},
        BuiltInLayout {"r5000_3D", &LMFormat::setR5000Default3DFormat, false, {true, 17, 33, 5},
            {true, 51, 62, 5}, false, true, false, 80, 51}),
    [](const testing::TestParamInfo<BuiltInLayout>& info) { return std::string(info.param.label); });

TEST(LMFormatTest, R5000FaultLayoutMovesPointTypeAndNameAndDropsTheColour)
{
    LMFormat format;
    format.is2D = true;
    format.deviated = true;
    format.srcId.used = true;
    format.setR5000FaultFormat();
    expectColumn(format.pType, true, 52, 53);
    expectColumn(format.name, true, 54, 93);
    expectColumn(format.faultType, true, 40, 41);
    EXPECT_FALSE(format.colour.used);
    EXPECT_FALSE(format.srcId.used);
    EXPECT_FALSE(format.deviated);
    EXPECT_TRUE(format.is2D);
    EXPECT_EQ(format.wellLength.precision, 2);
}

TEST(LMFormatTest, EmptyFirstLineGivesALayoutWithNothingUsed)
{
    LMFormat format = readFormat("\nX 1 12\n");
    EXPECT_FALSE(format.x.used);
    EXPECT_FALSE(format.z1.used);
    EXPECT_FALSE(format.name.used);
    EXPECT_TRUE(format.attributes.empty());
    EXPECT_TRUE(format.is2D);
    EXPECT_EQ(format.maxColumn, 0);
    EXPECT_EQ(format.maxStartColumn, 0);
}

TEST(LMFormatTest, KeywordsAreMatchedExactly)
{
    for (const char* keyword : {"Z", "Z1", "FAULT_Z"}) {
        const LMFormat format = readFormat(std::string(keyword) + " 65 76 3\n");
        EXPECT_TRUE(format.z1.used) << keyword;
        EXPECT_EQ(format.z1.start, 65) << keyword;
        EXPECT_EQ(format.z1.end, 76) << keyword;
    }
    const LMFormat lower = readFormat("z1 65 76\nUNKNOWN 1 2\n");
    EXPECT_FALSE(lower.z1.used);
}

TEST(LMFormatTest, OptionalPrecisionKeepsThePreviousValue)
{
    LMFormat format;
    format.x.precision = 7;
    std::istringstream twoNumbers("X 41 52\n");
    format.setFormatFile(twoNumbers);
    EXPECT_EQ(format.x.precision, 7);
    std::istringstream threeNumbers("X 41 52 3\n");
    format.setFormatFile(threeNumbers);
    EXPECT_EQ(format.x.precision, 3);
    EXPECT_EQ(format.x.start, 41);
    EXPECT_EQ(format.x.end, 52);
}

TEST(LMFormatTest, FaultFlagEndIsKeptWithinReason)
{
    struct Case
    {
        const char* line;
        int start, end;
    };
    for (const Case& c : {Case {"FLTFLG 80", 80, 80}, Case {"FLTFLG 80 79", 80, 80},
             Case {"FLTFLG 80 300", 80, 80}, Case {"FLTFLG 77 80", 77, 80}}) {
        const LMFormat format = readFormat(std::string(c.line) + "\n");
        expectColumn(format.faultFlag, true, c.start, c.end);
    }
}

TEST(LMFormatTest, ColumnsWithOptionalEndTakeTheStart)
{
    const LMFormat format = readFormat("COLOUR 37\nPTYPE 42\nLINEID 1 30\n");
    expectColumn(format.colour, true, 37, 37);
    expectColumn(format.pType, true, 42, 42);
    expectColumn(format.lineId, true, 1, 30);
}

TEST(LMFormatTest, DipPrecisionStartsAtZeroOnEveryDipLine)
{
    const LMFormat format = readFormat("DIP 81 86 2\nDIP 81 86\nAZIMUTH 87 92\n");
    expectColumn(format.dip, true, 81, 86);
    EXPECT_EQ(format.dip.precision, 0);
    EXPECT_EQ(format.azimuth.precision, 0);
}

TEST(LMFormatTest, ThreeDimensionalColumnsDecideTheDimension)
{
    EXPECT_FALSE(readFormat("LINEID 1 30\nTRACE 31 40\n").is2D);
    EXPECT_TRUE(readFormat("LINEID 1 30\nSHOTPT 31 40\n").is2D);
    EXPECT_TRUE(readFormat("X 41 52\n").is2D);
    EXPECT_FALSE(readFormat("LINE 21 30\n").is2D);
}

TEST(LMFormatTest, AttributeLinesAreCheckedBeforeTheyAreAdded)
{
    {
        ErrorCapture errors;
        const LMFormat format = readFormat("ATTRIBUTE Amplitude Double 90 99\n");
        ASSERT_EQ(format.attributes.size(), 1u);
        const impAttribute& attribute = format.attributes[0];
        EXPECT_EQ(attribute.value, "Amplitude");
        EXPECT_EQ(attribute.type, "double");
        EXPECT_EQ(attribute.typeId, 1);
        EXPECT_EQ(attribute.start, 90);
        EXPECT_EQ(attribute.end, 99);
        EXPECT_EQ(attribute.precision, 2);
        EXPECT_EQ(format.maxColumn, 99);
        EXPECT_EQ(errors.text(), "");
    }
    for (const char* bad : {"ATTRIBUTE Amplitude complex 90 99\n", "ATTRIBUTE Amplitude double 99 90\n"}) {
        ErrorCapture errors;
        const LMFormat format = readFormat(bad);
        EXPECT_TRUE(format.attributes.empty()) << bad;
        EXPECT_EQ(errors.text(), "invalid attribute read\n") << bad;
    }
    {
        ErrorCapture errors;
        const LMFormat format = readFormat("ATTRIBUTE Amplitude\n");
        EXPECT_TRUE(format.attributes.empty());
        EXPECT_EQ(
            errors.text(), "There is an invalid attribute in the format file -\n\tATTRIBUTE Amplitude\n");
    }
    {
        ErrorCapture errors;
        const LMFormat format = readFormat("ATTRIBUTE\n");
        EXPECT_TRUE(format.attributes.empty());
        EXPECT_EQ(errors.text(), "");
    }
    const LMFormat types
        = readFormat("ATTRIBUTE A int 1 2 0\nATTRIBUTE B STRING 3 4\nATTRIBUTE A double 5 6\n");
    ASSERT_EQ(types.attributes.size(), 3u);
    EXPECT_EQ(types.attributes[0].typeId, 2);
    EXPECT_EQ(types.attributes[0].precision, 0);
    EXPECT_EQ(types.attributes[1].typeId, 4);
    EXPECT_TRUE(types.attributeExists("A"));
    EXPECT_FALSE(types.attributeExists("a"));
}

TEST(LMFormatTest, OverlongLineIsCutAndEndsTheFile)
{
    // 259 characters are taken: "X 41 52 " and then digits up to column 259.
    std::string line = "X 41 52 " + std::string(251, '4');
    line += "99 more words";
    ErrorCapture errors;
    const LMFormat format = readFormat(line + "\nY 53 64\n");
    expectColumn(format.x, true, 41, 52);
    EXPECT_FALSE(format.y.used);
    EXPECT_NE(errors.text().find("longer than 259"), std::string::npos);
}

TEST(LMFormatTest, LineOfBlanksEndsTheFile)
{
    const LMFormat format = readFormat("X 41 52\n \t \nY 53 64\n");
    EXPECT_TRUE(format.x.used);
    EXPECT_FALSE(format.y.used);
}

TEST(LMFormatTest, LastLineWithoutLineEndIsRead)
{
    const LMFormat format = readFormat("X 41 52\nY 53 64");
    EXPECT_TRUE(format.y.used);
}

TEST(LMFormatTest, NonNumericPositionLeavesTheColumnAsItWas)
{
    LMFormat format;
    format.x.start = 5;
    std::istringstream in("X forty 52\nY 53 64\n");
    format.setFormatFile(in);
    EXPECT_TRUE(format.x.used);
    EXPECT_EQ(format.x.start, 5);
    EXPECT_EQ(format.x.end, 52);
    expectColumn(format.y, true, 53, 64);
}

TEST(LMFormatTest, SavedFormatReadsBackTheSameLayout)
{
    LMFormat original = readFormat("LINEID 1 30\n"
                                   "SHOTPT 31 40 2\n"
                                   "X 41 52 2\n"
                                   "Y 53 64 2\n"
                                   "Z1 65 76 3\n"
                                   "Z3 77 88 4\n"
                                   "FLTFLG 90\n"
                                   "DIP 91 96 2\n"
                                   "HORIZON 100 120\n"
                                   "WELL_DEPTH 121 130 4\n"
                                   "LINEBREAK\n"
                                   "ATTRIBUTE Amp double 131 140 3\n");
    EXPECT_EQ(original.dip.precision, 2);
    const std::string text = saved(original);
    EXPECT_EQ(original.dip.precision, 0);

    LMFormat copy = readFormat(text);
    for (auto member : {&LMFormat::lineId, &LMFormat::shotpoint, &LMFormat::x, &LMFormat::y, &LMFormat::z1,
             &LMFormat::z2, &LMFormat::z3, &LMFormat::faultFlag, &LMFormat::dip, &LMFormat::horizon,
             &LMFormat::wellDepth, &LMFormat::name, &LMFormat::colour}) {
        EXPECT_EQ((copy.*member).used, (original.*member).used);
        EXPECT_EQ((copy.*member).start, (original.*member).start);
        EXPECT_EQ((copy.*member).end, (original.*member).end);
    }
    EXPECT_EQ(copy.x.precision, 2);
    EXPECT_EQ(copy.z3.precision, 4);
    EXPECT_EQ(copy.dip.precision, 0);
    EXPECT_EQ(copy.wellDepth.precision, 2);
    EXPECT_TRUE(copy.lineBreak);
    ASSERT_EQ(copy.attributes.size(), 1u);
    EXPECT_EQ(copy.attributes[0].value, "Amp");
    EXPECT_EQ(copy.attributes[0].precision, 3);
    EXPECT_EQ(copy.maxColumn, original.maxColumn);
}

TEST(LMFormatTest, ConvertedDefault2DLayoutSavesItsAttributes)
{
    LMFormat format;
    format.setDefault2DFormat();
    format.convertToNewFormat();

    ASSERT_EQ(format.attributes.size(), 4u);
    const char* values[] = {"Id", "X", "Y", "Z"};
    const int starts[] = {1, 41, 53, 65};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(format.attributes[i].value, values[i]);
        EXPECT_EQ(format.attributes[i].start, starts[i]);
    }
    EXPECT_FALSE(format.shotpoint.used);
    EXPECT_FALSE(format.x.used);
    EXPECT_TRUE(format.faultFlag.used);
    EXPECT_EQ(saved(format),
        "FLTFLG\t80\t80\n"
        "ATTRIBUTE\tId\tint\t1\t30\t2\n"
        "X\t41\t52\t2\n"
        "Y\t53\t64\t2\n"
        "Z\t65\t76\t3\n");
}

TEST(LMFormatTest, ConvertedDipIsSavedAsAnAttributeLine)
{
    LMFormat format
        = readFormat("X 1 10 2\nY 11 20 2\nZ 21 30 2\nDIP 31 36 1\nAZIMUTH 37 42 1\nCOLOR 43 45\n");
    format.deviated = true;
    format.convertToNewFormat();
    EXPECT_FALSE(format.deviated);
    EXPECT_TRUE(format.attributeExists("Dip"));
    const impAttribute* colour = nullptr;
    for (const impAttribute& attribute : format.attributes)
        if (attribute.value == "Colour")
            colour = &attribute;
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->addAs, impAttribute::AddAsObject);
    EXPECT_EQ(saved(format),
        "X\t1\t10\t2\n"
        "Y\t11\t20\t2\n"
        "Z\t21\t30\t2\n"
        "ATTRIBUTE\tDip\tdouble\t31\t36\t1\n"
        "ATTRIBUTE\tDip_Azimuth\tdouble\t37\t42\t1\n"
        "ATTRIBUTE\tColour\tint\t43\t45\t2\n");
    // A second conversion adds nothing twice.
    format.x.used = true;
    format.convertToNewFormat();
    EXPECT_EQ(format.attributes.size(), 6u);
}

TEST(LMFormatTest, AttributesFromKeywordsKeepTheColumns)
{
    LMFormat format = readFormat("X 1 10\nY 11 20\nZ 21 30\nCOLOR 31 33\nAZIMUTH 40 45\nTYPE 50 60\n");
    format.maxColumn = 0;
    format.updateAttributesFromKeywords();
    ASSERT_EQ(format.attributes.size(), 3u);
    EXPECT_EQ(format.attributes[0].value, "Colour");
    EXPECT_EQ(format.attributes[0].typeId, 2);
    EXPECT_EQ(format.attributes[0].precision, 0);
    EXPECT_EQ(format.attributes[1].value, "Dip_Azimuth");
    EXPECT_EQ(format.attributes[2].value, "Type");
    EXPECT_EQ(format.attributes[2].typeId, 4);
    EXPECT_TRUE(format.colour.used);
    EXPECT_EQ(format.maxColumn, 45);
}

TEST(LMFormatTest, MinMaxTakesNumericStartsAndEveryEnd)
{
    LMFormat format;
    format.setDefault3DFormat();
    format.maxColumn = format.maxStartColumn = -1;
    format.setMinMax();
    EXPECT_EQ(format.maxColumn, 80);
    EXPECT_EQ(format.maxStartColumn, 65);

    format.name.used = true;
    format.name.start = 100;
    format.name.end = 120;
    format.setMinMax();
    EXPECT_EQ(format.maxColumn, 120);
    EXPECT_EQ(format.maxStartColumn, 65);
}

TEST(LMFormatTest, CStringPositionsAreOffsetsAndLengths)
{
    LMFormat format;
    format.setDefault2DFormat();
    impAttribute placed;
    placed.start = 90;
    placed.end = 99;
    impAttribute unplaced;
    unplaced.end = 5;
    format.attributes = {placed, unplaced};
    format.convertToCString();
    EXPECT_EQ(format.x.start, 40);
    EXPECT_EQ(format.x.end, 12);
    EXPECT_EQ(format.z1.start, 63);
    EXPECT_EQ(format.z1.end, 13);
    EXPECT_EQ(format.attributes[0].start, 89);
    EXPECT_EQ(format.attributes[0].end, 10);
    EXPECT_EQ(format.attributes[1].start, 0);
    EXPECT_EQ(format.attributes[1].end, 5);
}

TEST(LMFormatTest, ClearRestoresTheFaultPositionsUnused)
{
    LMFormat format;
    format.setDefault2DFormat();
    format.z2.used = true;
    format.deviated = true;
    format.attributes.push_back(impAttribute());
    format.clear();
    EXPECT_FALSE(format.x.used);
    EXPECT_EQ(format.x.start, 1);
    EXPECT_EQ(format.name.end, 93);
    EXPECT_FALSE(format.lineId.used);
    EXPECT_TRUE(format.z2.used);
    EXPECT_TRUE(format.faultFlag.used);
    EXPECT_TRUE(format.is2D);
    EXPECT_EQ(format.maxColumn, 93);
    EXPECT_EQ(format.maxStartColumn, 44);
    EXPECT_TRUE(format.attributes.empty());
    EXPECT_FALSE(format.deviated);
}

TEST(LMFormatTest, CopiesAreDeep)
{
    LMFormat format = readFormat("X 1 10\nATTRIBUTE A int 11 12\n");
    LMFormat copy(format);
    format.attributes[0].value = "changed";
    format.x.start = 99;
    EXPECT_EQ(copy.attributes[0].value, "A");
    EXPECT_EQ(copy.x.start, 1);
}

} // namespace
