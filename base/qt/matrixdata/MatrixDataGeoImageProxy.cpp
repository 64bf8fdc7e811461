#include "base/qt/matrixdata/MatrixDataGeoImageProxy.h"

#include <numeric>

namespace rkBase {

MatrixDataGeoImageProxy::MatrixDataGeoImageProxy(
    const QString& name, const std::vector<QString>& names, const std::vector<int>& counts)
    : MatrixDataProxy(name, QVariant::String)
    , m_names(names)
    , m_counts(counts)
{
    setNodeComputed(true);
    setRowCountField(std::accumulate(m_counts.begin(), m_counts.end(), 0));
}

MatrixDataGeoImageProxy::~MatrixDataGeoImageProxy() = default;

int MatrixDataGeoImageProxy::rowCount(int index) const
{
    return m_counts.at(static_cast<size_t>(index));
}

quint64 MatrixDataGeoImageProxy::numberOfGeos() const
{
    return m_counts.size();
}

QVariant MatrixDataGeoImageProxy::value(int row, int)
{
    const int part = getProxyPos(row);
    if (part < 0 || static_cast<size_t>(part) >= m_names.size())
        return QVariant();
    return QVariant(m_names[static_cast<size_t>(part)]);
}

} // namespace rkBase
