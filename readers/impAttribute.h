#pragma once

#include <string>

// One extra column of a column layout (LMFormat): an attribute that a data
// line carries besides the fixed keyword columns. The same record serves the
// XML column-format files, where it is written as a "Field", and the Gocad
// reader, which keeps one per declared property.
//
// Positions are 1-based and inclusive like every fixed column of the
// readers; a start of 0 means the attribute is not placed on the line.
struct impAttribute
{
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

    // The attribute's label ("Colour", "Dip" or the name of an "ATTRIBUTE"
    // line); LMFormat::attributeExists finds attributes by it.
    std::string value;
    // A second name.
    std::string name;
    // Data type in lower case: "double", "int" or "string".
    std::string type;
    // Data type or role code (see above).
    int typeId = noRole;
    // Position in a column order; -1 when not ordered.
    int order = -1;
    // Field width in characters.
    int width = 10;
    int start = 0;
    int end = 0;
    // Decimal places.
    int precision = 2;
    // Flag code: 1 marks the "add" flag of the XML format files; the
    // conversion to the new format gives 1 to dip and azimuth and 2 to colour
    // and horizon attributes.
    int add = 0;
};
