#pragma once

#include "base/qt/progress/AbstractProgress.h"

namespace nquarex::utilities {

// The progress interface under the utilities' name. It adds nothing to the
// base library's interface, so that a reporter derived from it can be handed
// to anything that takes either; it has no meta-object of its own.
class AbstractProgress : public rkBase::AbstractProgress
{
public:
    AbstractProgress();
    ~AbstractProgress() override;
};

} // namespace nquarex::utilities
