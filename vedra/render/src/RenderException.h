#pragma once

#include "utilities/ExceptionTemplate.h"

namespace nquarex::vedra::render {

struct RenderTag
{
};

// The render library's errors. Number 9000: a geo identifier that names no
// geo of its document's model.
using RenderException = ExceptionTemplate<Exception, RenderTag>;

} // namespace nquarex::vedra::render
