#include "readers/text/impLineOptions.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <tuple>

namespace {

impAttribute column(const std::string& name, const std::string& type, int order)
{
    impAttribute attribute;
    attribute.name = name;
    attribute.type = type;
    attribute.order = order;
    return attribute;
}

TEST(ImpLineOptions, DefaultRecordDelimitsByTabOnlyAndAssignsNoColumn)
{
    const impLineOptions options;
    EXPECT_TRUE(options.delimited);
    EXPECT_EQ(options.delimiters, "\t");
    EXPECT_FALSE(options.multiple_delimiters);
    EXPECT_EQ(options.lines_to_skip, 0);
    EXPECT_TRUE(options.column_tags.empty());
    EXPECT_TRUE(options.line_attributes.empty());
    EXPECT_FALSE(options.deviated_well);
    EXPECT_FALSE(options.well_type_switch);
    EXPECT_FALSE(options.well_reader_switch);
    EXPECT_FALSE(options.first_vertex_is_well_top);
    EXPECT_FALSE(options._user_defined_well_top);
    EXPECT_EQ(options.well_deviation_type, 0);
    EXPECT_EQ(options.user_well_top, gdfVertex(0.0, 0.0, 0.0));
}

TEST(ImpLineOptions, CopiesShareNothingWithTheirSource)
{
    impLineOptions source;
    source.delimiters = ",;";
    source.lines_to_skip = 4;
    source.line_attributes = {column("X", "double", 1), column("Horizon", "string", 4)};
    source.column_tags.push_back({"tag", 1, 2});
    source.user_well_top = gdfVertex(1.0, 2.0, -3.0);

    impLineOptions copy(source);
    copy.line_attributes[0].name = "Y";
    copy.line_attributes.push_back(column("Z", "double", 3));
    copy.column_tags[0].text = "changed";
    copy.user_well_top.x() = 10.0;

    ASSERT_EQ(source.line_attributes.size(), 2u);
    EXPECT_EQ(source.line_attributes[0].name, "X");
    EXPECT_EQ(source.column_tags[0].text, "tag");
    EXPECT_EQ(source.user_well_top, gdfVertex(1.0, 2.0, -3.0));

    impLineOptions assigned;
    assigned = source;
    assigned.line_attributes[1].order = 9;
    EXPECT_EQ(source.line_attributes[1].order, 4);
    EXPECT_EQ(assigned.delimiters, ",;");
    EXPECT_EQ(assigned.lines_to_skip, 4);
}

TEST(ImpLineOptions, SelfAssignmentLeavesTheRecordUnchanged)
{
    impLineOptions options;
    options.line_attributes = {column("X", "double", 1), column("Y", "double", 2)};
    options.deviated_well = true;
    impLineOptions& same = options;
    options = same;
    ASSERT_EQ(options.line_attributes.size(), 2u);
    EXPECT_EQ(options.line_attributes[1].name, "Y");
    EXPECT_TRUE(options.deviated_well);
}

// A record as (typeId, name, type, order, add-as kind), for comparing lists.
using Record = std::tuple<int, std::string, std::string, int, int>;

std::vector<Record> records(const impLineOptions& options)
{
    std::vector<Record> result;
    for (const impAttribute& a : options.line_attributes)
        result.emplace_back(a.typeId, a.name, a.type, a.order, int(a.addAs));
    return result;
}

std::vector<Record> parsed(const QString& text)
{
    impLineOptions options;
    options.line_attributes = {column("stale", "double", 9)};
    impLineOptions::setLineAttributes(text, options);
    return records(options);
}

TEST(ImpLineOptions, LineAttributeTextListsEveryRecord)
{
    impLineOptions options;
    EXPECT_EQ(impLineOptions::getLineAttributes(options), ":");

    options.setDefaultXyzFormat();
    EXPECT_EQ(
        impLineOptions::getLineAttributes(options), ":-1,X,double,1,0:-2,Y,double,2,0:-3,Z,double,3,0:");

    // Only the argument counts, not the record it is called on.
    impLineOptions other;
    other.line_attributes = {column("Horizon", "string", 4)};
    other.line_attributes[0].addAs = impAttribute::AddAsObject;
    EXPECT_EQ(options.getLineAttributes(other), ":-5,Horizon,string,4,2:");
}

TEST(ImpLineOptions, LineAttributeTextIsReadRecordByRecord)
{
    const struct
    {
        const char* text;
        std::vector<Record> expected;
    } cases[] = {
        // A record without an add-as kind keeps the one before it (0 first).
        {":-1,X,double,1:-2,Y,double,2,0:", {{-1, "X", "double", 1, 0}, {-2, "Y", "double", 2, 0}}},
        {":5,A,text,3,2:6,B,double,4:", {{5, "A", "string", 3, 2}, {6, "B", "double", 4, 2}}},
        // Text before the first colon and an unfinished record are dropped.
        {"junk:1,Z,int,3,1:7,W,double", {{1, "Z", "int", 3, 1}}},
        // Numbers that do not parse read as 0.
        {":x,Name,string,two,:", {{0, "Name", "string", 0, 0}}},
        {"-1,X,double,1,0", {}},
        {"", {}},
        {":", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parsed(c.text), c.expected) << c.text;
}

TEST(ImpLineOptions, LineAttributeTextRoundTripsAndLeavesOtherMembers)
{
    impLineOptions source;
    source.setDefaultWellFormat(impOptions::WellTops);
    source.line_attributes[3].addAs = impAttribute::AddAsVertex;

    impLineOptions target;
    target.delimiters = ";";
    target.lines_to_skip = 3;
    impLineOptions::setLineAttributes(impLineOptions::getLineAttributes(source), target);
    EXPECT_EQ(records(target), records(source));
    EXPECT_EQ(target.delimiters, ";");
    EXPECT_EQ(target.lines_to_skip, 3);
    for (const impAttribute& a : target.line_attributes) {
        EXPECT_EQ(a.width, 10);
        EXPECT_EQ(a.start, 0);
        EXPECT_EQ(a.end, 0);
        EXPECT_EQ(a.precision, 2);
    }
}

TEST(ImpLineOptions, DefaultLayoutsAppendTheirColumns)
{
    impLineOptions xyz;
    xyz.delimiters = ",";
    xyz.lines_to_skip = 5;
    xyz.setDefaultXyzFormat();
    EXPECT_TRUE(xyz.delimited);
    EXPECT_EQ(xyz.delimiters, "\t ");
    EXPECT_TRUE(xyz.multiple_delimiters);
    EXPECT_EQ(xyz.lines_to_skip, 0);
    xyz.setDefaultXyzFormat();
    ASSERT_EQ(xyz.line_attributes.size(), 6u) << "a second call appends again";
    EXPECT_EQ(xyz.line_attributes[5].name, "Z");

    impLineOptions checkshot;
    checkshot.setDefaultCheckshotFormat();
    EXPECT_EQ(records(checkshot),
        (std::vector<Record> {{-1, "Depth", "double", 1, 0}, {-3, "Velocity", "double", 2, 0}}));

    const std::vector<Record> survey
        = {{-1, "MD", "double", 1, 0}, {-2, "Deviation", "double", 2, 0}, {-3, "Direction", "double", 3, 0}};
    const std::vector<Record> data
        = {{-1, "MD", "double", 1, 0}, {0, "Dip", "double", 2, 0}, {0, "Dip Azimuth", "double", 3, 0}};
    std::vector<Record> tops = data;
    tops.emplace_back(0, "Horizon", "string", 4, 0);
    const struct
    {
        int type;
        std::vector<Record> expected;
    } wells[] = {
        {1,
            {{-1, "X", "double", 1, 0}, {-2, "Y", "double", 2, 0}, {-3, "Z", "double", 3, 0},
                {0, "Well Name", "string", 4, 0}}},
        {3, data},
        {4, tops},
        {0, survey},
        {2, survey},
        {6, survey},
        {7, survey},
        {5, {}},
        {8, {}},
        {-1, {}},
    };
    for (const auto& c : wells) {
        impLineOptions options;
        options.delimiters = ";";
        options.setDefaultWellFormat(impOptions::WellImportType(c.type));
        EXPECT_EQ(records(options), c.expected) << "well import type " << c.type;
        EXPECT_EQ(options.delimiters, "\t ") << "well import type " << c.type;
        EXPECT_EQ(options.well_type_switch, c.type == 5) << "well import type " << c.type;
    }
}

TEST(ImpLineOptions, ColourOrHorizonColumnsAreFoundByTheirExactNames)
{
    impLineOptions options;
    options.setDefaultXyzFormat();
    EXPECT_FALSE(options.colour_or_horizon_selected());
    for (const char* name : {"Horizon", "Colour Text", "Colour Id", "Colour Num", "Colour"}) {
        impLineOptions with = options;
        with.line_attributes.push_back(column(name, "string", 4));
        EXPECT_TRUE(with.colour_or_horizon_selected()) << name;
    }
    for (const char* name : {"horizon", "Color", "Colour (red)"}) {
        impLineOptions with = options;
        with.line_attributes.push_back(column(name, "string", 4));
        EXPECT_FALSE(with.colour_or_horizon_selected()) << name;
    }
}

TEST(ImpLineOptions, SettingsRoundTripKeepsEverythingButTheLinesToSkip)
{
    QSettings().remove("LineTrip_import_line_options");
    impLineOptions written;
    written.setDefaultWellFormat(impOptions::WellTops);
    written.delimited = false;
    written.deviated_well = true;
    written.first_vertex_is_well_top = true;
    written._user_defined_well_top = true;
    written.well_deviation_type = 2;
    written.well_type_switch = true;
    written.user_well_top = gdfVertex(1.0, 2.0, 3.0);
    written.delimiters = ",;";
    written.multiple_delimiters = false;
    written.lines_to_skip = 4;
    written.writeSettings("LineTrip");

    impLineOptions read;
    read.lines_to_skip = 7;
    read.line_attributes = {column("stale", "double", 1)};
    read.readSettings("LineTrip");
    EXPECT_FALSE(read.delimited);
    EXPECT_EQ(read.delimiters, ",;");
    EXPECT_FALSE(read.multiple_delimiters);
    EXPECT_EQ(read.lines_to_skip, 0) << "the header lines of one file are never restored";
    EXPECT_TRUE(read.deviated_well);
    EXPECT_TRUE(read.first_vertex_is_well_top);
    EXPECT_TRUE(read._user_defined_well_top);
    EXPECT_EQ(read.well_deviation_type, 2);
    EXPECT_EQ(records(read), records(written));
    // Not stored.
    EXPECT_FALSE(read.well_type_switch);
    EXPECT_EQ(read.user_well_top, gdfVertex(0.0, 0.0, 0.0));
}

TEST(ImpLineOptions, ReadingAnEmptyGroupKeepsTheMembers)
{
    QSettings().remove("LineEmpty_import_line_options");
    impLineOptions options;
    options.setDefaultXyzFormat();
    options.delimiters = ";";
    options.well_deviation_type = 1;
    options.lines_to_skip = 2;
    options.readSettings("LineEmpty");
    EXPECT_EQ(options.delimiters, ";");
    EXPECT_EQ(options.well_deviation_type, 1);
    EXPECT_EQ(options.line_attributes.size(), 3u) << "no line-attribute text, no change of columns";
    EXPECT_EQ(options.lines_to_skip, 0);

    // An empty line-attribute text is present and empties the columns.
    {
        QSettings settings;
        settings.setValue("LineEmpty_import_line_options/line_attributes", QString());
    }
    options.readSettings("LineEmpty");
    EXPECT_TRUE(options.line_attributes.empty());
}

} // namespace
