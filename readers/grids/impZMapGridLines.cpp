#include "readers/grids/impZMapGridLine1.h"
#include "readers/grids/impZMapGridLine2.h"
#include "readers/grids/impZMapGridLine3.h"
#include "readers/grids/impZMapItems.h"
#include "readers/text/rkParseRecord.h"

#include <memory>

void impZMapGridLine1::setDefaults()
{
    fieldWidth = 15;
    // Compared exactly with the values read as doubles, so it must be the
    // double 1.0E30 that a file's "1E+30" reads as, not a widened float.
    nullValue = 1.0E30;
    nullText.clear();
    decimals = 7;
    startColumn = 1;
}

bool impZMapGridLine1::setLine(const char* line)
{
    const auto record = std::make_unique<rkParseRecord>();
    impZMapItems::split(*record, line);
    impZMapItems::readInt(*record, 1, fieldWidth);
    impZMapItems::readDouble(*record, 2, nullValue);
    impZMapItems::readText(*record, 3, nullText);
    impZMapItems::readInt(*record, 4, decimals);
    impZMapItems::readInt(*record, 5, startColumn);
    return true;
}

void impZMapGridLine2::setDefaults()
{
    rows = 0;
    columns = 0;
    xMin = 0.0;
    xMax = 0.0;
    yMin = 0.0;
    yMax = 0.0;
}

bool impZMapGridLine2::setLine(const char* line)
{
    const auto record = std::make_unique<rkParseRecord>();
    impZMapItems::split(*record, line);
    impZMapItems::readInt(*record, 1, rows);
    impZMapItems::readInt(*record, 2, columns);
    impZMapItems::readDouble(*record, 3, xMin);
    impZMapItems::readDouble(*record, 4, xMax);
    impZMapItems::readDouble(*record, 5, yMin);
    impZMapItems::readDouble(*record, 6, yMax);
    return rows >= 2 && columns >= 2;
}

void impZMapGridLine3::setDefaults()
{
    extra1 = 0.0;
    extra2 = 0.0;
    extra3 = 0.0;
}

bool impZMapGridLine3::setLine(const char* line)
{
    const auto record = std::make_unique<rkParseRecord>();
    impZMapItems::split(*record, line);
    impZMapItems::readDouble(*record, 1, extra1);
    impZMapItems::readDouble(*record, 2, extra2);
    impZMapItems::readDouble(*record, 3, extra3);
    return true;
}
