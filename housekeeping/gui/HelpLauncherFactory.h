#pragma once

#include "housekeeping/gui/HelpLauncher.h"
#include "housekeeping/gui/TAbstractUiFactory.h"

namespace nquarex::housekeeping::gui {

// The registry of help launchers, keyed by product name (the product
// information's product_name()).
class HelpLauncherFactory : public TAbstractUiFactory<HelpLauncherFactory, HelpLauncher>
{
public:
    static constexpr const char* factory_name = "HelpLauncherFactory";

protected:
    using TAbstractUiFactory::TAbstractUiFactory;
};

} // namespace nquarex::housekeeping::gui
