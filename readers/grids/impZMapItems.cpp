#include "readers/grids/impZMapItems.h"

#include "readers/text/rkParseRecord.h"

namespace impZMapItems {

void split(rkParseRecord& record, const char* line)
{
    record.clear();
    record.setLine(line);
    record.split(',');
}

bool readInt(const rkParseRecord& record, int item, int& value)
{
    if (item < 1 || item > record.itemCount())
        return false;
    const rkParseRecord::Item& found = record.item(item - 1);
    return record.getInt(found.line, found.first, found.last, &value);
}

bool readDouble(const rkParseRecord& record, int item, double& value)
{
    if (item < 1 || item > record.itemCount())
        return false;
    const rkParseRecord::Item& found = record.item(item - 1);
    return record.getDouble(found.line, found.first, found.last, &value);
}

bool readText(const rkParseRecord& record, int item, std::string& value)
{
    if (item < 1 || item > record.itemCount())
        return false;
    const rkParseRecord::Item& found = record.item(item - 1);
    return record.getString(found.line, found.first, found.last, value);
}

} // namespace impZMapItems
