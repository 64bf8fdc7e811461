#pragma once

#include "housekeeping/gui/AbstractPreferences.h"
#include "housekeeping/gui/TAbstractUiFactory.h"

namespace nquarex::housekeeping::gui {

// The registry of preference pages: every library registers its pages here
// under a key; the preferences dialog makes one page per key, unmanaged,
// when it is built.
class AbstractPreferencesFactory : public TAbstractUiFactory<AbstractPreferencesFactory, AbstractPreferences>
{
public:
    static constexpr const char* factory_name = "AbstractPreferencesFactory";

protected:
    using TAbstractUiFactory::TAbstractUiFactory;
};

} // namespace nquarex::housekeeping::gui
