#include "readers/grids/impPetrelReader.h"

#include "base/core/rkUtils.h"
#include "readers/tests/GridReaderTestSupport.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using readertest::GridTestBuilder;
using readertest::HookRecorder;
using readertest::TempFiles;

namespace {

std::string fixture(const char* name)
{
    return quarex_test::dataPath(QString::fromLatin1(name)).toStdString();
}

// A pillar of five points straight down from (x, y, 0), with the two lines
// that close it.
std::string pillar(double x, double y, const char* keyword = "Pillar")
{
    std::string text = std::string(keyword) + " " + std::to_string(x) + " " + std::to_string(y) + " 0\n";
    for (int k = 1; k < 5; ++k)
        text += std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(100 * k) + "\n";
    return text + "End\nEnd\n";
}

struct Read
{
    GridTestBuilder builder;
    bool result = false;
};

std::unique_ptr<Read> readFile(const std::string& path, CancelHook* hook = nullptr)
{
    auto read = std::make_unique<Read>();
    impPetrelReader reader;
    if (reader.attachFile(path))
        read->result = reader.readWithCancel(&read->builder, hook);
    return read;
}

int packed(int red, int green, int blue)
{
    return rkUtils::rgb(red, green, blue);
}

TEST(PetrelReader, BuildsSurfacesBetweenPillarsAndLinesOfSinglePillars)
{
    const auto read = readFile(fixture("petrel/fault-model.dat"));
    ASSERT_TRUE(read->result);
    const GridTestBuilder& builder = read->builder;

    const auto surfaces = builder.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(surfaces[0].name, "Main Fault");
    ASSERT_EQ(surfaces[0].vertices.size(), 15u);
    // Pillar by pillar, each from its first to its fifth point.
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[0].y, 0.0);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[4].z, 400.0);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[5].x, 100.0);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[10].z, 5.5);
    EXPECT_DOUBLE_EQ(surfaces[0].vertices[14].z, 405.5);

    const auto triangles = builder.callsStartingWith("addTriangle");
    ASSERT_EQ(triangles.size(), 16u);
    // Eight triangles between two pillars, two per pair of consecutive points.
    EXPECT_EQ(triangles[0], "addTriangle 0 1 5");
    EXPECT_EQ(triangles[1], "addTriangle 1 6 5");
    EXPECT_EQ(triangles[7], "addTriangle 4 9 8");
    EXPECT_EQ(triangles[8], "addTriangle 5 6 10");
    EXPECT_EQ(triangles[15], "addTriangle 9 14 13");

    const auto lines = builder.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name, "Axis of the fold");
    ASSERT_EQ(lines[0].vertices.size(), 5u);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].x, 1000.0);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].y, 2000.0);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].z, -1.5);
    EXPECT_DOUBLE_EQ(lines[0].vertices[4].z, 40.0);

    // Blue first, then the next step towards red; the header without a
    // closing quote opened nothing and took no colour.
    EXPECT_EQ(builder.callsStartingWith("setColour"),
        (std::vector<std::string> {"setColour " + std::to_string(packed(0, 0, 255)),
            "setColour " + std::to_string(packed(0, 32, 255))}));
    EXPECT_EQ(builder.calls.back(), "finishObj");
    EXPECT_TRUE(builder.getErrorString().empty());
}

TEST(PetrelReader, ColourListRunsFromBlueToRedTheLongWayRound)
{
    impPetrelReader reader;
    std::vector<int> colours;
    reader.buildColorList(32, colours, 0xff0000, 0x0000ff);
    ASSERT_EQ(colours.size(), 32u);
    const struct
    {
        int index, red, green, blue;
    } expected[] = {{0, 0, 0, 255}, {1, 0, 32, 255}, {7, 0, 230, 255}, {8, 0, 255, 246}, {15, 0, 255, 16},
        {16, 16, 255, 0}, {23, 246, 255, 0}, {24, 255, 230, 0}, {30, 255, 32, 0}, {31, 255, 0, 0}};
    for (const auto& entry : expected)
        EXPECT_EQ(colours[std::size_t(entry.index)], packed(entry.red, entry.green, entry.blue))
            << "entry " << entry.index;

    reader.buildColorList(1, colours, 0x123456, 0x0000ff);
    EXPECT_EQ(colours, std::vector<int> {0x123456});
    // Two shades of one hue leave no hue to run through: white alone.
    reader.buildColorList(8, colours, packed(255, 0, 0), packed(128, 0, 0));
    EXPECT_EQ(colours, std::vector<int> {0xffffff});
    // A grey has no hue; the list is still made of real colours.
    reader.buildColorList(4, colours, packed(128, 128, 128), 0x0000ff);
    EXPECT_EQ(colours.size(), 4u);
}

TEST(PetrelReader, TheColoursRepeatAfterThirtyTwoObjects)
{
    TempFiles files;
    std::string text;
    for (int i = 0; i < 33; ++i)
        text += "fault \"F" + std::to_string(i) + "\"\n" + pillar(i, 0);
    const auto read = readFile(files.write("many.dat", text));
    ASSERT_TRUE(read->result);
    const auto colours = read->builder.callsStartingWith("setColour");
    ASSERT_EQ(colours.size(), 33u);
    EXPECT_EQ(colours[0], colours[32]);
    EXPECT_EQ(colours[31], "setColour " + std::to_string(packed(255, 0, 0)));
    EXPECT_EQ(read->builder.namesOf("line").back(), "F32");
}

TEST(PetrelReader, HeaderLinesTakeAnyLetterCaseAndNamesRunFromFirstToLastQuote)
{
    TempFiles files;
    const std::string text = "  FAULT \"the \"big\" one\"\n" + pillar(0, 0) + "Trend \"a\"\n" + pillar(1, 1)
        + "Faults \"not a header\"\n" + pillar(2, 2) + "fault no quotes\n" + pillar(3, 3);
    const auto read = readFile(files.write("names.dat", text));
    ASSERT_TRUE(read->result);
    EXPECT_EQ(read->builder.namesOf("line"), (std::vector<std::string> {"the \"big\" one", "a"}));
}

TEST(PetrelReader, AnIncompletePillarDropsItsObjectAndSaysSo)
{
    TempFiles files;
    // "pillar" alone is no pillar; a pillar cut by an empty line; a point
    // line without numbers; the good fault after them is read.
    const std::string text = "Fault \"A\"\n" + pillar(0, 0) + "pillar\n" + "Fault \"B\"\n" + pillar(0, 0)
        + "Pillar 1 1 0\n1 1 100\n\n1 1 300\n1 1 400\nEnd\nEnd\n"
        + "Fault \"C\"\nPillar 0 0 0\n0 0 1\nx y z\n" + "Fault \"D\"\n" + pillar(5, 5)
        + "Fault \"E\"\nPillar 0 0 0\n0 0 1\n";
    const auto read = readFile(files.write("cut.dat", text));
    ASSERT_TRUE(read->result);
    EXPECT_EQ(read->builder.namesOf("line"), std::vector<std::string> {"D"});
    EXPECT_TRUE(read->builder.ofKind("surface").empty());
    const std::string& errors = read->builder.getErrorString();
    for (const char* name : {"\"A\"", "\"B\"", "\"C\"", "\"E\""})
        EXPECT_NE(errors.find(name), std::string::npos) << name << " in " << errors;
    EXPECT_EQ(errors.find("\"D\""), std::string::npos);
}

TEST(PetrelReader, ALineThatIsNotTextStopsTheRead)
{
    TempFiles files;
    const std::string text = "Fault \"A\"\n" + pillar(0, 0) + "Fault \"B\"\n" + pillar(1, 1) + "\x81\x82\n"
        + "Fault \"C\"\n" + pillar(2, 2);
    const auto read = readFile(files.write("binary.dat", text));
    EXPECT_FALSE(read->result);
    // A was built when B's header came; B is dropped with the read.
    EXPECT_EQ(read->builder.namesOf("line"), std::vector<std::string> {"A"});
    EXPECT_NE(read->builder.getErrorString().find("line 17"), std::string::npos)
        << read->builder.getErrorString();

    // A byte of value 128 itself still counts as text.
    EXPECT_TRUE(impPetrelReader().validate("caf\x80"));
    EXPECT_TRUE(impPetrelReader().validate(""));
}

TEST(PetrelReader, CarriageReturnLineEndsAreRead)
{
    TempFiles files;
    std::string text = "Fault \"A\"\n" + pillar(0, 0) + "Fault \"B\"\n" + pillar(1, 1) + pillar(2, 1);
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2))
        text.insert(at, "\r");
    const auto read = readFile(files.write("crlf.dat", text));
    ASSERT_TRUE(read->result);
    EXPECT_EQ(read->builder.namesOf("line"), std::vector<std::string> {"A"});
    EXPECT_EQ(read->builder.namesOf("surface"), std::vector<std::string> {"B"});
    EXPECT_EQ(read->builder.ofKind("surface")[0].vertices.size(), 10u);
}

TEST(PetrelReader, FrameCasesFileHookAndClone)
{
    impPetrelReader reader;
    EXPECT_STREQ(reader.className(), "impPetrelReader");
    EXPECT_FALSE(reader.queryFileType("/no/such/file.dat"));
    EXPECT_FALSE(reader.attachFile("/no/such/file.dat"));
    GridTestBuilder builder;
    EXPECT_FALSE(reader.readWithCancel(&builder, nullptr));
    EXPECT_TRUE(builder.calls.empty());

    // The hook is asked at the hundredth line; the open object is not built.
    TempFiles files;
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "Fault \"F" + std::to_string(i) + "\"\n" + pillar(i, 0);
    const std::string path = files.write("long.dat", text);
    HookRecorder recorder;
    recorder.cancelAt = 1;
    CancelHook hook = recorder.hook();
    const auto cancelled = readFile(path, &hook);
    EXPECT_FALSE(cancelled->result);
    EXPECT_EQ(recorder.cancelQuestions, 1);
    // Header lines and pillar first lines count; the pillar's other lines do not.
    EXPECT_EQ(cancelled->builder.ofKind("line").size(), 49u);

    HookRecorder progress;
    CancelHook progressHook = progress.hook();
    EXPECT_TRUE(readFile(path, &progressHook)->result);
    EXPECT_FALSE(progress.progress.empty());

    reader.faultName = "kept";
    reader.points1.push_back(gdfVertex(1, 2, 3));
    std::unique_ptr<impReader> copy(reader.clone());
    auto* petrel = dynamic_cast<impPetrelReader*>(copy.get());
    ASSERT_NE(petrel, nullptr);
    EXPECT_EQ(petrel->faultName, "kept");
    EXPECT_EQ(petrel->points1.size(), 1u);
}

} // namespace
