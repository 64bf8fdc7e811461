#pragma once

#include <QSortFilterProxyModel>

namespace rkBase {

// The common base of the model browser's sort and filter proxies: sorting and
// filtering follow every change of the source.
class QRKSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

protected:
    explicit QRKSortFilterProxyModel(QObject* parent);
};

} // namespace rkBase
