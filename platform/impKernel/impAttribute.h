#pragma once

#include <string>

// The description of one imported or exported value: which attribute a column
// of a text table carries, its type, where the column stands and how a number
// is written. The column readers, the line options of delimited text and the
// format descriptions exchange their columns in this record.
//
// `order` is the 1-based field of a delimited line (or, in a format
// description, the place of the field); `start` and `end` are the first and
// last character positions of a fixed column. `typeId` is a type or role code
// whose meaning the user of the record gives: the built-in coordinate columns
// use -1 for x, -2 for y and -3 for z.
//
// The Landmark column layouts keep their extra attribute columns in this
// record as well: `value` is then the attribute's label (the name of an
// "ATTRIBUTE" line), `typeId` its data type (1, 2, 4) or the role that a
// conversion gives a keyword column, and positions are 1-based and
// inclusive, a start of 0 meaning the attribute is not placed on the line.
class impAttribute
{
public:
    // Data type codes of typeId for attributes read from "ATTRIBUTE" lines.
    static constexpr int doubleType = 1;
    static constexpr int intType = 2;
    static constexpr int stringType = 4;
    // Role codes that conversions give to the coordinate and well columns.
    static constexpr int xRole = -1;
    static constexpr int yRole = -2;
    static constexpr int zRole = -3;
    static constexpr int noRole = -5;
    static constexpr int wellDeviationRole = -11;
    static constexpr int wellDirectionRole = -12;
    static constexpr int wellDepthRole = -13;
    static constexpr int wellNameRole = -14;
    static constexpr int wellLengthRole = -15;

    // Whether an imported value belongs to each vertex or to each object; by
    // default the reader decides. The layout conversions of the Landmark
    // columns give 1 to dip and azimuth and 2 to colour and horizon.
    enum AddAsType : int
    {
        AddAsDefault = 0,
        AddAsVertex = 1,
        AddAsObject = 2
    };

    impAttribute() = default;

    std::string value;
    std::string name;
    std::string type;
    int typeId = -5;
    int order = -1;
    int width = 10;
    int start = 0;
    int end = 0;
    int precision = 2;
    AddAsType addAs = AddAsDefault;
};
