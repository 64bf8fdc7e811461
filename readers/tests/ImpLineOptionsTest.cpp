#include "readers/impLineOptions.h"

#include <gtest/gtest.h>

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

} // namespace
