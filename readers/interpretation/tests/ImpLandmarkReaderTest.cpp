#include "readers/interpretation/impLandmarkReader.h"

#include "readers/tests/LandmarkTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace readertest;

namespace {

using Builder = ShapeRecordingBuilder;

std::vector<std::string> lineNames(const Builder& builder)
{
    return builder.namesOf("line");
}

TEST(ImpLandmarkReaderTest, FaultSticksBecomeNamedLinesInOneGroupPerFault)
{
    LandmarkRun run;
    ASSERT_TRUE(run.read(fixture("landmark/faults-r2003.dat"), landmarkOptions(1, 2)));

    EXPECT_EQ(run.builder.namesOf("group"), (std::vector<std::string> {"F1", "F2"}));
    // F1 met again after F2 goes on in its own group, numbered from 1 again.
    EXPECT_EQ(lineNames(run.builder), (std::vector<std::string> {"F1-1", "F1-2", "F2-1", "F1-1"}));

    const auto lines = run.builder.ofKind("line");
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_EQ(lines[0].vertices.size(), 3u);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].x, 100.0);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].y, 200.0);
    EXPECT_DOUBLE_EQ(lines[0].vertices[0].z, -1000.0);
    // The null z value is read as 0.
    EXPECT_DOUBLE_EQ(lines[0].vertices[2].z, 0.0);
    EXPECT_EQ(lines[1].vertices.size(), 2u);
    EXPECT_EQ(lines[2].vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(lines[3].vertices[1].z, -1300.0);

    // Every stick joins the fault set of its fault; the later F1 stick is
    // started from the first F1 group.
    const int f1 = run.builder.named("group", "F1")->handle;
    EXPECT_EQ(
        run.builder.setsOf(impGeoBuilder::FaultSet, lines[3].handle), (std::vector<std::string> {"F1"}));
    EXPECT_EQ(
        run.builder.setsOf(impGeoBuilder::FaultSet, lines[2].handle), (std::vector<std::string> {"F2"}));
    EXPECT_EQ(run.builder.countCalls("setCurrentObject " + std::to_string(f1)), 4);
    EXPECT_EQ(run.builder.getErrorString(), "");
}

TEST(ImpLandmarkReaderTest, FaultsAsPointsCollectEveryStickOfAFault)
{
    LandmarkRun run;
    ASSERT_TRUE(run.read(fixture("landmark/faults-r2003.dat"), landmarkOptions(1, 1)));
    EXPECT_TRUE(run.builder.ofKind("line").empty());
    EXPECT_EQ(run.builder.namesOf("cloud"), (std::vector<std::string> {"F1", "F2"}));
    EXPECT_EQ(run.builder.named("cloud", "F1")->vertices.size(), 7u);
    EXPECT_EQ(run.builder.named("cloud", "F2")->vertices.size(), 2u);
    // The point before the first stick is not read.
    for (const auto& vertex : run.builder.named("cloud", "F1")->vertices)
        EXPECT_NE(vertex.x, 0.0);
}

TEST(ImpLandmarkReaderTest, R5000FaultLayoutReadsTheMovedColumns)
{
    // x 1-12, y 13-24, z 25-36, fault type 40-41, point type 52-53, name 54-93.
    const std::string first
        = record({{1, fixed(1, 12)}, {13, fixed(2, 12)}, {25, fixed(-3, 12)}, {52, " 1"}, {54, "Bounding"}});
    const std::string second
        = record({{1, fixed(4, 12)}, {13, fixed(5, 12)}, {25, fixed(-6, 12)}, {52, " 2"}, {54, "Bounding"}});
    LandmarkRun run;
    ASSERT_TRUE(run.readText("r5000.flt", joined({first, second}), landmarkOptions(12, 2)));
    ASSERT_EQ(lineNames(run.builder), (std::vector<std::string> {"Bounding-1"}));
    const auto line = run.builder.ofKind("line")[0];
    ASSERT_EQ(line.vertices.size(), 2u);
    EXPECT_DOUBLE_EQ(line.vertices[1].x, 4.0);
    EXPECT_DOUBLE_EQ(line.vertices[1].z, -6.0);
}

TEST(ImpLandmarkReaderTest, FaultFileWithoutNameColumnMakesOneFault)
{
    LandmarkRun run;
    const std::string format = run.files.write("faults.fmt", "X 1 12\nY 13 24\nZ 25 36\nPTYPE 42 43\n");
    impOptions options = landmarkOptions(1, 2);
    options.formatFileName = format;
    ASSERT_TRUE(run.read(fixture("landmark/faults-r2003.dat"), options));
    EXPECT_EQ(run.builder.namesOf("group"), (std::vector<std::string> {"LandmarkFault"}));
    // Four sticks of type 1 in the file, whatever fault their names said.
    EXPECT_EQ(lineNames(run.builder),
        (std::vector<std::string> {
            "LandmarkFault-1", "LandmarkFault-2", "LandmarkFault-3", "LandmarkFault-4"}));
}

TEST(ImpLandmarkReaderTest, DefaultIsSpelledInAnyCase)
{
    for (const char* name : {"DeFaUlT", "", "default"}) {
        LandmarkRun run;
        impOptions options = landmarkOptions(1, 2);
        options.formatFileName = name;
        EXPECT_TRUE(run.read(fixture("landmark/faults-r2003.dat"), options)) << name;
        EXPECT_EQ(run.builder.ofKind("line").size(), 4u) << name;
    }
}

TEST(ImpLandmarkReaderTest, UnusableLayoutsAreRefusedWithAMessage)
{
    struct Case
    {
        const char* label;
        int importType;
        std::string formatText;
        std::string message;
    };
    for (const Case& c : {Case {"no z, faults", 1, "X 1 12\nY 13 24\nPTYPE 42 43\n", "at least one z column"},
             Case {"no z, horizons", 3, "X 41 52\nY 53 64\nLINE 21 30\nTRACE 31 40\n",
                 "at least one z column"}}) {
        LandmarkRun run;
        impOptions options = landmarkOptions(c.importType, 2);
        options.formatFileName = run.files.write("layout.fmt", c.formatText);
        EXPECT_FALSE(run.read(fixture("landmark/faults-r2003.dat"), options)) << c.label;
        EXPECT_NE(run.builder.getErrorString().find(c.message), std::string::npos) << c.label;
        EXPECT_TRUE(run.builder.objects.empty()) << c.label;
    }

    LandmarkRun missing;
    impOptions options = landmarkOptions(1, 2);
    options.formatFileName = missing.files.path("no-such.fmt");
    EXPECT_FALSE(missing.read(fixture("landmark/faults-r2003.dat"), options));
    EXPECT_NE(missing.builder.getErrorString().find("no-such.fmt"), std::string::npos);

    LandmarkRun noPointType;
    options.formatFileName = noPointType.files.write("layout.fmt", "X 1 12\nY 13 24\nZ 25 36\n");
    EXPECT_FALSE(noPointType.read(fixture("landmark/faults-r2003.dat"), options));
    EXPECT_NE(noPointType.builder.getErrorString().find("point type"), std::string::npos);
}

TEST(ImpLandmarkReaderTest, UnknownKindsAndModesAreRefused)
{
    LandmarkRun kind;
    EXPECT_FALSE(kind.read(fixture("landmark/faults-r2003.dat"), landmarkOptions(4, 2)));
    EXPECT_NE(kind.builder.getErrorString().find("unknown kind"), std::string::npos);

    LandmarkRun mode;
    EXPECT_FALSE(mode.read(fixture("landmark/faults-r2003.dat"), landmarkOptions(1, 5)));
    EXPECT_NE(mode.builder.getErrorString().find("mode 5"), std::string::npos);
    EXPECT_TRUE(mode.builder.objects.empty());
}

TEST(ImpLandmarkReaderTest, MultipleZColumnsAreRefusedOnlyWhenDisabled)
{
    const std::string format = "LINEID 1 30\nX 41 52\nY 53 64\nZ1 65 76\nZ2 77 88\n";
    const std::string data = joined({point2D("L", 1, 10, 20, "100.0") + "     200.000"});

    LandmarkRun refused;
    impOptions options = landmarkOptions(2, 2);
    options.formatFileName = refused.files.write("two-z.fmt", format);
    refused.reader.disableSupportForMultipleZColumns();
    EXPECT_FALSE(refused.readText("h.dat", data, options));
    EXPECT_TRUE(refused.reader.multipleZColumnsExist());
    EXPECT_NE(refused.builder.getErrorString().find("more than one z column"), std::string::npos);

    LandmarkRun accepted;
    options.formatFileName = accepted.files.write("two-z.fmt", format);
    EXPECT_TRUE(accepted.readText("h.dat", data, options));
    EXPECT_FALSE(accepted.reader.multipleZColumnsExist());
}

TEST(ImpLandmarkReaderTest, MissingFileStartsNothing)
{
    LandmarkRun run;
    EXPECT_FALSE(run.read(run.files.path("absent.dat"), landmarkOptions(1, 2)));
    EXPECT_TRUE(run.builder.objects.empty());
    EXPECT_EQ(run.builder.getErrorString(), "");

    impLandmarkReader unattached;
    Builder builder;
    EXPECT_FALSE(unattached.readWithCancel(&builder, nullptr));
    EXPECT_FALSE(unattached.readWithCancel(nullptr, nullptr));
}

TEST(ImpLandmarkReaderTest, OverlongLineStopsTheReadWithAMessage)
{
    const std::string longLine = faultPoint(3, 4, "-5.000", 2, "F1") + std::string(1100, ' ') + "x";
    LandmarkRun run;
    EXPECT_FALSE(run.readText("long.dat",
        joined({faultPoint(1, 2, "-3.000", 1, "F1"), longLine, faultPoint(5, 6, "-7.000", 2, "F1")}),
        landmarkOptions(1, 2)));
    EXPECT_NE(run.builder.getErrorString().find("line 2"), std::string::npos);
    EXPECT_NE(run.builder.getErrorString().find("longer than 1011"), std::string::npos);
    // What was read before stays.
    ASSERT_EQ(run.builder.ofKind("line").size(), 1u);
    EXPECT_EQ(run.builder.ofKind("line")[0].vertices.size(), 1u);
}

TEST(ImpLandmarkReaderTest, EmptyOrOneCharacterLineEndsAFaultFile)
{
    for (const char* stop : {"", "X"}) {
        LandmarkRun run;
        ASSERT_TRUE(run.readText("stop.dat",
            joined({faultPoint(1, 2, "-3.000", 1, "F1"), stop, faultPoint(5, 6, "-7.000", 2, "F1")}),
            landmarkOptions(1, 1)));
        EXPECT_EQ(run.builder.ofKind("cloud")[0].vertices.size(), 1u) << '"' << stop << '"';
    }
}

TEST(ImpLandmarkReaderTest, HookIsAskedEveryHundredLinesAndCanCancel)
{
    std::vector<std::string> lines {faultPoint(0, 0, "-1.000", 1, "F1")};
    for (int i = 1; i < 250; ++i)
        lines.push_back(faultPoint(i, i, "-1.000", 2, "F1"));

    LandmarkRun run;
    HookRecorder recorder;
    CancelHook hook = recorder.hook();
    ASSERT_TRUE(run.readText("many.dat", joined(lines), landmarkOptions(1, 1), &hook));
    EXPECT_EQ(recorder.cancelQuestions, 2);
    ASSERT_EQ(recorder.progress.size(), 2u);
    EXPECT_GT(recorder.progress[1], recorder.progress[0]);
    EXPECT_LE(recorder.progress[1], 100.0);

    LandmarkRun cancelled;
    HookRecorder stopper;
    stopper.cancelAt = 1;
    CancelHook stopHook = stopper.hook();
    EXPECT_FALSE(cancelled.readText("many.dat", joined(lines), landmarkOptions(1, 1), &stopHook));
    // The 99 points read before the check stay in the builder.
    EXPECT_EQ(cancelled.builder.ofKind("cloud")[0].vertices.size(), 99u);
    EXPECT_EQ(cancelled.builder.calls.back(), "finishObj");
}

TEST(ImpLandmarkReaderTest, CloneIsAFreshReader)
{
    impLandmarkReader reader;
    impOptions options = landmarkOptions(3, 1);
    options.nullValue = "-999";
    reader.setOptions(options);
    reader.attachFile(fixture("landmark/faults-r2003.dat"));
    reader.disableSupportForMultipleZColumns();

    std::unique_ptr<impReader> copy(reader.clone());
    auto* clone = dynamic_cast<impLandmarkReader*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_STREQ(clone->className(), "impLandmarkReader");
    EXPECT_EQ(clone->fileName(), "");
    EXPECT_EQ(clone->options().importType, impOptions().importType);
    EXPECT_EQ(clone->options().nullValue, impOptions().nullValue);
    EXPECT_TRUE(clone->queryFileType("anything.xyz"));
}

TEST(ImpLandmarkReaderTest, ModeHelpersPickContainerOrLine)
{
    impLandmarkReader reader;
    Builder builder;
    const int container = builder.newGroup();

    impOptions options;
    options.mode = 1;
    EXPECT_EQ(reader.newLine(container, options, &builder), container);
    EXPECT_EQ(reader.setCurrentObject(container, 99, options, &builder), 1);
    options.mode = 2;
    const int line = reader.newLine(container, options, &builder);
    EXPECT_NE(line, container);
    EXPECT_EQ(builder.ofKind("line").size(), 1u);
    EXPECT_EQ(reader.setCurrentObject(container, line, options, &builder), 1);
    EXPECT_EQ(builder.getCurrentObject(), line);
    options.mode = 4;
    const std::size_t calls = builder.calls.size();
    EXPECT_EQ(reader.newLine(container, options, &builder), -1);
    EXPECT_EQ(reader.setCurrentObject(container, line, options, &builder), -1);
    EXPECT_EQ(reader.newGroup(options, &builder), -1);
    EXPECT_EQ(builder.calls.size(), calls);

    std::string name;
    options.inlines = true;
    reader.createSectionName(options, "42.7", name);
    EXPECT_EQ(name, "Inline-0042");
    options.inlines = false;
    reader.createSectionName(options, "abc", name);
    EXPECT_EQ(name, "Xline-0000");
}

} // namespace
