#pragma once

#include <QSortFilterProxyModel>

namespace rkBase {

// A sort and filter proxy that orders colour cells by their colour names and
// puts empty cells after every filled one in ascending order. The colour is
// read from the background, or from the user role when the source keeps it there.
class QSortFilterProxyModelWithColor : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    QSortFilterProxyModelWithColor(QObject* parent, bool colourInUserRole);
    ~QSortFilterProxyModelWithColor() override;

    // Tells the views that everything changed.
    virtual void reset();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    bool m_colourInUserRole;
};

} // namespace rkBase
