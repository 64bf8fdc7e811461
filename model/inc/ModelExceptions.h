#pragma once

#include "utilities/ExceptionTemplate.h"

namespace nquarex::model {

// The exception kinds of the model library; all are caught as
// nquarex::Exception as well.
struct ModelTag
{
};
using ModelException = ExceptionTemplate<Exception, ModelTag>;

// An object attribute was read that holds no value (number 5010).
struct UndefinedAttributeValueTag
{
};
using UndefinedAttributeValueException = ExceptionTemplate<ModelException, UndefinedAttributeValueTag>;

// The identifier of an entity that a model owns was to be changed (5011).
struct GeoIdExceptionTag
{
};
using GeoIdException = ExceptionTemplate<ModelException, GeoIdExceptionTag>;

} // namespace nquarex::model
