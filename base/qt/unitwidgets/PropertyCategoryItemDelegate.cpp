#include "base/qt/unitwidgets/PropertyCategoryItemDelegate.h"

#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace rkBase {

PropertyCategoryItemDelegate::PropertyCategoryItemDelegate(UnitRegistry* registry, QObject* parent)
    : QItemDelegate(parent)
    , m_registry(registry)
{
}

PropertyCategoryItemDelegate::~PropertyCategoryItemDelegate() = default;

QWidget* PropertyCategoryItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    if (!m_registry)
        return nullptr;
    auto* combo = new QComboBox(parent);
    for (auto it = m_registry->categories_begin(); it != m_registry->categories_end(); ++it)
        combo->addItem(it->second->getCategoryDisplayName());
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &PropertyCategoryItemDelegate::commitAndCloseEditor);
    return combo;
}

void PropertyCategoryItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo == nullptr)
        return;
    const QSignalBlocker blocker(combo);
    const int found
        = combo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
        combo->setCurrentIndex(found);
}

void PropertyCategoryItemDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentText(), Qt::EditRole);
}

void PropertyCategoryItemDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void PropertyCategoryItemDelegate::commitAndCloseEditor()
{
    auto* editor = qobject_cast<QComboBox*>(sender());
    if (editor == nullptr)
        return;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace rkBase
