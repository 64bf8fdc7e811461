#pragma once

#include <string>

class rkParseRecord;

// Reading the comma-separated items of a ZMap header line. Items are counted
// from 1; empty items are dropped by the split, so later items move forward.
// A reader leaves its value unchanged when the item is missing or does not
// convert: integers convert as "%i" does (010 is 8, 0x1F is 31), doubles as
// "%lf", texts are taken as they stand.
namespace impZMapItems {

// Splits one line into the record's items at commas.
void split(rkParseRecord& record, const char* line);
bool readInt(const rkParseRecord& record, int item, int& value);
bool readDouble(const rkParseRecord& record, int item, double& value);
bool readText(const rkParseRecord& record, int item, std::string& value);

} // namespace impZMapItems
