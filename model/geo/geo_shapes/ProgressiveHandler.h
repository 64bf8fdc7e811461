#pragma once

#include <algorithm>
#include <cstdint>

namespace nquarex::model::geo::geo_shapes {

// The step state of progressive constraints: the number of steps, the
// current step and their ratio capped at 1.
class ProgressiveHandler
{
public:
    ProgressiveHandler() = default;
    ProgressiveHandler(const ProgressiveHandler&) = default;
    ProgressiveHandler& operator=(const ProgressiveHandler&) = default;
    virtual ~ProgressiveHandler();

    std::uint64_t numberSteps() const { return m_numberSteps; }
    std::uint64_t currentStep() const { return m_currentStep; }
    double stepMultiplier() const { return m_stepMultiplier; }
    // The share of the way a progressive constraint pulls at this step: one
    // tenth ahead of the step multiplier, never more than all of it.
    double constraintStepMultiplier() const { return std::min(m_stepMultiplier + 0.1, 1.0); }
    // Sets the count and step and recomputes the multiplier; a count of 0
    // gives the multiplier 1 (no division by zero).
    void setSteps(std::uint64_t numberSteps, std::uint64_t currentStep);

private:
    std::uint64_t m_numberSteps = 10;
    std::uint64_t m_currentStep = 0;
    double m_stepMultiplier = 0.0;
};

} // namespace nquarex::model::geo::geo_shapes
