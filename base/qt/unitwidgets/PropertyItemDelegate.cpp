#include "base/qt/unitwidgets/PropertyItemDelegate.h"

#include "base/qt/units/UnitRegistry.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace rkBase {

PropertyItemDelegate::PropertyItemDelegate(
    UnitRegistry* registry, QObject* parent, const QStringList& columnTypes)
    : QItemDelegate(parent)
    , m_registry(registry)
    , m_columnTypes(columnTypes)
{
}

PropertyItemDelegate::~PropertyItemDelegate() = default;

QWidget* PropertyItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* combo = new QComboBox(parent);
    const int column = index.column();
    if (index.model() != nullptr)
        combo->addItem(index.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());

    bool numeric = true;
    bool text = true;
    if (column >= 0 && column < m_columnTypes.size()) {
        text = m_columnTypes.at(column) == QLatin1String("Text");
        numeric = !text;
    }

    if (m_registry) {
        for (int slot = 0; slot < m_registry->properties_size(); ++slot) {
            const UnitRegistry::AttributeInfo& info = m_registry->property_info(slot);
            // Slots of removed properties keep their old record.
            if (info.index != slot)
                continue;
            const std::string& name = m_registry->property_name(slot);
            const int type = m_registry->property_to_system_type_id(slot);
            const bool admitted
                = ((type == UnitRegistry::IntegerSystemType || type == UnitRegistry::RealSystemType)
                      && numeric)
                || (type == UnitRegistry::TextSystemType && text);
            if (admitted && m_registry->visible_to_user(name))
                combo->addItem(QString::fromStdString(name));
        }
    }
    connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &PropertyItemDelegate::commitAndCloseEditor);
    return combo;
}

void PropertyItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (combo == nullptr)
        return;
    const QSignalBlocker blocker(combo);
    const QString text = index.data(Qt::DisplayRole).toString();
    int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found < 0) {
        combo->insertItem(0, text);
        found = 0;
    }
    combo->setCurrentIndex(found);
}

void PropertyItemDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor))
        model->setData(index, combo->currentText(), Qt::EditRole);
}

void PropertyItemDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void PropertyItemDelegate::commitAndCloseEditor()
{
    auto* editor = qobject_cast<QComboBox*>(sender());
    if (editor == nullptr)
        return;
    emit commitData(editor);
    emit closeEditor(editor, QAbstractItemDelegate::NoHint);
}

} // namespace rkBase
