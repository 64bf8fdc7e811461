#include "model/geo/geo_shapes/ProgressiveHandler.h"

namespace nquarex::model::geo::geo_shapes {

ProgressiveHandler::~ProgressiveHandler() = default;

void ProgressiveHandler::setSteps(std::uint64_t numberSteps, std::uint64_t currentStep)
{
    m_numberSteps = numberSteps;
    m_currentStep = currentStep;
    if (numberSteps == 0) {
        m_stepMultiplier = 1.0;
        return;
    }
    const double m = double(currentStep) / double(numberSteps);
    m_stepMultiplier = m > 1.0 ? 1.0 : m;
}

} // namespace nquarex::model::geo::geo_shapes
