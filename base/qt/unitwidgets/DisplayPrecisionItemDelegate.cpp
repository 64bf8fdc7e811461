#include "base/qt/unitwidgets/DisplayPrecisionItemDelegate.h"

#include <QPainter>
#include <QSpinBox>

namespace rkBase {

namespace {

QImage lockImage(const char* path)
{
    return QImage(QString::fromLatin1(path)).scaled(14, 14, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace

DisplayPrecisionItemDelegate::DisplayPrecisionItemDelegate(QObject* parent)
    : QItemDelegate(parent)
    , m_locked(lockImage(":/rkBaseQt/Resources/lock.png"))
    , m_unlocked(lockImage(":/rkBaseQt/Resources/lock_open.png"))
{
}

DisplayPrecisionItemDelegate::~DisplayPrecisionItemDelegate() = default;

QWidget* DisplayPrecisionItemDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* spin = new QSpinBox(parent);
    spin->setRange(0, 8);
    spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return spin;
}

void DisplayPrecisionItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* spin = qobject_cast<QSpinBox*>(editor))
        spin->setValue(index.data(Qt::DisplayRole).toString().toInt());
}

void DisplayPrecisionItemDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* spin = qobject_cast<QSpinBox*>(editor);
    if (spin == nullptr)
        return;
    spin->interpretText();
    model->setData(index, spin->value(), Qt::EditRole);
}

void DisplayPrecisionItemDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}

void DisplayPrecisionItemDelegate::drawCheck(
    QPainter* painter, const QStyleOptionViewItem&, const QRect& rect, Qt::CheckState state) const
{
    if (!rect.isValid())
        return;
    painter->drawImage(rect.topLeft(), state != Qt::Unchecked ? m_unlocked : m_locked);
}

} // namespace rkBase
