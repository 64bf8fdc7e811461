#include "model/attribute/AttributeExceptions.h"

#include <QObject>

namespace nquarex::model::attribute {

void throwInvalidComparison(const char* file, unsigned line)
{
    throw InvalidAttributeComparisonException(
        5008, QObject::tr("Invalid Attribute Comparison").toStdString(), file, line);
}

void throwValueError(const char* text, const char* file)
{
    throw Exception(0, text, file, 0);
}

} // namespace nquarex::model::attribute
