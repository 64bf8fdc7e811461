#pragma once

#include <QStyledItemDelegate>

#include <memory>

namespace rkBase {

class UnitManager;

// Shows cells that hold model values of one quantity in its current display
// unit and precision, and edits them with a unit line edit, which reads typed
// values back into the model unit. The manager is shared with the registry.
class QDisplayUnitValueDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    QDisplayUnitValueDelegate(std::shared_ptr<UnitManager> manager, QObject* parent = nullptr);
    ~QDisplayUnitValueDelegate() override;

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // A double prints converted, with the display precision and without tag.
    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    std::shared_ptr<UnitManager> m_unitManager;
};

} // namespace rkBase
