#pragma once

#include <QAbstractItemModel>
#include <QPointer>

#include <string>
#include <vector>

namespace rkBase {

class DisplayUnitManager;

// One row per unit category of a display-unit manager: its display name, its
// current display unit and its precision. The precision is edited here; the
// display unit is changed by CategoryUnitItemDelegate directly in the manager.
// The most used categories come first. The manager is not owned.
class QDisplayUnitManagerModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    QDisplayUnitManagerModel(DisplayUnitManager* manager, QObject* parent = nullptr);
    ~QDisplayUnitManagerModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Column 2 with the edit role: the category's new precision, announced once.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The category key of a row; empty outside the rows.
    std::string categoryKey(int row) const;

public slots:
    // Rebuilds the rows from the manager.
    void update();

private:
    QPointer<DisplayUnitManager> m_manager;
    std::vector<std::string> m_keys;
};

} // namespace rkBase
