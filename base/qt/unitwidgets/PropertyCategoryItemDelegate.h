#pragma once

#include <QItemDelegate>
#include <QPointer>

namespace rkBase {

class UnitRegistry;

// Edits the category of a property with a list of the display names of every
// category of the registry; a choice is written at once. The registry is not owned.
class PropertyCategoryItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    PropertyCategoryItemDelegate(UnitRegistry* registry, QObject* parent = nullptr);
    ~PropertyCategoryItemDelegate() override;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private slots:
    void commitAndCloseEditor();

private:
    QPointer<UnitRegistry> m_registry;
};

} // namespace rkBase
