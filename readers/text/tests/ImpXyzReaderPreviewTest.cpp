#include "readers/text/impXyzReader.h"
#include "readers/tests/XyzTestSupport.h"

#include <QTextStream>

#include <gtest/gtest.h>

namespace {

using Rows = std::vector<std::vector<std::string>>;

impLineOptions separators(const std::string& delimiters, bool merge)
{
    impLineOptions options;
    options.delimiters = delimiters;
    options.multiple_delimiters = merge;
    return options;
}

int preview(const QString& text, impLineOptions options, Rows& rows, int lines = 10)
{
    QString copy = text;
    QTextStream stream(&copy);
    impXyzReader reader;
    return reader.previewDelimited(stream, impOptions(), options, rows, lines);
}

TEST(ImpXyzReaderPreview, EndOfStreamGivesALastEmptyRow)
{
    Rows rows;
    EXPECT_EQ(preview("1\t2\t3\n4\t5\t6\n7\t8\t9\n", separators("\t", false), rows), 3);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3], std::vector<std::string> {""});

    rows.clear();
    EXPECT_EQ(preview("1\t2\n3\t4\n5\t6\n", separators("\t", false), rows, 2), 2);
    EXPECT_EQ(rows.size(), 2u) << "the row limit ends the preview";
}

TEST(ImpXyzReaderPreview, CommentsAndEmptyLinesAreWholeRows)
{
    Rows rows;
    EXPECT_EQ(preview("# x y z\n\n", separators("\t ", true), rows), 1);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0], std::vector<std::string> {"# x y z"});
    EXPECT_EQ(rows[1], std::vector<std::string> {""});

    rows.clear();
    EXPECT_EQ(preview("\n\n", separators("\t", false), rows), 0);
}

TEST(ImpXyzReaderPreview, LinesToSkipAreDropped)
{
    impLineOptions options = separators(",", false);
    options.lines_to_skip = 2;
    Rows rows;
    EXPECT_EQ(preview("header\nunits\n1,2\n", options, rows), 2);
    EXPECT_EQ(rows[0], (std::vector<std::string> {"1", "2"}));
}

TEST(ImpXyzReaderPreview, FieldsAreCutByTheLineOptions)
{
    const struct
    {
        const char* line;
        std::string delimiters;
        bool merge;
        std::vector<std::string> fields;
    } cases[] = {
        {"a,,b", ",", false, {"a", "", "b"}},
        {",a,b", ",", false, {"", "a", "b"}},
        {"a,b,", ",", false, {"a", "b"}},
        {"a, b", ",", false, {"a", "b"}},
        {"a,,b", ",", true, {"a", "b"}},
        {"  1   2  3", " ", true, {"1", "2", "3"}},
        {"1 \"two words\" 3", " \t", true, {"1", "two words", "3"}},
        {"1;\"a b\";3", ";", false, {"1", "\"a b\"", "3"}},
        {"1|2\t3", "\t|x", false, {"1|2", "3"}},
        {"1,2;3 4", ",;", false, {"1", "2", "3 4"}},
        {"  1\t2", "\t", false, {"1", "2"}},
        // Spaces that do not separate are padding, also when runs merge.
        {"1, 2,  3", ",", true, {"1", "2", "3"}},
        {"a\t\tb", "\t", false, {"a", "", "b"}},
        {"\"a b\" c", " ", false, {"a b", "c"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(impXyzReader::splitLine(c.line, separators(c.delimiters, c.merge)), c.fields) << c.line;
    }
}

TEST(ImpXyzReaderPreview, OverlongFieldsAreShownEmpty)
{
    Rows rows;
    const QString line = "1," + QString(6000, 'x') + ",3\n";
    EXPECT_EQ(preview(line, separators(",", false), rows), 3);
    EXPECT_EQ(rows[0], (std::vector<std::string> {"1", "", "3"}));
}

using namespace readertest;

const std::initializer_list<ColumnSpec> xyzColumns
    = {{"X", "double", 1}, {"Y", "double", 2}, {"Z", "double", 3}};

TEST(ImpXyzReaderPreview, AttachedFileIsPreviewedWithTheReadersOptions)
{
    XyzRun run;
    run.lines = columnsOf(",", false, xyzColumns);
    run.attach("1,2,3\n4,5,6\n7,8,9\n");
    Rows rows;
    EXPECT_EQ(run.reader.preview(rows, 10), 3);
    ASSERT_EQ(rows.size(), 4u) << "three lines and the end of the stream";
    EXPECT_EQ(rows[3], std::vector<std::string> {""});

    impXyzReader none;
    EXPECT_EQ(none.preview(rows, 10), -1);
    none.attachFile(run.files.path("missing.xyz"));
    EXPECT_EQ(none.preview(rows, 10), -1);
}

TEST(ImpXyzReaderPreview, CountingKnowsNoNullValues)
{
    XyzRun run;
    run.options.mode = 1;
    run.lines = columnsOf(" ", true, xyzColumns);
    run.lines.lines_to_skip = 1;
    run.attach("X Y Z\n1 1 1\n2 2 -999\n# note\n\n3 3 3\n4 4 4\n");
    EXPECT_FALSE(run.reader.readNumberOfXYZPoints(nullptr)) << "the count is the result";
    EXPECT_EQ(run.reader.pointCount(), 4);
    EXPECT_EQ(run.reader.baseName(), "points");

    // A file that cannot be opened leaves the count as it was.
    run.reader.attachFile(run.files.path("missing.xyz"));
    run.reader.readNumberOfXYZPoints(nullptr);
    EXPECT_EQ(run.reader.pointCount(), 4);
}

TEST(ImpXyzReaderPreview, CountingFollowsZOnlyReadsWellTopsAndIntervals)
{
    const struct
    {
        const char* what;
        std::initializer_list<ColumnSpec> columns;
        int mode;
        bool constantZ;
        bool topLine;
        const char* text;
        int count;
    } cases[] = {
        {"z alone counts", {{"Name", "string", 1}, {"Z", "double", 2}}, 1, false, false, "a 1\nb 2\n", 2},
        {"constant z counts no z alone", {{"Name", "string", 1}, {"Z", "double", 2}}, 1, true, false,
            "a 1\nb 2\n", 0},
        {"a position line counts once", {{"MD", "double", 1}, {"TVD", "double", 2}}, 4, false, true,
            "1000 2000 5 W1\n10 20\n30 40\n", 3},
        {"a base depth counts again",
            {{"MD", "double", 1}, {"MD (Top)", "double", 2}, {"MD (Base)", "double", 3}}, 4, false, false,
            "10 10 20\n20 20 -999\n", 3},
        {"text in a number column", {{"X", "double", 1}, {"Y", "double", 2}}, 1, false, false,
            "1 2\nx y\n3 4\n", 2},
    };
    for (const auto& c : cases) {
        impOptions options;
        options.mode = c.mode;
        options.useConstantZ = c.constantZ;
        options.nullValue = "-999";
        impLineOptions lines = columnsOf(" ", true, c.columns);
        lines.first_vertex_is_well_top = c.topLine;
        QString text = QString::fromStdString(c.text);
        QTextStream stream(&text);
        impXyzReader reader;
        int count = -1;
        EXPECT_FALSE(reader.readNumberOfXYZPoints(stream, options, lines, count, nullptr)) << c.what;
        EXPECT_EQ(count, c.count) << c.what;
    }
}

TEST(ImpXyzReaderPreview, PointListsHoldEveryCoordinateLine)
{
    XyzRun run;
    run.lines = columnsOf(",", false, xyzColumns);
    run.attach("1,2,3\n4,5,-999\n\n6,,7\nnone\n");
    std::vector<gdfVertex> points {gdfVertex(9, 9, 9)};
    EXPECT_TRUE(run.reader.readXYZPoints(nullptr, points));
    ASSERT_EQ(points.size(), 4u) << "appended, null values not recognised";
    EXPECT_EQ(points[1], gdfVertex(1, 2, 3));
    EXPECT_EQ(points[2], gdfVertex(4, 5, -999));
    EXPECT_EQ(points[3], gdfVertex(6, 0, 7));

    impXyzReader none;
    EXPECT_FALSE(none.readXYZPoints(nullptr, points));

    std::string many;
    for (int i = 0; i < 250; ++i)
        many += "1,1,1\n";
    XyzRun cancelled;
    cancelled.lines = run.lines;
    cancelled.attach(many);
    HookRecorder recorder;
    recorder.cancelAt = 2;
    CancelHook hook = recorder.hook();
    std::vector<gdfVertex> some;
    EXPECT_FALSE(cancelled.reader.readXYZPoints(&hook, some));
    EXPECT_EQ(some.size(), 199u);
}

// readDefault on a text, in the given mode.
bool readDefault(const std::string& content, int mode, XyzBuilder& builder, CancelHook* hook = nullptr)
{
    impXyzReader reader;
    impOptions options;
    options.mode = mode;
    QString text = QString::fromStdString(content);
    QTextStream stream(&text);
    builder.setZNullValue("-999");
    const int group = builder.newGroup();
    return reader.readDefault(stream, options, group, &builder, hook);
}

TEST(ImpXyzReaderPreview, PlainReadingTakesXYAndAWord)
{
    XyzBuilder builder;
    EXPECT_TRUE(readDefault("1 2\n3 4 5\n\n6 7 8 extra\n# c\n9 10 -999\n11 12 13\n", 2, builder));
    const auto made = builder.made();
    // Empty lines, comments and null z values begin new lines.
    ASSERT_EQ(made.size(), 3u);
    ASSERT_EQ(made[0].vertices.size(), 2u);
    EXPECT_TRUE(sameVertex(made[0].vertices[0], 1, 2, 0)) << "a missing z is 0";
    EXPECT_TRUE(sameVertex(made[1].vertices[0], 6, 7, 8));
    ASSERT_EQ(made[2].vertices.size(), 1u);
    EXPECT_TRUE(sameVertex(made[2].vertices[0], 11, 12, 13));
    EXPECT_EQ(made[2].name, "-2") << "a reader without a file names objects from an empty base";

    // A null z breaks nothing in a cloud.
    XyzBuilder cloud;
    EXPECT_TRUE(readDefault("1 1 1\n2 2 -999\n3 3 3\n", 1, cloud));
    EXPECT_EQ(cloud.made().size(), 1u);
    EXPECT_EQ(cloud.vertices().size(), 2u);
}

TEST(ImpXyzReaderPreview, PlainReadingEndsAfterTenEmptyLines)
{
    XyzBuilder builder;
    EXPECT_FALSE(readDefault("1 1 1\n" + std::string(10, '\n') + "2 2 2\n", 1, builder));
    EXPECT_EQ(builder.vertices().size(), 1u);

    XyzBuilder nine;
    EXPECT_TRUE(readDefault("1 1 1\n" + std::string(9, '\n') + "2 2 2\n", 1, nine));
    EXPECT_EQ(nine.vertices().size(), 2u);

    // The end of the stream is the tenth empty line here.
    XyzBuilder atEnd;
    EXPECT_FALSE(readDefault("1 1 1\n" + std::string(9, '\n'), 1, atEnd));

    std::string many;
    for (int i = 0; i < 150; ++i)
        many += "1 1 1\n";
    XyzBuilder cancelled;
    HookRecorder recorder;
    recorder.cancelAt = 1;
    CancelHook hook = recorder.hook();
    EXPECT_FALSE(readDefault(many, 1, cancelled, &hook));
    EXPECT_EQ(cancelled.vertices().size(), 99u);
}

} // namespace
