#include "housekeeping/ProgressBarsController.h"

#include "housekeeping/AbstractControllerFactory.h"
#include "utilities/TConcreteFactory.h"

namespace nquarex::housekeeping {

namespace {

class ProgressBarsControllerFactory
    : public utilities::TConcreteFactory<AbstractControllerFactory, ProgressBarsController>
{
public:
    ProgressBarsControllerFactory()
        : TConcreteFactory("ProgressBarsController")
    {
    }
};

const ProgressBarsControllerFactory s_factory;

} // namespace

ProgressBarsController::ProgressBarsController() = default;

ProgressBarsController::~ProgressBarsController() = default;

} // namespace nquarex::housekeeping
