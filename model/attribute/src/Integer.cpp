#include "model/attribute/Integer.h"

#include "model/attribute/AttributeValueVisitors.h"
#include "model/attribute/InterpolationSamples.h"

#include <cstdint>

namespace nquarex::model::attribute {

void Integer::accept(AttributeVisitor& visitor) const
{
    if (!visitAs<ConstIntegerAttributeVisitor>(visitor, *this))
        ScalarAttribute::accept(visitor);
}

void Integer::accept(AttributeVisitor& visitor)
{
    if (!visitAs<IntegerAttributeVisitor>(visitor, *this))
        ScalarAttribute::accept(visitor);
}

Attribute* Integer::combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>& attributePositions,
    const Point3<double>& point, const bool& includeSelf, const int& method, const double& tolerance) const
{
    if (attributes.empty())
        throwValueError("Integer.combine(...,attributes,...); attributes vector is empty", __FILE__);
    const std::size_t n = attributes.size();
    if (method == 1 && (n >= 4 || (n == 3 && includeSelf)) && attributePositions.size() >= n && n >= 4) {
        std::vector<InterpolationSample<double>> samples;
        samples.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            samples.push_back({singlePrecision(attributePositions[i]),
                double(dynamic_cast<const Integer&>(*attributes[i]).base())});
        const auto result = interpolateFromSamples(std::move(samples), point, tolerance);
        return result ? new Integer(int(*result)) : nullptr;
    }
    float sum = 0.0f;
    for (const Attribute* a : attributes)
        sum += float(dynamic_cast<const Integer&>(*a).base());
    float count = float(n);
    if (includeSelf) {
        sum += float(m_value);
        count += 1.0f;
    }
    return new Integer(int(sum / count));
}

Attribute* Integer::combine(Attribute* attr, const int& method, const double&) const
{
    if (!attr)
        throwValueError("Integer.combine(...,attr,...); attr is null", __FILE__);
    if (method != 0)
        throwValueError("Integer.combine(...,method,...); method is null", __FILE__);
    // In 64 bits, so that the sum of two large values cannot overflow.
    const std::int64_t sum = std::int64_t(dynamic_cast<const Integer&>(*attr).base()) + std::int64_t(m_value);
    return new Integer(int(sum / 2));
}

bool IntegerContainer::update_minmax() const
{
    m_min = 2147483647.0;
    m_max = -2147483647.0;
    double sum = 0.0;
    for (auto it = m_storage.constBegin(); it != m_storage.constEnd(); ++it) {
        const double v = it.value();
        if (v < m_min)
            m_min = v;
        if (v > m_max)
            m_max = v;
        sum += v;
    }
    if (!m_storage.isEmpty())
        m_mean = sum / double(m_storage.size());
    return true;
}

} // namespace nquarex::model::attribute
