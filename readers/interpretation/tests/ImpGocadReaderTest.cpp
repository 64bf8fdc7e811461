#include "readers/interpretation/impGocadReader.h"

#include "base/core/rkUtils.h"
#include "readers/tests/GocadTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace readertest;

namespace {

using Builder = ShapeRecordingBuilder;
using Names = std::vector<std::string>;

// A point set named by its header with the given header lines and content.
std::string vset(const std::string& header, const std::string& content)
{
    return "GOCAD VSet 1\nHEADER {\n" + header + "}\n" + content + "END\n";
}

TEST(ImpGocadReaderTest, ObjectsOfOneFileShareOneFileGroup)
{
    GocadRun run;
    ASSERT_TRUE(run.read(gocadFixture("model.ts")));
    EXPECT_EQ(run.builder.getErrorString(), "");
    // The file group, then one group each for the polyline and the surface.
    EXPECT_EQ(run.builder.namesOf("group"), (Names {"model", "F1", "Top Sand"}));
    EXPECT_EQ(run.builder.countCalls("setName model"), 1);
    EXPECT_EQ(run.builder.namesOf("cloud"), Names {"Wells tops"});
    EXPECT_EQ(run.builder.namesOf("line"), (Names {"F1", "F1-1"}));
    EXPECT_EQ(run.builder.namesOf("surface"), (Names {"Top Sand", "Top Sand"}));
    // Every object reader hands the file group back when it ends.
    EXPECT_EQ(
        run.builder.countCalls("setCurrentObject " + std::to_string(run.builder.ofKind("group")[0].handle)),
        5);
    EXPECT_EQ(run.builder.calls.back(), "finishObj");
}

TEST(ImpGocadReaderTest, HomogeneousGroupAddsNoLevelOfItsOwn)
{
    GocadRun run;
    ASSERT_TRUE(run.readText("g.ts",
        "GOCAD HomogeneousGroup 1\nHEADER {\nname:Horizons\n}\nTYPE VSet\n"
            + vset("name:A\n", "VRTX 1 0 0 0\n") + vset("name:B\n", "VRTX 1 0 0 1\n") + "END\n"));
    EXPECT_EQ(run.builder.namesOf("group"), Names {"g"});
    EXPECT_EQ(run.builder.namesOf("cloud"), (Names {"A", "B"}));

    GocadRun headerOnly;
    EXPECT_TRUE(headerOnly.readText("g.ts", "GOCAD HomogeneousGroup 1\nHEADER {\nname:Empty\n}\n"));
}

TEST(ImpGocadReaderTest, HeaderlessFileIsOneSurfaceNamedAfterTheFile)
{
    GocadRun run;
    ASSERT_TRUE(run.read(gocadFixture("headerless.ts")));
    EXPECT_EQ(run.builder.namesOf("group"), Names {"headerless"});
    ASSERT_EQ(run.builder.namesOf("surface"), Names {"headerless"});
    const auto surface = run.builder.ofKind("surface")[0];
    EXPECT_EQ(surface.colour, 0xffffff);
    ASSERT_EQ(surface.vertices.size(), 3u);
    ASSERT_EQ(surface.triangles.size(), 1u);
    EXPECT_EQ(surface.triangles[0], (std::array<int, 3> {{0, 1, 2}}));
}

TEST(ImpGocadReaderTest, VoxetIsReportedAndReadingGoesOn)
{
    GocadRun run;
    ASSERT_TRUE(run.readText("v.ts",
        "GOCAD Voxet 1\nHEADER {\nname:V\n}\nAXIS_O 0 0 0\nEND\n" + vset("name:After\n", "VRTX 1 1 2 3\n")));
    EXPECT_EQ(run.builder.getErrorString(), "Importing Voxet's is not currently supported\n");
    EXPECT_EQ(run.builder.namesOf("cloud"), Names {"After"});

    GocadRun only;
    EXPECT_FALSE(only.readText("v.ts", "GOCAD Voxet 1\nHEADER {\n}\nEND\n"));
    EXPECT_EQ(only.builder.calls.back(), "finishObj");
}

TEST(ImpGocadReaderTest, UnknownTypeFallsToItsVertexLines)
{
    GocadRun run;
    ASSERT_TRUE(run.readText("mystery.ts",
        "GOCAD Mystery 1\nHEADER {\nname:M\n*solid*color:1 0 0\n}\nVRTX 1 0 0 0\nVRTX 2 1 0 0\nVRTX 3 0 1 0\n"
        "TRGL 1 2 3\nEND\n"));
    EXPECT_EQ(run.builder.namesOf("surface"), Names {"mystery"});
    const auto surface = run.builder.ofKind("surface")[0];
    EXPECT_EQ(surface.vertices.size(), 3u);
    EXPECT_EQ(surface.triangles.size(), 1u);
    // The header of the unknown object was not read as one.
    EXPECT_EQ(surface.colour, 0xffffff);
}

TEST(ImpGocadReaderTest, HeaderColoursFollowTheirRules)
{
    struct Case
    {
        const char* header;
        int colour;
    };
    for (const Case& c :
        {Case {"*solid*color:1 0 0 1\n", 0x0000ff}, Case {"*solid*color:0.5 0.5 0.5\n", 0x7f7f7f},
            Case {"*solid*color:red\n", rkUtils::convertMotifTextToColour("red")},
            Case {"*line*color:0 1 0\n*atoms*color:0 0 1\n", 0x00ff00},
            Case {"*atoms*color:0 0 1\n*line*color:0 1 0\n", 0x00ff00},
            Case {"*atoms*color:0 0 1\n", 0xff0000}, Case {"*solid*color:\n", 0xffffff},
            // A component far beyond any int once scaled gives 0.
            Case {"*solid*color:1e40 1 0\n", 0x00ff00}}) {
        GocadRun run;
        ASSERT_TRUE(run.readText("c.ts", vset(c.header, "VRTX 1 0 0 0\n"))) << c.header;
        EXPECT_EQ(run.builder.ofKind("cloud")[0].colour, c.colour) << c.header;
    }
}

TEST(ImpGocadReaderTest, HeaderNameTakesTheRestOfTheLine)
{
    GocadRun run;
    ASSERT_TRUE(run.readText("n.ts", vset("name:Top Sand\n", "") + vset("name:\n", "")));
    EXPECT_EQ(run.builder.namesOf("cloud"), (Names {"Top Sand", ""}));
}

TEST(ImpGocadReaderTest, MissingHeaderBlockReadsOnToTheNextClosingBrace)
{
    GocadRun run;
    ASSERT_TRUE(
        run.readText("h.ts", "GOCAD VSet 1\nVRTX 1 0 0 0\nEND\n" + vset("name:Second\n", "VRTX 2 1 1 1\n")));
    ASSERT_EQ(run.builder.namesOf("cloud"), Names {"Second"});
    const auto cloud = run.builder.ofKind("cloud")[0];
    ASSERT_EQ(cloud.vertices.size(), 1u);
    EXPECT_DOUBLE_EQ(cloud.vertices[0].x, 1.0);

    GocadRun unclosed;
    EXPECT_FALSE(unclosed.readText("h.ts", "GOCAD VSet 1\nHEADER {\nname:Open\nVRTX 1 0 0 0\n"));
    EXPECT_TRUE(unclosed.builder.ofKind("cloud").empty());
}

TEST(ImpGocadReaderTest, CoordinateSystemSetsUnitsAndDirection)
{
    GocadRun run;
    ASSERT_TRUE(run.readText("cs.ts",
        vset("name:P\n",
            "GOCAD_ORIGINAL_COORDINATE_SYSTEM\nNAME local\nAXIS_UNIT \"ft\" \"ft\" \"ft\" more words\n"
            "ZPOSITIVE Depth\nEND_ORIGINAL_COORDINATE_SYSTEM\nVRTX 1 0 0 0\n")));
    for (const char* call : {"setXUnits 2", "setYUnits 2", "setZUnits 2", "setZPolicy 128"})
        EXPECT_TRUE(run.builder.called(call)) << call;
    EXPECT_EQ(run.reader.units().getXUnits(), 2);
    EXPECT_EQ(run.reader.units().getZUnits(), 2);
    EXPECT_EQ(run.reader.units().getZDirection(), 128);

    // The z word that ends its line arrives without its closing quote and is
    // still recognised; seconds are for z only.
    GocadRun time;
    ASSERT_TRUE(time.readText("cs.ts",
        vset("name:P\n",
            "GOCAD_ORIGINAL_COORDINATE_SYSTEM\nAXIS_UNIT \"s\" \"km\" \"ms\"\nZPOSITIVE Up\n"
            "END_ORIGINAL_COORDINATE_SYSTEM\nVRTX 1 0 0 0\n")));
    EXPECT_TRUE(time.builder.called("setZUnits 7"));
    EXPECT_TRUE(time.builder.called("setYUnits 5"));
    EXPECT_FALSE(time.builder.called("setXUnits 6"));
    EXPECT_FALSE(time.builder.called("setZPolicy 64"));
    EXPECT_FALSE(time.builder.called("setZPolicy 128"));
}

TEST(ImpGocadReaderTest, CoordinateBlockWithoutClosingLineEndsAtEnd)
{
    GocadRun run;
    ASSERT_TRUE(run.readText("cs.ts",
        vset("name:P\n",
            "GOCAD_ORIGINAL_COORDINATE_SYSTEM\nAXIS_UNIT \"km\" \"km\" \"m\"\nEND\nVRTX 1 0 0 0\n")));
    EXPECT_TRUE(run.builder.called("setXUnits 5"));
    // The block's END did not end the object: its vertex line was read.
    EXPECT_EQ(run.builder.ofKind("cloud")[0].vertices.size(), 1u);
}

TEST(ImpGocadReaderTest, PropertiesAreDeclaredUntilAWordRepeats)
{
    GocadRun run;
    ASSERT_TRUE(run.readText("p.ts", vset("name:P\n", "PROPERTIES a a b\nPVRTX 1 0 0 0 7 8\n")));
    ASSERT_EQ(run.builder.declaredAttributes().size(), 1u);
    EXPECT_EQ(run.builder.declaredAttributes()[0].name, "a");
    EXPECT_EQ(run.builder.declaredAttributes()[0].kind, "Real");
    const auto vertex = run.builder.ofKind("cloud")[0].vertices[0];
    EXPECT_EQ(vertex.attributes.size(), 1u);
    EXPECT_EQ(vertex.attributes.at("a"), "7");
}

TEST(ImpGocadReaderTest, ElementSizesSkipTheirValues)
{
    GocadRun run;
    ASSERT_TRUE(run.readText("p.ts",
        vset("name:P\n",
            "PROPERTIES vec amp huge\nESIZES 3 1 2000000000\nPVRTX 1 0 0 0 1 2 3 4.5 9 9 9\n"
            "PVRTX 2 0 0 0 1 2\n")));
    const auto vertices = run.builder.ofKind("cloud")[0].vertices;
    ASSERT_EQ(vertices.size(), 2u);
    EXPECT_EQ(vertices[0].attributes.size(), 1u);
    EXPECT_EQ(vertices[0].attributes.at("amp"), "4.5");
    // Too few words: nothing past the end of the line.
    EXPECT_TRUE(vertices[1].attributes.empty());
}

TEST(ImpGocadReaderTest, UnreadableVertexLinesAreSkippedAndReported)
{
    GocadRun run;
    ASSERT_TRUE(
        run.readText("bad.ts", vset("name:P\n", "VRTX 1 0 0 0\nVRTX 2 1.5 abc 0\nVRTX 3\nVRTX 4 2 2 2\n")));
    EXPECT_EQ(run.builder.ofKind("cloud")[0].vertices.size(), 2u);
    const std::string errors = run.builder.getErrorString();
    EXPECT_NE(errors.find("\"bad.ts\", line 6: 2 line(s) of object \"P\""), std::string::npos) << errors;
}

TEST(ImpGocadReaderTest, QueryAcceptsTsNamesAndReadableFiles)
{
    TempFiles files;
    impGocadReader reader;
    EXPECT_TRUE(reader.queryFileType(files.path("missing.ts")));
    EXPECT_FALSE(reader.queryFileType(files.path("missing.TS")));
    EXPECT_FALSE(reader.attachFile(files.path("missing.gp")));
    EXPECT_TRUE(reader.queryFileType(files.write("present.gp", "x")));
}

TEST(ImpGocadReaderTest, NoFileOrMissingFileReadsNothing)
{
    impGocadReader reader;
    Builder builder;
    EXPECT_FALSE(reader.readWithCancel(&builder, nullptr));
    EXPECT_FALSE(reader.read(&builder));
    EXPECT_TRUE(builder.calls.empty());

    GocadRun run;
    EXPECT_FALSE(run.read(run.files.path("absent.ts")));
    EXPECT_TRUE(run.builder.calls.empty());

    GocadRun empty;
    EXPECT_FALSE(empty.readText("empty.ts", ""));
    EXPECT_EQ(empty.builder.calls, (Names {"finishObj"}));
}

TEST(ImpGocadReaderTest, EveryReadMakesItsOwnFileGroup)
{
    TempFiles files;
    const std::string path = files.write("twice.ts", vset("name:P\n", "VRTX 1 0 0 0\n"));
    impGocadReader reader;
    reader.attachFile(path);
    Builder first;
    ASSERT_TRUE(reader.readWithCancel(&first, nullptr));
    Builder second;
    ASSERT_TRUE(reader.readWithCancel(&second, nullptr));
    EXPECT_EQ(second.namesOf("group"), Names {"twice"});
    EXPECT_EQ(second.namesOf("cloud"), Names {"P"});
}

TEST(ImpGocadReaderTest, CancellingInsideAnObjectEndsTheRead)
{
    std::string content;
    for (int i = 1; i <= 300; ++i)
        content += "VRTX " + std::to_string(i) + " 0 0 0\n";
    const std::string text = vset("name:Long\n", content) + vset("name:Later\n", "VRTX 1 0 0 0\n");

    GocadRun whole;
    HookRecorder recorder;
    CancelHook hook = recorder.hook();
    ASSERT_TRUE(whole.readText("long.ts", text, &hook));
    // Three polls in the object's loop (lines 100, 200, 300).
    EXPECT_EQ(recorder.cancelQuestions, 3);
    EXPECT_EQ(recorder.progress.size(), 3u);

    GocadRun run;
    HookRecorder stopper;
    stopper.cancelAt = 2;
    CancelHook stopHook = stopper.hook();
    EXPECT_FALSE(run.readText("long.ts", text, &stopHook));
    EXPECT_EQ(run.builder.ofKind("cloud")[0].vertices.size(), 199u);
    EXPECT_EQ(run.builder.namesOf("cloud"), Names {"Long"});
    EXPECT_NE(run.builder.calls.back(), "finishObj");
}

TEST(ImpGocadReaderTest, CloneIsAFreshReader)
{
    impGocadReader reader;
    reader.attachFile(gocadFixture("model.ts"));
    std::unique_ptr<impReader> copy(reader.clone());
    auto* clone = dynamic_cast<impGocadReader*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->fileName(), "");
    EXPECT_STREQ(clone->className(), "impGocadReader");
}

TEST(ImpGocadReaderTest, HeaderLinesSplitIntoPieces)
{
    std::vector<std::string> pieces(4);
    ASSERT_TRUE(impGocadReader::parseHeaderLine("*path*color:red", pieces));
    EXPECT_EQ(pieces, (Names {"path", "color", "red", ""}));

    std::vector<std::string> two(2);
    ASSERT_TRUE(impGocadReader::parseHeaderLine("*markers*TopA*visible:true", two));
    EXPECT_EQ(two, (Names {"markers", "TopA"}));

    std::vector<std::string> none;
    EXPECT_FALSE(impGocadReader::parseHeaderLine("*path*color:red", none));
    std::vector<std::string> plain(4);
    EXPECT_FALSE(impGocadReader::parseHeaderLine("name:x", plain));
}

TEST(ImpGocadReaderTest, AzimuthIsClockwiseFromNorth)
{
    struct Case
    {
        double dx, dy, azimuth;
    };
    for (const Case& c : {Case {0, 1, 0}, Case {0, -1, 180}, Case {0, 0, 180}, Case {1, 0, 90},
             Case {-1, 0, 270}, Case {1, 1, 45}, Case {1, -1, 135}, Case {-1, -1, 225}, Case {-1, 1, 315}})
        EXPECT_NEAR(impGocadReader::azimuthDegrees(c.dx, c.dy), c.azimuth, 1e-9) << c.dx << " " << c.dy;
}

} // namespace
