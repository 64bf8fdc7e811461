#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rkBase {
class UnitManager;
}

// Limits, steps, grid positions and label texts of the axes of the 3D
// bounding box. Every rounding works on display values: with a unit manager
// the inputs are converted to display units first and the results back to
// model units. No state; any thread.
namespace nquarex::vedra::vedra3d::AxisUtilities {

// Widens min and max to multiples of the nice step near spacing and returns
// the step; 1 for an empty range.
double create_nice_min_max_and_spacing(double& min, double& max, double spacing);
// Pushes min and max out to multiples of the nice step, by at least one
// step; returns the step, 1 for an empty range.
double create_sensible_min_max(double& min, double& max, double spacing);
// The positions of the axis: min, the multiples of the step strictly
// inside, max; each minus offset. A step below one display unit is raised
// to one; more than 100 steps either thin out (nice tenth of the range) or,
// for user intervals, leave the two ends only.
std::vector<double> axes_values(double min, double max, double spacing, double offset,
    std::shared_ptr<rkBase::UnitManager> units, bool user_intervals, bool user_boundaries);
// One text per value: (offset + value) times scale, fixed notation, with
// the display precision and unit tag when units are given.
std::vector<std::string> axes_labels(
    std::vector<double> values, double scale, double offset, std::shared_ptr<rkBase::UnitManager> units);

} // namespace nquarex::vedra::vedra3d::AxisUtilities
