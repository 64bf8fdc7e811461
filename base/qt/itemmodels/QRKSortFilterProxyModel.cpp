#include "base/qt/itemmodels/QRKSortFilterProxyModel.h"

namespace rkBase {

QRKSortFilterProxyModel::QRKSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

} // namespace rkBase
