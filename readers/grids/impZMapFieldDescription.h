#pragma once

#include <string>

// One field-definition line of the description block of a ZMap record file:
// which line of the record holds the field, in which character columns, its
// role (type code: 1 x, 2 y, 3 z, 22 label, 26 and 27 well texts, 35 segment
// key) and its null value.
class impZMapFieldDescription
{
public:
    impZMapFieldDescription() = default;
    // Parsed from the line's comma-separated items; missing or unconvertible
    // items keep the defaults.
    explicit impZMapFieldDescription(const char* line);

    std::string name;
    std::string code;
    int type = 2147483647;
    // The line of the record, counted from 1.
    int line = 1;
    int startColumn = 1;
    int endColumn = 1;
    int decimals = 7;
    double nullValue = 1.0E30;
    // Trimmed of white space and double quotes; when that leaves nothing,
    // the untrimmed text of the null value's item.
    std::string nullText;
    int trailer1 = 1;
    int trailer2 = 7;
    int trailer3 = 0;
};
