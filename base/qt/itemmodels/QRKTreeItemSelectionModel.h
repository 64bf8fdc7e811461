#pragma once

#include <QItemSelectionModel>

// The selection model of the browser trees: it remembers whether the latest
// selection command cleared the selection, which the trees report with their
// selection changes.
class QRKTreeItemSelectionModel : public QItemSelectionModel
{
    Q_OBJECT

public:
    explicit QRKTreeItemSelectionModel(QAbstractItemModel* model, QObject* parent = nullptr);

    bool cleared() const { return m_cleared; }

public slots:
    void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
    void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;

private:
    bool m_cleared = false;
};
