#pragma once

#include <QAbstractItemModel>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

namespace rkBase {

class UnitManager;
class UnitRegistry;

// One row per unit category of a unit registry, in key order: the category key
// and the name of its model unit. The rows are read when the model is built and
// when update() is called (the registry announces no category changes); the
// registry is not owned.
class QUnitRegistryCategoryModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    QUnitRegistryCategoryModel(UnitRegistry* registry, QObject* parent = nullptr);
    ~QUnitRegistryCategoryModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Reads the categories again, after some were added or removed.
    void update();

private:
    // The category of a row with its key; empty outside the rows.
    std::shared_ptr<UnitManager> category(int row, std::string* key = nullptr) const;

    QPointer<UnitRegistry> m_registry;
    std::vector<std::string> m_keys;
};

} // namespace rkBase
