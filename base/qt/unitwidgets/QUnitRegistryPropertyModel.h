#pragma once

#include "base/qt/units/UnitRegistry.h"

#include <QAbstractItemModel>
#include <QPointer>
#include <QString>

#include <vector>

namespace rkBase {

class DisplayUnitManager;

// One row per attribute property of a unit registry that the user may see:
// name, system type, category, display unit, precision, colour and permitted
// values. The rows are copies, filtered by a text and by default status and
// sorted without regard to letter case; every change the registry or its
// display-unit manager announces rebuilds them. Edits go straight into the
// registry. The registry is not owned.
class QUnitRegistryPropertyModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The column the last sort used, shared by every property model.
    static int m_iColumn;

    QUnitRegistryPropertyModel(UnitRegistry* registry, QObject* parent = nullptr);
    ~QUnitRegistryPropertyModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Reads the visible properties again, with the present filter and order.
    void update_from_registry();
    // Shows default properties or not, and only names containing `filter`.
    void updateFilter(bool showDefaults, const QString& filter);

private slots:
    void registry_changed();

private:
    static bool lessThanCaseInsensitive(
        const UnitRegistry::AttributeInfo& a, const UnitRegistry::AttributeInfo& b);
    void readRows();
    void sortRows();
    // Whether the user may move the property of a row to another category.
    bool categoryChangeable(const UnitRegistry::AttributeInfo& info) const;
    bool unitLockShown(const UnitRegistry::AttributeInfo& info) const;

    QPointer<UnitRegistry> m_registry;
    DisplayUnitManager* m_displayUnitManager = nullptr;
    std::vector<UnitRegistry::AttributeInfo> m_rows;
    bool m_showDefaults = true;
    QString m_filter;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};

} // namespace rkBase
