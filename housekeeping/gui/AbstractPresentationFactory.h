#pragma once

#include "housekeeping/gui/AbstractPresentation.h"
#include "housekeeping/gui/TAbstractUiFactory.h"

namespace nquarex::housekeeping::gui {

// The registry of presentations: every library registers the presentations
// of its areas here under a key, and the presentation manager creates one
// presentation per key at start, in registration order.
class AbstractPresentationFactory
    : public TAbstractUiFactory<AbstractPresentationFactory, AbstractPresentation>
{
public:
    static constexpr const char* factory_name = "AbstractPresentationFactory";

protected:
    using TAbstractUiFactory::TAbstractUiFactory;
};

} // namespace nquarex::housekeeping::gui
