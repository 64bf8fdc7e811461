#include "vedra/vedra3D/src/RenderUtilitiesAxis.h"

#include "base/qt/units/UnitManager.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "utilities/Utilities.h"

#include <cmath>
#include <exception>
#include <iomanip>
#include <sstream>

namespace nquarex::vedra::vedra3d::AxisUtilities {

namespace {

void checkOrder(double min, double max)
{
    NQUAREX_CHECK_TEXT(max >= min, "min <= max");
}

std::string fixed(double value, int precision, const std::string& suffix)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(precision) << value << suffix;
    return text.str();
}

void fatal(const std::exception& e)
{
    housekeeping::ErrorHandler::instance().fatal_error(std::string(e.what()));
}

} // namespace

double create_nice_min_max_and_spacing(double& min, double& max, double spacing)
{
    checkOrder(min, max);
    if (min == max)
        return 1.0;
    const double d = utilities::nice_number(spacing, true);
    min = std::floor(min / d) * d;
    max = std::ceil(max / d) * d;
    return d;
}

double create_sensible_min_max(double& min, double& max, double spacing)
{
    checkOrder(min, max);
    if (min == max)
        return 1.0;
    const double d = utilities::nice_number(spacing, true);
    double lo = min;
    double hi = max;
    if (d != 0.0) {
        lo = std::floor(min / d) * d;
        hi = std::ceil(max / d) * d;
    }
    if (lo == min)
        lo = min - d;
    if (hi == max)
        hi = max + d;
    min = lo;
    max = hi;
    return d;
}

std::vector<double> axes_values(double min, double max, double spacing, double offset,
    std::shared_ptr<rkBase::UnitManager> units, bool user_intervals, bool)
{
    std::vector<double> values;
    try {
        if (units) {
            min = units->convertModelToDisplay(min);
            max = units->convertModelToDisplay(max);
            spacing = units->convertModelToDisplay(spacing);
            offset = units->convertModelToDisplay(offset);
        }
        checkOrder(min, max);
        const double steps = spacing > 0.0 ? std::trunc((max - min) / spacing) : 0.0;
        const bool ends_only
            = spacing <= 0.0 || (steps >= 101.0 && user_intervals) || (max - min) < 1.1920928955078125e-7;
        if (ends_only) {
            values = {min - offset, max - offset};
        } else {
            double step = spacing;
            if (steps >= 101.0)
                step = utilities::nice_number((max - min) / 10.0, true);
            if (step < 1.0)
                step = 1.0;
            values.push_back(min - offset);
            double t = utilities::nearest_rounded_number(min, step);
            if (min >= t)
                t += step;
            // Counting steps keeps long axes free of accumulated error.
            const double first = t;
            for (long n = 1; t <= max; ++n) {
                values.push_back(t - offset);
                t = first + static_cast<double>(n) * step;
            }
            if (max - offset != values.back() || values.size() == 1)
                values.push_back(max - offset);
        }
        if (units)
            for (auto& value : values)
                value = units->convertDisplayToModel(value);
    } catch (const std::exception& e) {
        fatal(e);
    }
    return values;
}

std::vector<std::string> axes_labels(
    std::vector<double> values, double scale, double offset, std::shared_ptr<rkBase::UnitManager> units)
{
    std::vector<std::string> labels;
    if (values.size() < 2)
        return labels;
    try {
        double first = values.front();
        double last = values.back();
        if (units) {
            first = units->convertModelToDisplay(first);
            last = units->convertModelToDisplay(last);
            offset = units->convertModelToDisplay(offset);
        }
        if (first == last) {
            const std::string text = fixed((offset + first) * scale, 6, "");
            return {text, text};
        }
        int precision = 0;
        std::string suffix;
        if (units) {
            precision = units->precision();
            suffix = " " + units->getDisplayUnitTag().toStdString();
        } else {
            const double span = std::abs(last - first);
            if (span < 1.0) {
                const double step = utilities::nice_number(span / static_cast<double>(values.size() - 1), true);
                precision = std::max(0, static_cast<int>(-std::floor(std::log10(step))));
            }
        }
        for (double value : values) {
            if (units)
                value = units->convertModelToDisplay(value);
            double l = offset + value;
            if (l != 0.0)
                l *= scale;
            labels.push_back(fixed(l, precision, suffix));
        }
    } catch (const std::exception& e) {
        fatal(e);
    }
    return labels;
}

} // namespace nquarex::vedra::vedra3d::AxisUtilities
