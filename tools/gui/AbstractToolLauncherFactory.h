#pragma once

#include "tools/gui/AbstractToolLauncher.h"
#include "utilities/TAbstractFactory.h"

namespace nquarex::tools::gui {

// The registry of tool launchers. The tool manager creates one launcher per
// product name, in registration order; no launcher is the default.
class AbstractToolLauncherFactory
    : public utilities::TAbstractFactory<AbstractToolLauncherFactory, AbstractToolLauncher>
{
public:
    static constexpr const char* factory_name = "AbstractToolLauncherFactory";

protected:
    using TAbstractFactory::TAbstractFactory;
};

} // namespace nquarex::tools::gui
