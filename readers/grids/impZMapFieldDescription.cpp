#include "readers/grids/impZMapFieldDescription.h"

#include "base/core/rkStrUtils.h"
#include "readers/grids/impZMapItems.h"
#include "readers/text/rkParseRecord.h"

#include <memory>

impZMapFieldDescription::impZMapFieldDescription(const char* text)
{
    const auto record = std::make_unique<rkParseRecord>();
    impZMapItems::split(*record, text);
    impZMapItems::readText(*record, 1, name);
    impZMapItems::readText(*record, 2, code);
    impZMapItems::readInt(*record, 3, type);
    impZMapItems::readInt(*record, 4, line);
    impZMapItems::readInt(*record, 5, startColumn);
    impZMapItems::readInt(*record, 6, endColumn);
    impZMapItems::readInt(*record, 7, decimals);
    impZMapItems::readDouble(*record, 8, nullValue);
    impZMapItems::readText(*record, 9, nullText);
    rkStrUtils::stripWhiteSpace(nullText);
    if (nullText.empty())
        impZMapItems::readText(*record, 8, nullText);
    impZMapItems::readInt(*record, 10, trailer1);
    impZMapItems::readInt(*record, 11, trailer2);
    impZMapItems::readInt(*record, 12, trailer3);
}
