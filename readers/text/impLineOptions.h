#pragma once

#include "base/core/gdfVertex.h"
#include "platform/impKernel/impAttribute.h"
#include "readers/impOptions.h"

#include <QString>

#include <string>
#include <vector>

// How the delimited-text reader cuts each line of a text file into columns:
// the delimiter characters, the lines skipped before the first data line,
// which column carries which attribute, and how rows of well data are read.
// The option pages own one each and hand a copy to the reader; the reader
// copies what it is given and changes its copy while reading (the well
// switches, and each column record's typeId, add-as kind and value). A plain
// value: copies share nothing.
//
// The settings live in the group key + "_import_line_options" of the
// application's default settings store. The column records travel there as
// one text, the line-attribute text: a ':' and then, per record, its typeId,
// name, type, order and add-as kind separated by ',' and closed by ':'; the
// default x, y, z columns give ":-1,X,double,1,0:-2,Y,double,2,0:-3,Z,double,3,0:".
// Names are written as they stand, so a name holding ',' or ':' does not
// survive the text; the forms offer fixed names and attribute names that
// the attribute selector has checked.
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

    // The line-attribute text of the options' column records (not of this
    // record: the argument alone counts). No records give ":".
    static QString getLineAttributes(const impLineOptions& options);
    // Empties the options' column records and fills them from a
    // line-attribute text; every other member of both records stays. Text
    // before the first ':' and an unfinished record after the last ':' are
    // dropped; the type "text" becomes "string"; numbers that do not parse
    // read as 0. One record is filled after the other, so a field that a
    // record does not give (the add-as kind) keeps the value of the record
    // before it.
    static void setLineAttributes(const QString& text, impLineOptions& options);

    // Reads the group key + "_import_line_options". A missing key leaves
    // its member as it is; the column records are replaced only when the
    // group holds a line-attribute text. The lines to skip are never
    // restored: they belong to one file, so they are 0 after every read.
    void readSettings(const std::string& key);
    // Writes the group: the switches, the delimiters, the lines to skip, the
    // well settings and the line-attribute text. `column_tags`,
    // `well_type_switch`, `well_reader_switch` and `user_well_top` are not
    // stored.
    void writeSettings(const std::string& key);

    // The default layouts. Each makes the lines delimited by tab and space
    // with runs counting as one and no line skipped, and appends its column
    // records to those already there (empty the list first for the layout
    // alone): x, y, z in columns 1 to 3.
    void setDefaultXyzFormat();
    // Depth and velocity in columns 1 and 2.
    void setDefaultCheckshotFormat();
    // By the kind of well data: 1 x, y, z and the well name; 3 measured
    // depth, dip and dip azimuth; 4 those and the horizon; 0, 2, 6 and 7
    // measured depth, deviation and direction; 5 no columns, and no implicit
    // station at depth 0 (`well_type_switch`); any other kind no columns.
    void setDefaultWellFormat(impOptions::WellImportType type);

    // Whether a column is named "Horizon", "Colour Text", "Colour Id",
    // "Colour Num" or "Colour".
    bool colour_or_horizon_selected() const;

    // The lines are delimited text (kept for the forms; the delimited
    // reading does not look at it).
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
    // Rows describe a deviated well survey (measured depth, deviation,
    // azimuth) rather than positions.
    bool deviated_well = false;
    // A survey gets no implicit station at depth 0 before its first row.
    // The well preset of kind 5 sets it, and the reader for depth intervals.
    bool well_type_switch = false;
    // Carried with the record; nothing sets it.
    bool well_reader_switch = false;
    // The first row of a well gives its top.
    bool first_vertex_is_well_top = false;
    // The well top is `user_well_top`.
    bool _user_defined_well_top = false;
    // Convention of the deviation column: 0 as read, 1 plus 90 degrees,
    // 2 90 degrees minus the value.
    int well_deviation_type = 0;
    gdfVertex user_well_top;

private:
    // Appends a record with the default width, positions and precision.
    void appendColumn(int typeId, const std::string& name, const char* type, int order);
    void useDefaultDelimiters();
};
