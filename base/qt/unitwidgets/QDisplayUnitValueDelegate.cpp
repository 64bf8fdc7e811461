#include "base/qt/unitwidgets/QDisplayUnitValueDelegate.h"

#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitManager.h"

#include <QMetaObject>

#include <utility>

namespace rkBase {

QDisplayUnitValueDelegate::QDisplayUnitValueDelegate(std::shared_ptr<UnitManager> manager, QObject* parent)
    : QStyledItemDelegate(parent)
    , m_unitManager(std::move(manager))
{
}

QDisplayUnitValueDelegate::~QDisplayUnitValueDelegate() = default;

QWidget* QDisplayUnitValueDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* edit = new QUnitLineEdit(parent);
    edit->unitManager(m_unitManager, nullptr, std::string());
    return edit;
}

void QDisplayUnitValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QUnitLineEdit*>(editor);
    if (edit == nullptr)
        return;
    const QVariant value = index.data(Qt::EditRole);
    edit->setModelValue(value.type() == QVariant::Double ? value.toDouble() : 0.0, false);
}

void QDisplayUnitValueDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* edit = qobject_cast<QUnitLineEdit*>(editor);
    if (edit == nullptr)
        return;
    // A view commits on leaving the cell before the edit has read its text;
    // read it first, so that what the user typed is what is written.
    QMetaObject::invokeMethod(edit, "textEditingFinished", Qt::DirectConnection);
    model->setData(index, edit->modelValue(), Qt::EditRole);
}

QString QDisplayUnitValueDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (value.type() == QVariant::Double && m_unitManager) {
        QString text;
        return m_unitManager->printNumber(text, m_unitManager->convertModelToDisplay(value.toDouble()));
    }
    return QStyledItemDelegate::displayText(value, locale);
}

} // namespace rkBase
