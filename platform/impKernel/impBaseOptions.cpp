#include "platform/impKernel/impBaseOptions.h"

impBaseOptions::impBaseOptions() = default;

impBaseOptions::impBaseOptions(const impBaseOptions& other) = default;

impBaseOptions& impBaseOptions::operator=(const impBaseOptions& other) = default;

impBaseOptions::~impBaseOptions() = default;

const char* impBaseOptions::className() const
{
    return "impBaseOptions";
}
