#pragma once

#include "base/core/gdfVertex.h"
#include "platform/impKernel/impAttribute.h"

#include <string>
#include <vector>

// How the delimited-text reader cuts each line of a text file into columns:
// the delimiter characters, the lines skipped before the first data line,
// which column carries which attribute, and how rows of well data are read.
// The option pages own one each and hand a copy to the reader; the reader
// copies what it is given. A plain value: copies share nothing.
class impLineOptions
{
public:
    // An entry of `column_tags`: a text and two numbers, carried with the
    // record for callers that keep their own column notes.
    struct ColumnTag
    {
        std::string text;
        int first = 0;
        int second = 0;
    };

    impLineOptions() = default;
    impLineOptions(const impLineOptions&) = default;
    impLineOptions& operator=(const impLineOptions&) = default;

    // The lines are delimited text.
    bool delimited = true;
    // The delimiter characters; only space, tab, comma and semicolon among
    // them act as delimiters.
    std::string delimiters = "\t";
    // A run of delimiters counts as one.
    bool multiple_delimiters = false;
    // Lines skipped at the top of the file: a start line n means n - 1.
    int lines_to_skip = 0;
    std::vector<ColumnTag> column_tags;
    // One entry per used column, `order` giving its 1-based column.
    std::vector<impAttribute> line_attributes;
    // Rows describe a deviated well survey rather than positions.
    bool deviated_well = false;
    bool well_type_switch = false;
    bool well_reader_switch = false;
    // The first row of a well gives its top.
    bool first_vertex_is_well_top = false;
    // The well top is `user_well_top`.
    bool _user_defined_well_top = false;
    // Convention of the deviation column: 0 as read, 1 plus 90 degrees,
    // 2 90 degrees minus the value.
    int well_deviation_type = 0;
    gdfVertex user_well_top;
};
