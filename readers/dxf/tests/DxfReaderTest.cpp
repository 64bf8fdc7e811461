#include "readers/dxf/impDxfReader.h"

#include "readers/CancelHook.h"
#include "readers/tests/DxfTestSupport.h"
#include "readers/tests/ReaderTestSupport.h"
#include "tests/support/TestData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using dxftest::DxfRead;
using dxftest::DxfTestBuilder;
using dxftest::DxfText;

namespace {

std::string fixture(const char* name)
{
    return quarex_test::dataPath(QString::fromLatin1(name)).toStdString();
}

const int green = 0x00FF00;

TEST(DxfReader, RefusesWithoutBuilderOrFile)
{
    impDxfReader reader;
    DxfTestBuilder builder;
    EXPECT_FALSE(reader.readWithCancel(&builder, nullptr));
    reader.attachFile(fixture("dxf/drawing-r12.dxf"));
    EXPECT_FALSE(reader.readWithCancel(nullptr, nullptr));
    EXPECT_TRUE(builder.calls.empty());
    EXPECT_TRUE(reader.queryFileType("anything.txt"));
    EXPECT_STREQ(reader.className(), "impDxfReader");
}

TEST(DxfReader, CloneIsAFreshReader)
{
    dxftest::WorkingFolder folder;
    impDxfReader reader;
    reader.setUseLayers(true);
    reader.setUseFilenamesAsObjectNames(true);
    reader.attachFile(fixture("dxf/drawing-r12.dxf"));
    std::unique_ptr<impReader> made(reader.clone());
    auto* clone = dynamic_cast<impDxfReader*>(made.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->fileName().empty());

    // Without the flags of the original, objects go to the file group and
    // keep their own names.
    DxfTestBuilder builder;
    clone->attachFile(fixture("dxf/drawing-r12.dxf"));
    ASSERT_TRUE(clone->read(&builder));
    const auto lines = builder.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name, "042");
}

// The drawing read whole: what is built, where, and what is passed over.
TEST(DxfReader, DrawingIsReadWhole)
{
    DxfRead read;
    ASSERT_TRUE(read.runFile(fixture("dxf/drawing-r12.dxf")));
    EXPECT_EQ(read.reader.version(), "R12");
    EXPECT_EQ(read.builder.getErrorString(), "");
    EXPECT_TRUE(read.reader.fullySupportedVersion());

    const DxfTestBuilder& b = read.builder;
    const DxfTestBuilder::Object* file = b.group("drawing-r12");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->parent, 1);
    // Every layer has its group under the parent object.
    for (const char* layer : {"Faults", "Horizons", "Top sand"}) {
        const DxfTestBuilder::Object* group = b.group(layer);
        ASSERT_NE(group, nullptr) << layer;
        EXPECT_EQ(group->parent, 1);
    }
    EXPECT_EQ(b.group("Horizons")->colour, green);

    // The block's line and the INSERT, CIRCLE and ARC build nothing.
    const auto lines = b.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].name, "042");
    EXPECT_EQ(lines[0].parent, file->handle);
    EXPECT_EQ(lines[0].colour, 0x0000FF);
    ASSERT_EQ(lines[0].vertices.size(), 2u);
    EXPECT_EQ(lines[0].vertices[1].z, -80.0);

    const auto rings = b.ofKind("closed line");
    ASSERT_EQ(rings.size(), 1u);
    EXPECT_EQ(rings[0].name, "043");
    EXPECT_EQ(rings[0].colour, green);
    EXPECT_EQ(rings[0].vertices.size(), 4u);

    const auto clouds = b.ofKind("cloud");
    ASSERT_EQ(clouds.size(), 1u);
    EXPECT_EQ(clouds[0].name, "point_set");
    ASSERT_EQ(clouds[0].vertices.size(), 2u);
    EXPECT_EQ(clouds[0].vertices[0].x, 4.0);

    const auto texts = b.ofKind("text");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Top Reservoir");
    EXPECT_EQ(texts[0].parent, 1);

    const auto surfaces = b.ofKind("surface");
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_EQ(surfaces[0].name, "Faults");
    EXPECT_EQ(surfaces[0].colour, 0x00FFFF);
    EXPECT_EQ(surfaces[0].vertices.size(), 4u);
    EXPECT_EQ(surfaces[0].triangles, (std::vector<std::vector<int>> {{0, 1, 2}, {0, 2, 3}}));

    // Every object was finished, and the read ended on the parent object.
    for (const auto& object : b.built())
        EXPECT_TRUE(object.finished) << object.kind;
    EXPECT_EQ(b.calls.back(), "finishObj");
    EXPECT_EQ(b.calls[b.calls.size() - 2], "setCurrentObject 1");

    // Only the ARC is reported.
    EXPECT_EQ(read.report(), "ARC was not loaded\n");
    // The well attributes are declared once per read.
    ASSERT_EQ(b.declaredAttributes().size(), 9u);
    EXPECT_EQ(b.declaredAttributes()[3].name, "Colour");
    EXPECT_EQ(b.declaredAttributes()[3].kind, "Color");
}

TEST(DxfReader, LayersPutObjectsIntoTheirGroupsAndSets)
{
    DxfRead read;
    read.reader.setUseLayers(true);
    ASSERT_TRUE(read.runFile(fixture("dxf/drawing-r12.dxf")));
    const DxfTestBuilder& b = read.builder;
    const auto lines = b.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].parent, b.group("Faults")->handle);
    EXPECT_EQ(lines[0].sets, std::vector<std::string> {"layer:Faults"});
    EXPECT_EQ(b.ofKind("closed line")[0].parent, b.group("Horizons")->handle);
    EXPECT_EQ(b.ofKind("text")[0].sets, std::vector<std::string> {"layer:Horizons"});
    const auto clouds = b.ofKind("cloud");
    ASSERT_EQ(clouds.size(), 1u);
    EXPECT_EQ(clouds[0].name, "Top_sand");
}

TEST(DxfReader, OwnDialectGivesUnitsSurveyAndLayers)
{
    DxfRead read;
    testing::internal::CaptureStderr();
    const bool read_ok = read.runFile(fixture("dxf/own-dialect-feet.dxf"));
    const std::string standardError = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(read_ok);
    EXPECT_NE(standardError.find("Using file units\n"), std::string::npos);
    const DxfTestBuilder& b = read.builder;
    for (const char* call : {"setXUnits 2", "setYUnits 2", "setZUnits 2", "setZPolicy 64",
             "addCoordinatePoint 1000 2000 500000 6e+06", "addCoordinatePoint 1000 2100 500000 6.0025e+06",
             "addCoordinatePoint 1100 2000 502500 6e+06", "setSurveyCoordinateSystem"})
        EXPECT_TRUE(b.called(call)) << call;
    EXPECT_EQ(read.reader.impReader::units().getXUnits(), 2);
    EXPECT_EQ(read.reader.GetSectionType1(), "");
    // "DepthSection Model" switches layers on.
    const auto lines = b.ofKind("line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].parent, b.group("Top")->handle);
    EXPECT_EQ(lines[0].sets, std::vector<std::string> {"layer:Top"});
}

TEST(DxfReader, FileUnitsAreIgnoredWhenTheCallerChoseUnits)
{
    DxfRead read;
    read.builder.setZPolicy(128);
    read.builder.calls.clear();
    testing::internal::CaptureStderr();
    const bool read_ok = read.runFile(fixture("dxf/own-dialect-feet.dxf"));
    const std::string standardError = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(read_ok);
    EXPECT_NE(standardError.find("Ignoring file units\n"), std::string::npos);
    EXPECT_FALSE(read.builder.called("setXUnits 2"));
    EXPECT_EQ(read.reader.impReader::units().getZDirection(), 128);
}

TEST(DxfReader, DialectCommentsAreScannedWithinTheirLimits)
{
    const std::string depthModel = "SectionType= DepthSection Model";
    const std::string metres = "Units= METRES METRES";
    struct Case
    {
        const char* what;
        std::vector<std::string> comments;
        // Passed-over pairs in front of the comments, two lines each.
        int fillerPairs;
        bool usesLayers;
        bool surveyed;
    } cases[] = {
        {"map section", {"SectionType= MapSection Model", metres}, 0, false, false},
        {"depth section", {depthModel, metres}, 0, true, false},
        {"three survey points",
            {metres, "Survey_One 1 2 3 4", "Survey_Two 5 6 7 8", "Survey_Three 9 10 11 12"}, 0, false, true},
        {"two survey points", {metres, "Survey_One 1 2 3 4", "Survey_Two 5 6 7 8"}, 0, false, false},
        {"scan ended by 0", {"0 end", depthModel, metres}, 0, false, false},
        {"no units", {depthModel, "Survey_One 1 2 3 4", "Survey_Two 5 6 7 8", "Survey_Three 9 10 11 12"}, 0,
            false, false},
        {"within line 100", {depthModel, metres}, 48, true, false},
        {"beyond line 100", {depthModel, metres}, 50, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text;
        for (int i = 0; i < c.fillerPairs; ++i)
            text += " 66\n1\n";
        for (const std::string& comment : c.comments)
            text += "999\n" + comment + "\n";
        text += DxfText().section("ENTITIES").entity("LINE").code(8, "L").endSection().eof().text();
        DxfRead read;
        EXPECT_TRUE(read.run(text));
        const auto lines = read.builder.ofKind("line");
        ASSERT_EQ(lines.size(), 1u);
        // With layers on, the line joins the layer set of its layer.
        EXPECT_EQ(lines[0].sets.size(), c.usesLayers ? 1u : 0u);
        EXPECT_EQ(read.builder.called("setSurveyCoordinateSystem"), c.surveyed);
        if (c.surveyed) {
            EXPECT_TRUE(read.builder.called("addCoordinatePoint 9 10 11 12"));
        }
    }
}

TEST(DxfReader, LayerEntriesAreMadeOncePerReader)
{
    const std::string text = DxfText().layers({{"A", 1}, {"B", 3}, {"A", 5}}).text()
        + DxfText().section("ENTITIES").endSection().eof().text();
    DxfRead read;
    ASSERT_TRUE(read.run(text));
    int groups = 0;
    for (const auto& object : read.builder.objects)
        groups += object.kind == "group" ? 1 : 0;
    // model, file group, A, B.
    EXPECT_EQ(groups, 4);
    EXPECT_EQ(read.builder.group("A")->colour, 0x0000FF);
    ASSERT_EQ(read.reader.layers().size(), 2u);

    // A second file read by the same reader finds its layers already there.
    ASSERT_TRUE(read.run(text, "second.dxf"));
    groups = 0;
    for (const auto& object : read.builder.objects)
        groups += object.kind == "group" ? 1 : 0;
    EXPECT_EQ(groups, 5);
    EXPECT_NE(read.builder.group("second"), nullptr);
}

TEST(DxfReader, PassedOverEntitiesAndTheirReports)
{
    DxfRead read;
    ASSERT_TRUE(read.entities(DxfText()
                                  .entity("CIRCLE")
                                  .point3(10, 0, 0, 0)
                                  .entity("INSERT")
                                  .code(2, "B")
                                  .entity("SPLINE")
                                  .code(70, 8)
                                  .entity("LWPOLYLINE")
                                  .code(90, 2)
                                  .point3(10, 1, 2, 0)
                                  .entity("ARC")
                                  .code(40, 1.0)
                                  .entity("MTEXT")
                                  .code(1, "note")
                                  .entity("3DSOLID")
                                  .code(1, "acis")
                                  .entity("UNKNOWNTHING")
                                  .code(8, "A")
                                  .entity("LINE")
                                  .point3(11, 1, 1, 1)));
    EXPECT_EQ(read.report(), "ARC was not loaded\nMTEXT was not loaded\nLayer 0 not found\n");
    EXPECT_EQ(read.builder.built().size(), 1u);
    EXPECT_EQ(read.builder.ofKind("line").size(), 1u);
}

TEST(DxfReader, FilesThatDoNotEndProperly)
{
    {
        SCOPED_TRACE("no EOF record");
        DxfRead read;
        EXPECT_FALSE(
            read.run(DxfText().section("ENTITIES").entity("LINE").point3(11, 1, 1, 1).endSection().text()));
        EXPECT_EQ(read.builder.ofKind("line").size(), 1u);
        EXPECT_EQ(read.builder.getErrorString(), "\"drawing.dxf\": the file ends without its EOF record\n");
    }
    {
        SCOPED_TRACE("empty file");
        DxfRead read;
        EXPECT_FALSE(read.run(""));
        EXPECT_EQ(read.builder.getErrorString(), "\"drawing.dxf\": the file is empty\n");
        EXPECT_NE(read.builder.group("drawing"), nullptr);
        EXPECT_EQ(read.builder.declaredAttributes().size(), 9u);
    }
    {
        SCOPED_TRACE("missing file");
        DxfRead read;
        EXPECT_FALSE(read.runFile(read.folder.path("missing.dxf")));
        EXPECT_NE(read.builder.group("missing"), nullptr);
        // The caller reports a file it could not open.
        EXPECT_EQ(read.builder.getErrorString(), "");
    }
    {
        SCOPED_TRACE("a folder");
        DxfRead read;
        EXPECT_FALSE(read.runFile(read.folder.path(".")));
        EXPECT_TRUE(read.builder.built().empty());
    }
    {
        SCOPED_TRACE("ten empty lines between sections");
        DxfRead read;
        EXPECT_FALSE(read.run(DxfText()
                                  .section("ENTITIES")
                                  .entity("LINE")
                                  .endSection()
                                  .raw(std::string(9, '\n'))
                                  .section("ENTITIES")
                                  .entity("LINE")
                                  .endSection()
                                  .eof()
                                  .text()));
        EXPECT_EQ(read.builder.ofKind("line").size(), 1u);
        EXPECT_EQ(read.builder.getErrorString(),
            "\"drawing.dxf\": ten empty lines in a row; reading stopped there\n");
    }
    {
        SCOPED_TRACE("over-long line");
        DxfRead read;
        EXPECT_FALSE(read.run(DxfText()
                                  .section("ENTITIES")
                                  .entity("LINE")
                                  .code(8, std::string(400, 'L'))
                                  .entity("LINE")
                                  .endSection()
                                  .eof()
                                  .text()));
        EXPECT_EQ(read.builder.getErrorString(),
            "\"drawing.dxf\", line 8: the line is longer than 259 characters; reading stopped there\n");
    }
    {
        SCOPED_TRACE("value that is not a number");
        DxfRead read;
        EXPECT_FALSE(read.run(DxfText()
                                  .section("ENTITIES")
                                  .entity("LINE")
                                  .code(10, "east")
                                  .entity("LINE")
                                  .endSection()
                                  .eof()
                                  .text()));
        EXPECT_EQ(read.builder.getErrorString(),
            "\"drawing.dxf\", line 8: a group value is not a number; reading stopped there\n");
    }
}

TEST(DxfReader, CancelStopsTheReadAndProgressGrows)
{
    DxfText body;
    for (int i = 0; i < 250; ++i)
        body.entity("LINE").point3(10, i, 0, 0).point3(11, i, 1, 0);
    const std::string text
        = DxfText().section("ENTITIES").text() + body.text() + DxfText().endSection().eof().text();
    {
        DxfRead read;
        readertest::HookRecorder recorder;
        CancelHook hook = recorder.hook();
        ASSERT_TRUE(read.run(text, "lines.dxf", &hook));
        // The entity loop passes 252 times: two checks.
        ASSERT_EQ(recorder.progress.size(), 2u);
        EXPECT_GT(recorder.progress[0], 30.0);
        EXPECT_GT(recorder.progress[1], recorder.progress[0]);
        EXPECT_LT(recorder.progress[1], 100.0);
        EXPECT_EQ(read.builder.ofKind("line").size(), 250u);
    }
    {
        DxfRead read;
        readertest::HookRecorder recorder;
        recorder.cancelAt = 1;
        CancelHook hook = recorder.hook();
        EXPECT_FALSE(read.run(text, "lines.dxf", &hook));
        EXPECT_EQ(recorder.cancelQuestions, 1);
        EXPECT_EQ(read.builder.getErrorString(), "");
        // The loop's 100th pass comes before the 99th line: the first pass
        // read the code line in front of the first entity.
        EXPECT_EQ(read.builder.ofKind("line").size(), 98u);
        EXPECT_EQ(read.builder.calls.back(), "finishObj");
    }
}

} // namespace
