#include "model/tests/AttributeTestKinds.h"

#include <algorithm>
#include <type_traits>

namespace attr_test {

template<class T>
bool PlainContainer<T>::update_minmax() const
{
    ++statisticsRuns;
    if constexpr (std::is_same_v<T, float>) {
        double sum = 0.0;
        m_min = 3.4028234663852886e38;
        m_max = -3.4028234663852886e38;
        for (const auto& [key, v] : values) {
            m_min = std::min<double>(m_min, v);
            m_max = std::max<double>(m_max, v);
            sum += v;
        }
        m_mean = values.empty() ? 0.0 : sum / static_cast<double>(values.size());
        return true;
    } else {
        return false;
    }
}

template class PlainContainer<bool>;
template class PlainContainer<float>;
template class PlainContainer<std::string>;

} // namespace attr_test
