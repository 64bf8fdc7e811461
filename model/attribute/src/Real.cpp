#include "model/attribute/Real.h"

#include "model/attribute/AttributeValueVisitors.h"
#include "model/attribute/InterpolationSamples.h"
#include "model/attribute/RealVectorContainer.h"
#include "model/inc/NullKey.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace nquarex::model::attribute {

void Real::accept(AttributeVisitor& visitor) const
{
    if (!visitAs<ConstRealAttributeVisitor>(visitor, *this))
        ScalarAttribute::accept(visitor);
}

void Real::accept(AttributeVisitor& visitor)
{
    if (!visitAs<RealAttributeVisitor>(visitor, *this))
        ScalarAttribute::accept(visitor);
}

std::string Real::scalar() const
{
    if (!(m_value > -1e27f && m_value < 1e27f))
        return "0.0";
    std::ostringstream out;
    out << std::fixed << m_value;
    return out.str();
}

void Real::value(const std::any& v)
{
    NQUAREX_CHECK_TEXT(v.has_value(), "!value.empty()");
    NQUAREX_CHECK_TEXT(v.type() == typeid(double) || v.type() == typeid(float) || v.type() == typeid(std::string),
        "value.type() == typeid(double) || value.type() == typeid(float) || value.type() == typeid(std::string )");
    if (v.type() == typeid(float)) {
        m_value = std::any_cast<float>(v);
    } else if (v.type() == typeid(double)) {
        m_value = float(std::any_cast<double>(v));
    } else if (v.type() == typeid(std::string)) {
        std::stringstream stream;
        stream << std::any_cast<const std::string&>(v);
        stream >> m_value;
    }
}

Attribute* Real::combine(Attribute* attr, const int& method, const double&) const
{
    if (!attr)
        throwValueError("Real.combine(...,attr,...); attr is null", __FILE__);
    if (method != 0)
        throwValueError("Real.combine(...,method,...); method is invalid", __FILE__);
    return new Real((dynamic_cast<const Real&>(*attr).base() + m_value) * 0.5f);
}

Attribute* Real::combine(std::vector<Attribute*>& attributes, std::vector<Point3<double>>& attributePositions,
    const Point3<double>& point, const bool& includeSelf, const int& method, const double& tolerance) const
{
    if (attributes.empty())
        throwValueError("Real.combine(...,attributes,...); attributes vector is empty", __FILE__);
    if (method == 1 && attributes.size() >= 4) {
        if (Attribute* result = combineInterpolation(attributes, attributePositions, point, tolerance))
            return result;
    }
    return combineAverage(attributes, includeSelf);
}

Attribute* Real::combineAverage(const std::vector<Attribute*>& attributes, bool includeSelf) const
{
    float sum = 0.0f;
    float count = 0.0f;
    for (const Attribute* a : attributes) {
        sum += dynamic_cast<const Real&>(*a).base();
        count += 1.0f;
    }
    if (includeSelf) {
        sum += m_value;
        count += 1.0f;
    }
    return new Real(sum / count);
}

Attribute* Real::combineInterpolation(const std::vector<Attribute*>& attributes,
    const std::vector<Point3<double>>& attributePositions, const Point3<double>& point, double tolerance) const
{
    if (attributes.size() < 4)
        throwValueError(
            "Real.combineInterpolation(...,attributes,...); insufficient attributes to perform interpolation",
            __FILE__);
    if (attributePositions.size() != attributes.size())
        throwValueError("Real.combineInterpolation(...,attributes,attributePositions,...); attributes and "
                        "attributePositions differ in size",
            __FILE__);
    std::vector<InterpolationSample<double>> samples;
    samples.reserve(attributes.size());
    for (std::size_t i = 0; i < attributes.size(); ++i)
        samples.push_back(
            {singlePrecision(attributePositions[i]), double(dynamic_cast<const Real&>(*attributes[i]).base())});
    const auto result = interpolateFromSamples(std::move(samples), point, tolerance);
    return result ? new Real(float(*result)) : nullptr;
}

// ---------------------------------------------------------------------------

QVariant RealContainer::value(quint64 key) const
{
    const auto it = m_storage.constFind(key);
    if (it == m_storage.constEnd() || std::isnan(it.value()))
        return QVariant();
    return QVariant::fromValue(it.value());
}

bool RealContainer::holdsValue(float) const
{
    return true;
}

bool RealContainer::update_minmax() const
{
    m_min = double(std::numeric_limits<float>::max());
    m_max = -double(std::numeric_limits<float>::max());
    double sum = 0.0;
    quint64 count = 0;
    for (auto it = m_storage.constBegin(); it != m_storage.constEnd(); ++it) {
        const float v = it.value();
        if (v == std::numeric_limits<float>::infinity())
            continue;
        ++count;
        sum += double(v);
        if (v < m_min)
            m_min = v;
        if (v > m_max)
            m_max = v;
    }
    m_mean = count ? sum / double(count) : 0.0;
    return true;
}

bool RealContainer::cleanValues(double threshold)
{
    const auto stop = end();
    for (auto it = begin(); it != stop; ++it) {
        float& v = *it;
        if (holdsValue(v) && -threshold < double(v) && double(v) < threshold)
            v = 0.0f;
    }
    return true;
}

std::vector<double> RealContainer::fenceValues() const
{
    std::vector<double> values;
    values.reserve(std::size_t(m_storage.size()));
    for (auto it = m_storage.constBegin(); it != m_storage.constEnd(); ++it) {
        if (!std::isnan(it.value()))
            values.push_back(it.value());
    }
    return values;
}

namespace {

// The median of sorted[first, first + count).
double median(const std::vector<double>& sorted, std::size_t first, std::size_t count)
{
    const std::size_t mid = first + count / 2;
    return count % 2 ? sorted[mid] : 0.5 * (sorted[mid - 1] + sorted[mid]);
}

} // namespace

bool RealContainer::clipValuesToQuartileFences()
{
    std::vector<double> values = fenceValues();
    const std::size_t n = values.size();
    if (n < 5)
        return false;
    std::sort(values.begin(), values.end());
    const std::size_t m = (n - 1) / 2;
    const double q1 = median(values, 0, m);
    const double q3 = median(values, n - m, m);
    const double d = 1.5 * (q3 - q1);
    const double lower = q1 - d;
    const double upper = q3 + d;
    const auto stop = end();
    for (auto it = begin(); it != stop; ++it) {
        float& v = *it;
        if (!holdsValue(v))
            continue;
        if (double(v) < lower)
            v = float(lower);
        else if (double(v) > upper)
            v = float(upper);
    }
    return true;
}

bool RealContainer::cleanAndClipValuesToQuartileFences(double threshold)
{
    cleanValues(threshold);
    return clipValuesToQuartileFences();
}

// ---------------------------------------------------------------------------

const float RealVectorContainer::nullValue = std::numeric_limits<float>::infinity();

RealVectorContainer::RealVectorContainer(const QString& name)
    : RealContainer(name)
{
}

RealVectorContainer::RealVectorContainer(const QString& name, quint64 count)
    : RealContainer(name)
    , m_values(count, nullValue)
{
}

bool RealVectorContainer::checkKey(quint64 key) const
{
    const bool inside = key < m_values.size();
    NQUAREX_CHECK_TEXT(inside, "key < values.size()");
    return inside;
}

void RealVectorContainer::clear()
{
    m_values.clear();
    valuesChanged();
}

void RealVectorContainer::reserve(quint64 count)
{
    m_values.reserve(count);
    m_dirty = true;
}

void RealVectorContainer::resize(quint64 count)
{
    m_values.resize(count, nullValue);
    valuesChanged();
}

bool RealVectorContainer::attribute_defined(quint64 key) const
{
    return key < m_values.size() && m_values[key] != nullValue;
}

void RealVectorContainer::attribute_erase(quint64 key)
{
    if (key < m_values.size()) {
        m_values[key] = nullValue;
        valuesChanged();
    }
}

void RealVectorContainer::base_value(quint64 key, const float& value)
{
    if (!checkKey(key))
        return;
    m_values[key] = value;
    valuesChanged();
}

const float& RealVectorContainer::base_value(quint64 key) const
{
    if (!checkKey(key))
        return nullValue;
    return m_values[key];
}

void RealVectorContainer::setValue(quint64 key, const QVariant& value)
{
    bool ok = false;
    const double v = value.toDouble(&ok);
    base_value(key, ok ? float(v) : 0.0f);
}

QVariant RealVectorContainer::value(quint64 key) const
{
    if (key >= m_values.size() || m_values[key] == nullValue)
        return QVariant();
    return QVariant::fromValue(m_values[key]);
}

RealVectorContainer::const_iterator RealVectorContainer::begin() const
{
    return const_iterator(new const_iteratorVectorImpl(m_values.data(), 0));
}

RealVectorContainer::iterator RealVectorContainer::begin()
{
    return iterator(new iteratorVectorImpl(m_values.data(), 0));
}

RealVectorContainer::const_iterator RealVectorContainer::end() const
{
    return const_iterator(new const_iteratorVectorImpl(m_values.data() + m_values.size(), NULL_KEY));
}

RealVectorContainer::iterator RealVectorContainer::end()
{
    return iterator(new iteratorVectorImpl(m_values.data() + m_values.size(), NULL_KEY));
}

RealVectorContainer::const_iterator RealVectorContainer::find(quint64 key) const
{
    if (key >= m_values.size() || std::isnan(m_values[key]))
        return end();
    return const_iterator(new const_iteratorVectorImpl(m_values.data() + key, key));
}

RealVectorContainer::iterator RealVectorContainer::find(quint64 key)
{
    if (key >= m_values.size() || std::isnan(m_values[key]))
        return end();
    return iterator(new iteratorVectorImpl(m_values.data() + key, key));
}

bool RealVectorContainer::holdsValue(float value) const
{
    return value != nullValue;
}

bool RealVectorContainer::update_minmax() const
{
    m_min = double(std::numeric_limits<float>::max());
    m_max = -double(std::numeric_limits<float>::max());
    double sum = 0.0;
    quint64 count = 0;
    for (const float v : m_values) {
        if (std::isnan(v) || v == nullValue)
            continue;
        ++count;
        sum += v;
        if (v < m_min)
            m_min = v;
        if (v > m_max)
            m_max = v;
    }
    m_mean = count ? sum / double(count) : 0.0;
    return true;
}

std::vector<double> RealVectorContainer::fenceValues() const
{
    std::vector<double> values;
    values.reserve(m_values.size());
    for (const float v : m_values) {
        if (v != nullValue && !std::isnan(v))
            values.push_back(v);
    }
    return values;
}

} // namespace nquarex::model::attribute
