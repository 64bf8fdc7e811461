#pragma once

#include "tools/gui/ToolStack.h"
#include "utilities/TAbstractFactory.h"

namespace nquarex::tools::gui {

// The registry of tool stacks. The tool manager asks for the product named
// after the running product and gets the default ("default", a plain
// ToolStack) when no product of that name is registered.
class ToolStackFactory : public utilities::TAbstractFactory<ToolStackFactory, ToolStack>
{
public:
    static constexpr const char* factory_name = "ToolStackFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::tools::gui
