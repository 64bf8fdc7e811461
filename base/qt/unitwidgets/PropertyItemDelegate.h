#pragma once

#include <QItemDelegate>
#include <QPointer>
#include <QStringList>

namespace rkBase {

class UnitRegistry;

// Chooses an attribute property for a cell: the list starts with the column's
// header text, then names the visible properties of the kind the column takes
// ("Text" in the column-types list: text properties; any other entry: integer
// and real properties; columns beyond the list: both). A choice is written at
// once. The registry is not owned.
class PropertyItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    PropertyItemDelegate(UnitRegistry* registry, QObject* parent, const QStringList& columnTypes);
    ~PropertyItemDelegate() override;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Selects the cell's text, adding it in front when the list lacks it.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(
        QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private slots:
    void commitAndCloseEditor();

private:
    QPointer<UnitRegistry> m_registry;
    QStringList m_columnTypes;
};

} // namespace rkBase
