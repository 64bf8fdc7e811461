#include "base/qt/itemmodels/QRKTreeItemSelectionModel.h"

QRKTreeItemSelectionModel::QRKTreeItemSelectionModel(QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent)
{
}

void QRKTreeItemSelectionModel::select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command)
{
    m_cleared = command.testFlag(QItemSelectionModel::Clear);
    QItemSelectionModel::select(index, command);
}

void QRKTreeItemSelectionModel::select(
    const QItemSelection& selection, QItemSelectionModel::SelectionFlags command)
{
    m_cleared = command.testFlag(QItemSelectionModel::Clear);
    QItemSelectionModel::select(selection, command);
}
