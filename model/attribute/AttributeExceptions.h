#pragma once

#include "model/inc/Attribute.h"
#include "model/inc/ModelExceptions.h"

namespace nquarex::model::attribute {

// Two values of different kinds were ordered against each other (number 5008).
struct InvalidAttributeComparisonTag
{
};
using InvalidAttributeComparisonException =
    ExceptionTemplate<ModelException, InvalidAttributeComparisonTag>;

// Throws the invalid-comparison exception with the translated text
// "Invalid Attribute Comparison", naming the throwing source file and line.
[[noreturn]] void throwInvalidComparison(const char* file, unsigned line);

// Throws the argument errors of the value operations: number 0, line 0, the
// given text and the source file of the value kind.
[[noreturn]] void throwValueError(const char* text, const char* file);

// The other value of a comparison as the kind T; another kind throws the
// invalid-comparison exception.
template<class T>
const T& sameKindAs(const Attribute& other)
{
    const auto* typed = dynamic_cast<const T*>(&other);
    if (!typed)
        throwInvalidComparison(__FILE__, __LINE__);
    return *typed;
}

} // namespace nquarex::model::attribute
