#include "base/qt/unitwidgets/QItemColorFromBackgroundDelegate.h"

#include <QAbstractItemModel>
#include <QColorDialog>
#include <QPainter>
#include <QPen>

namespace rkBase {

QItemColorFromBackgroundDelegate::QItemColorFromBackgroundDelegate(QObject* parent)
    : QItemDelegate(parent)
{
}

QItemColorFromBackgroundDelegate::~QItemColorFromBackgroundDelegate() = default;

QWidget* QItemColorFromBackgroundDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.type() != QVariant::Color)
        return QItemDelegate::createEditor(parent, option, index);

    const QColor chosen = QColorDialog::getColor(background.value<QColor>(), parent, QString());
    if (chosen.isValid() && index.model() != nullptr)
        const_cast<QAbstractItemModel*>(index.model())->setData(index, chosen, Qt::EditRole);
    return nullptr;
}

void QItemColorFromBackgroundDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    if (!(option.state & QStyle::State_Selected) || background.type() != QVariant::Color) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    drawDisplay(painter, option, option.rect, index.data(Qt::DisplayRole).toString());
    drawFocus(painter, option, option.rect);
    painter->setPen(QPen(QBrush(Qt::darkGray), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(QBrush(background.value<QColor>(), Qt::SolidPattern));
    painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
    painter->restore();
}

} // namespace rkBase
