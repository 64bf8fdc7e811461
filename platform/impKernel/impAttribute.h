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
class impAttribute
{
public:
    // Whether an imported value belongs to each vertex or to each object; by
    // default the reader decides.
    enum AddAsType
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
