#include "readers/impXyzReader.h"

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

} // namespace
