#pragma once

#include <QItemDelegate>
#include <QPersistentModelIndex>

namespace rkBase {

class QRKAbstractTreeView;

// The row delegate of the browser trees: paints a row as usual and adds a
// clock badge at the right of the text when the row's object is "in time"
// (field -6 checked).
class QRKTreeItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit QRKTreeItemDelegate(QRKAbstractTreeView* view);

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void drawDisplay(QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect,
        const QString& text) const override;

private:
    QRKAbstractTreeView* m_view;
    // The row being painted; invalid outside paint().
    mutable QModelIndex m_paintedIndex;
};

} // namespace rkBase
