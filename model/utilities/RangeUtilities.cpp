#include "model/utilities/RangeUtilities.h"

#include "model/inc/AttributeContainer.h"
#include "model/inc/AttributeHandler.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <algorithm>
#include <limits>

namespace nquarex::model::mdl_utilities {

namespace {

// Single precision, as the views keep ranges; values beyond float's range
// become infinities instead of undefined conversions.
double asFloat(double v)
{
    if (v > double(std::numeric_limits<float>::max()))
        return std::numeric_limits<double>::infinity();
    if (v < -double(std::numeric_limits<float>::max()))
        return -std::numeric_limits<double>::infinity();
    return double(float(v));
}

// Truncated towards zero to int, held within int's range.
double asInt(double v)
{
    if (!(v == v))
        return 0.0;
    v = std::clamp(v, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return double(int(v));
}

} // namespace

std::pair<double, double> RangeUtilities::model_property_range(const Model& model, const std::string& name)
{
    double minimum = std::numeric_limits<double>::max();
    double maximum = -std::numeric_limits<double>::max();
    const std::string& type = model.attribute_registry().property_to_system_type(name);
    const bool real = type == rkBase::UnitRegistry::REAL_SYSTEM_TYPE;
    const bool integer = type == rkBase::UnitRegistry::INTEGER_SYETEM_TYPE;
    if (!real && !integer)
        return {minimum, maximum};
    for (const auto& [id, geo] : model) {
        if (!geo)
            continue;
        const auto handler = std::const_pointer_cast<const Geo>(geo)->attributes();
        if (!handler || !handler->hasRegistry())
            continue;
        const int index = handler->registry().property_index(name);
        if (index == -1 || !handler->property_exists(index))
            continue;
        const auto container = handler->get_attribute_container(AttributeHandler::VERTEX_ATTACHMENT, index);
        double low = 0.0;
        double high = 0.0;
        if (container) {
            double mean = 0.0;
            container->minmaxmean(low, high, mean);
            if (real) {
                low = asFloat(low);
                high = asFloat(high);
            } else {
                low = asInt(low);
                high = asInt(high);
            }
        } else if (real) {
            low = double(std::numeric_limits<float>::max());
            high = -double(std::numeric_limits<float>::max());
        } else {
            low = double(std::numeric_limits<int>::max());
            high = -double(std::numeric_limits<int>::max());
        }
        minimum = std::min(minimum, low);
        maximum = std::max(maximum, high);
    }
    return {minimum, maximum};
}

} // namespace nquarex::model::mdl_utilities
