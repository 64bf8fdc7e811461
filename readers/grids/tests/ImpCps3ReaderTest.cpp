#include "readers/grids/impCps3Reader.h"

#include "readers/tests/DialogAnswer.h"
#include "readers/tests/GridReaderTestSupport.h"

#include <QAbstractButton>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using readertest::GridTestBuilder;
using readertest::HookRecorder;
using readertest::TempFiles;

namespace {

impOptions gridOptions()
{
    impOptions options;
    options.mode = 0;
    return options;
}

struct Read
{
    GridTestBuilder builder;
    bool result = false;
};

std::unique_ptr<Read> readFile(impCps3Reader& reader, const std::string& path, CancelHook* hook = nullptr)
{
    auto read = std::make_unique<Read>();
    reader.attachFile(path);
    read->result = reader.readWithCancel(&read->builder, hook);
    return read;
}

std::unique_ptr<Read> readFile(const std::string& path, const impOptions& options = gridOptions())
{
    impCps3Reader reader;
    reader.setOptions(options);
    return readFile(reader, path);
}

const char* const fsasci = "FSASCI 0 1 COMPUTED 0 1.0E30\nFSATTR 0 0\n";
const char* const fslimi = "FSLIMI 0 20 0 10 1 6\n";
const char* const fsnrow = "FSNROW 2 3\n";
const char* const fsxinc = "FSXINC 10 10\n";

// The grid of the edge cases: 2 rows and 3 columns over x 0 to 20 and y 0
// to 10, its values 1 to 6 on one line.
std::string grid(const std::string& extra = "", const std::string& values = "1 2 3 4 5 6\n")
{
    return std::string(fsasci) + fslimi + fsnrow + fsxinc + extra + values;
}

const std::vector<std::string> gridValues = {"addGridValue 0 1 1", "addGridValue 0 0 2", "addGridValue 1 1 3",
    "addGridValue 1 0 4", "addGridValue 2 1 5", "addGridValue 2 0 6"};

TEST(Cps3Reader, AGridFillsItsNodesColumnByColumnFromTheTop)
{
    TempFiles files;
    const auto read = readFile(files.write("grid.cps", grid()));
    ASSERT_TRUE(read->result) << read->builder.getErrorString();
    const GridTestBuilder& builder = read->builder;
    EXPECT_TRUE(builder.hasCall("newGrid 0 0 10 10 3 2 -> 1"));
    EXPECT_EQ(builder.callsStartingWith("addGridValue"), gridValues);
    EXPECT_EQ(builder.namesOf("grid"), std::vector<std::string> {"grid"});
    EXPECT_EQ(builder.calls.back(), "finishObj");
    EXPECT_EQ(builder.zNullValue(), "1.0E30");
    EXPECT_TRUE(builder.callsStartingWith("rotate").empty());
    EXPECT_TRUE(builder.getErrorString().empty()) << builder.getErrorString();

    // Null nodes are those the builder calls null: the FSASCI value.
    const auto withNull = readFile(files.write("null.cps", grid("", "1 1.0E30 3\n4 5 6\n")));
    ASSERT_TRUE(withNull->result);
    EXPECT_FALSE(withNull->builder.hasCall("addGridValue 0 0 2"));
    EXPECT_EQ(withNull->builder.callsStartingWith("addGridValue").size(), 5u);

    const auto surface = readFile(files.write("surface.cps", grid()), impOptions());
    ASSERT_TRUE(surface->result);
    EXPECT_EQ(surface->builder.callsStartingWith("pushVertex"),
        (std::vector<std::string> {"pushVertex 0 10 1", "pushVertex 0 0 2", "pushVertex 10 10 3",
            "pushVertex 10 0 4", "pushVertex 20 10 5", "pushVertex 20 0 6"}));
}

TEST(Cps3Reader, CommentKeywordsMakeAHeaderAndRotateTheGrid)
{
    TempFiles files;
    const auto nrowOnly = readFile(files.write("comments.cps",
        "! NCOL: 3 NROW: 2 XMIN: 0\n! YMIN: 0 XINC: 10 YINC: 10\n! X Origin: 0 Y Origin: 0\n1 2 3 4 5 6\n"));
    ASSERT_TRUE(nrowOnly->result) << nrowOnly->builder.getErrorString();
    EXPECT_TRUE(nrowOnly->builder.hasCall("newGrid 0 0 10 10 3 2 -> 1"));
    EXPECT_EQ(nrowOnly->builder.callsStartingWith("addGridValue"), gridValues);

    const std::string rotated = files.write("rotated.cps", grid("! Rotation Angle: 30\n"));
    const auto read = readFile(rotated);
    ASSERT_TRUE(read->result);
    EXPECT_TRUE(read->builder.hasCall("rotate 30 0 0"));
    // The rotation comes after the values and the name, before the grid is
    // finished and the caller's object made current again.
    const auto& calls = read->builder.calls;
    EXPECT_EQ(*(calls.end() - 5), "rotate 30 0 0");
    EXPECT_EQ(*(calls.end() - 4), "finishObj");

    impCps3Reader reverse;
    reverse.setOptions(gridOptions());
    reverse.setReverseRotationAngle(true);
    EXPECT_TRUE(readFile(reverse, rotated)->builder.hasCall("rotate -30 0 0"));

    const auto pivot = readFile(
        files.write("pivot.cps", grid("! Rotation Angle: -12.5\n! Local: Pivot X: 5 Pivot Y: 7.5\n")));
    EXPECT_TRUE(pivot->builder.hasCall("rotate -12.5 5 7.5"));
}

TEST(Cps3Reader, ANameLineAmongTheFirstLinesMovesTheStartOfTheValues)
{
    TempFiles files;
    // "9 9" ends the header, but the "->" line after it moves the values'
    // start past itself.
    const auto read = readFile(files.write("named.cps", grid("", "9 9\n->Top\n1 2 3 4 5 6\n")));
    ASSERT_TRUE(read->result);
    EXPECT_EQ(read->builder.callsStartingWith("addGridValue"), gridValues);

    impCps3Reader reader;
    GridTestBuilder builder;
    reader.attachFile(files.write("start.cps", grid("# comment\n")));
    EXPECT_EQ(reader.readGridFile(reader.options, 0, &builder, nullptr), 7);
    reader.attachFile(files.write("arrow.cps", grid("", "9 9\n->Top\n1 2 3 4 5 6\n")));
    EXPECT_EQ(reader.readGridFile(reader.options, 0, &builder, nullptr), 8);
}

TEST(Cps3Reader, WithoutACompleteHeaderTheFileIsAFaultFile)
{
    TempFiles files;
    const auto read
        = readFile(files.write("nohead.cps", std::string(fsasci) + fslimi + fsnrow + "1 2 3 4 5 6\n"));
    ASSERT_TRUE(read->result);
    EXPECT_TRUE(read->builder.callsStartingWith("newGrid").empty());
    EXPECT_EQ(read->builder.ofKind("group").size(), 1u);
    EXPECT_NE(read->builder.getErrorString().find("the data lines hold 6 fields"), std::string::npos)
        << read->builder.getErrorString();
}

TEST(Cps3Reader, FaultLinesCloseWhenTheyReturnToTheirFirstPoint)
{
    TempFiles files;
    const auto read = readFile(files.write("faults.dat",
        "FFASCI 0 1 \"fault\" 0 1.0E30\n! comment\n->F1\n1 1\n2 2\n1 1\n->F2\n5.0 5.0\n6 6\n5 5\n"));
    ASSERT_TRUE(read->result);
    const GridTestBuilder& builder = read->builder;
    EXPECT_EQ(builder.namesOf("group"), std::vector<std::string> {"faults"});
    EXPECT_EQ(builder.namesOf("line"), (std::vector<std::string> {"F1", "F2"}));
    ASSERT_EQ(builder.ofKind("line")[0].vertices.size(), 3u);
    // F2's last point has other texts than its first: it stays open.
    EXPECT_EQ(builder.callsStartingWith("setAsClosedLine").size(), 1u);
    EXPECT_TRUE(builder.hasCall("addToFaultSet faults 2"));
    EXPECT_TRUE(builder.hasCall("addToFaultSet faults 3"));
    EXPECT_EQ(builder.calls.back(), "finishObj");
}

TEST(Cps3Reader, FaultObjectsOfOneVertexAreDropped)
{
    TempFiles files;
    const auto read = readFile(files.write("single.dat", "->A\n1 1\n\n->B\n2 2\n3 3\n"));
    ASSERT_TRUE(read->result);
    const auto& calls = read->builder.calls;
    const auto second = std::find(calls.begin(), calls.end(), "setName B true");
    ASSERT_NE(second, calls.end());
    EXPECT_EQ(std::count(calls.begin(), second, "clearObj"), 2);

    // Four numbers a line: the first line of an object gives two points.
    const auto four = readFile(files.write("four.dat", "->S\n0 0 10 0\n10 10 99 99\n0 0 1 1\n"));
    ASSERT_TRUE(four->result);
    EXPECT_EQ(four->builder.callsStartingWith("pushVertex"),
        (std::vector<std::string> {
            "pushVertex 0 0 0", "pushVertex 10 0 0", "pushVertex 10 10 0", "pushVertex 0 0 0"}));
    EXPECT_TRUE(four->builder.hasCall("setAsClosedLine"));
}

TEST(Cps3Reader, ThreeNumbersALineAskOnceWhetherToLoadLines)
{
    TempFiles files;
    const std::string path = files.write("xyz.dat", "->M\n0 0 1\n10 0 2\n10 10 3\n");
    impCps3Reader reader;
    DialogAnswer<QMessageBox> answer([](QMessageBox* box) {
        EXPECT_EQ(box->text(), "Files containing Xyz data can be either lines or meshes.\nLoad as lines?");
        box->button(QMessageBox::No)->click();
    });
    const auto first = readFile(reader, path);
    ASSERT_TRUE(answer.seen());
    ASSERT_TRUE(first->result);
    EXPECT_TRUE(reader.xyzQuestionAsked);
    EXPECT_FALSE(reader.loadXyzAsLines);
    ASSERT_EQ(first->builder.ofKind("surface").size(), 1u);
    EXPECT_EQ(first->builder.ofKind("surface")[0].vertices.size(), 3u);

    // Not asked again: a modal box now would never be answered.
    const auto second = readFile(reader, path);
    ASSERT_TRUE(second->result);
    EXPECT_EQ(second->builder.ofKind("surface").size(), 1u);
    EXPECT_TRUE(second->builder.ofKind("line").empty());
}

TEST(Cps3Reader, TheLinesOrMeshesQuestionComesBeforeAnythingIsRead)
{
    TempFiles files;
    // Comments, a name and an empty line before the first data line.
    const std::string path = files.write("late.dat", "! faults\n->M\n\n0 0 1\n10 0 2\n10 10 3\n");
    impCps3Reader reader;
    Read read;
    std::vector<std::string> callsWhenAsked;
    DialogAnswer<QMessageBox> answer([&](QMessageBox* box) {
        callsWhenAsked = read.builder.callsStartingWith("new");
        box->button(QMessageBox::Yes)->click();
    });
    reader.attachFile(path);
    read.result = reader.readWithCancel(&read.builder, nullptr);
    ASSERT_TRUE(answer.seen());
    EXPECT_TRUE(read.result);
    // No object was started when the box was up; the answer then holds for
    // the whole file.
    EXPECT_TRUE(callsWhenAsked.empty()) << callsWhenAsked.front();
    ASSERT_EQ(read.builder.ofKind("line").size(), 1u);
    EXPECT_EQ(read.builder.ofKind("line")[0].vertices.size(), 3u);
}

TEST(Cps3Reader, WellFilesGiveOneWellPerName)
{
    TempFiles files;
    const std::string path
        = files.write("wells.dat", "FDATNM\n->W1\n1 1 -10\n1 1 -20\n\n->W2\n3 3 -5\nx y z\n");
    impCps3Reader reader;
    const auto read = readFile(reader, path);
    ASSERT_TRUE(read->result);
    EXPECT_EQ(read->builder.namesOf("well"), (std::vector<std::string> {"W1", "W2"}));
    EXPECT_EQ(read->builder.ofKind("well")[0].vertices.size(), 2u);
    EXPECT_EQ(read->builder.ofKind("well")[1].vertices.size(), 1u);
    EXPECT_NE(read->builder.getErrorString().find("line 8: 1 line(s) hold no x, y and z numbers"),
        std::string::npos)
        << read->builder.getErrorString();

    // Once a well file was met, files without a header are read as wells.
    const auto plain = readFile(reader, files.write("plain.dat", "->W3\n1 2 3\n"));
    EXPECT_EQ(plain->builder.namesOf("well"), std::vector<std::string> {"W3"});
    EXPECT_TRUE(reader.isWellFile);

    // Generic grid mode clears the mark and reads every file as a grid.
    reader.setOptions(gridOptions());
    reader.setGenericGridMode(2, 3, 0, 0, 10, 10);
    EXPECT_FALSE(reader.isWellFile);
    const auto generic = readFile(reader, files.write("values.dat", "1 2 3 4 5 6\n"));
    ASSERT_TRUE(generic->result);
    EXPECT_TRUE(generic->builder.hasCall("newGrid 0 0 10 10 3 2 -> 1"));
    EXPECT_EQ(generic->builder.callsStartingWith("addGridValue"), gridValues);
}

TEST(Cps3Reader, BadInputIsReported)
{
    TempFiles files;
    const auto oneRow = readFile(
        files.write("row.cps", std::string(fsasci) + fslimi + "FSNROW 1 3\n" + fsxinc + "1 2 3\n"));
    EXPECT_FALSE(oneRow->result);
    EXPECT_NE(oneRow->builder.getErrorString().find("at least two"), std::string::npos);

    const auto words = readFile(files.write("words.cps", grid("", "1 2 x 4 5\n")));
    ASSERT_TRUE(words->result);
    EXPECT_EQ(words->builder.callsStartingWith("addGridValue").size(), 4u);
    EXPECT_NE(words->builder.getErrorString().find("not a number"), std::string::npos);
    EXPECT_NE(words->builder.getErrorString().find("after 5 of 6 grid values"), std::string::npos);

    const auto gap = readFile(files.write("gap.dat", "->A\n1 1\n" + std::string(10, '\n') + "2 2\n"));
    EXPECT_FALSE(gap->result);
    EXPECT_NE(gap->builder.getErrorString().find("ten empty lines"), std::string::npos);

    const auto junk = readFile(files.write("junk.dat", "->A\n1 1\nx 2\n3 3\n"));
    ASSERT_TRUE(junk->result);
    EXPECT_EQ(junk->builder.ofKind("line")[0].vertices.size(), 2u);
    EXPECT_NE(
        junk->builder.getErrorString().find("line 3: 1 line(s) hold no x and y numbers"), std::string::npos);

    impCps3Reader reader;
    reader.setOptions(gridOptions());
    auto refused = std::make_unique<Read>();
    refused->builder.refuseGrids = true;
    reader.attachFile(files.write("g.cps", grid()));
    EXPECT_FALSE(reader.readWithCancel(&refused->builder, nullptr));
    EXPECT_NE(refused->builder.getErrorString().find("Unable to allocate enough memory to create grid"),
        std::string::npos);

    EXPECT_FALSE(readFile("/no/such/file.cps")->result);
}

TEST(Cps3Reader, SamplingCancellationAndClone)
{
    TempFiles files;
    impOptions sampled = gridOptions();
    sampled.sampling = true;
    sampled.sampleRatio = 0.25;
    std::string values;
    for (int i = 0; i < 40; ++i)
        values += "1 2 3 4 5\n";
    const auto thin
        = readFile(files.write("big.cps",
                       std::string(fsasci) + "FSLIMI 0 190 0 90 0 0\nFSNROW 10 20\nFSXINC 10 10\n" + values),
            sampled);
    ASSERT_TRUE(thin->result);
    EXPECT_TRUE(thin->builder.hasCall("newSampledGrid 0 0 21.1111111111 22.5 10 5 -> 1"));
    EXPECT_EQ(thin->builder.positionValues.size(), 200u);

    // The header pass asks the hook too: a cancel there stops the read.
    std::string lines;
    for (int i = 0; i < 120; ++i)
        lines += "! note\n";
    HookRecorder recorder;
    recorder.cancelAt = 1;
    CancelHook hook = recorder.hook();
    impCps3Reader reader;
    const auto cancelled = readFile(reader, files.write("long.cps", lines + grid()), &hook);
    EXPECT_FALSE(cancelled->result);
    EXPECT_EQ(cancelled->builder.calls, std::vector<std::string> {"setName long true"});

    // The owner is asked after every column of a surface.
    impCps3Reader owner;
    std::vector<int> asked;
    owner.setImportProgress([&](int percent) {
        asked.push_back(percent);
        return asked.size() == 2;
    });
    const auto stopped = readFile(owner, files.write("owner.cps", grid()));
    EXPECT_FALSE(stopped->result);
    EXPECT_EQ(asked, (std::vector<int> {0, 33}));
    EXPECT_EQ(stopped->builder.ofKind("surface")[0].vertices.size(), 4u);

    reader.name = "kept";
    std::unique_ptr<impReader> copy(reader.clone());
    EXPECT_STREQ(copy->className(), "impCps3Reader");
    EXPECT_TRUE(dynamic_cast<impCps3Reader&>(*copy).name.empty());
    EXPECT_TRUE(dynamic_cast<impCps3Reader&>(*copy).loadXyzAsLines);
}

} // namespace
