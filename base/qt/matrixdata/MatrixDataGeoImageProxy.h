#pragma once

#include "base/qt/matrixdata/MatrixDataProxy.h"

#include <vector>

namespace rkBase {

// A computed text column over several geos with images: geo i owns the next
// counts[i] rows, and each row shows the name of the geo it belongs to.
class MatrixDataGeoImageProxy : public MatrixDataProxy
{
public:
    MatrixDataGeoImageProxy(
        const QString& name, const std::vector<QString>& names, const std::vector<int>& counts);
    ~MatrixDataGeoImageProxy() override;

    using MatrixDataProxy::rowCount;
    using MatrixDataProxy::value;
    // The name of the geo that holds the row; null past the last geo.
    QVariant value(int row, int column) override;

protected:
    int rowCount(int index) const override;
    quint64 numberOfGeos() const override;

private:
    std::vector<QString> m_names;
    std::vector<int> m_counts;
};

} // namespace rkBase
