#pragma once

#include "base/qt/itemmodels/QRKSortFilterProxyModel.h"

namespace rkBase {

// Orders the rows of a browser tree by each parent's own sort field (the
// name, the age of horizons, or the insertion order); the column the user
// clicks only chooses the direction.
class QRKTreeProxyItemModel : public QRKSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit QRKTreeProxyItemModel(QObject* parent);

    Qt::DropActions supportedDragActions() const override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

} // namespace rkBase
