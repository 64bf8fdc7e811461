#pragma once

#include "base/qt/unitwidgets/QUnitComboBox.h"

#include <QItemDelegate>
#include <QPointer>

namespace rkBase {

class DisplayUnitManager;
class UnitRegistry;

// Edits the unit of a category row (the category's display name in column 0)
// with a list of the category's units. With the display-unit selector the
// choice becomes the category's display unit, announced once; with the
// model-unit selector it becomes the category's model unit. Either is written
// into the managers, not through the item model. The registry is not owned.
class CategoryUnitItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    CategoryUnitItemDelegate(
        QUnitComboBox::UnitSelector selector, UnitRegistry* registry, QObject* parent = nullptr);
    ~CategoryUnitItemDelegate() override;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The list is filled when it is made.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public slots:
    // Writes the choice at once and closes the list.
    void commitAndCloseEditor();

private:
    // The key of the row's category; empty when the manager does not know it.
    std::string categoryKey(const QModelIndex& index) const;

    QUnitComboBox::UnitSelector m_selector;
    QPointer<UnitRegistry> m_registry;
    QPointer<DisplayUnitManager> m_displayUnitManager;
};

} // namespace rkBase
