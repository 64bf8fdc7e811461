#include "base/qt/itemmodels/QRKTreeItemDelegate.h"

#include "base/qt/itemmodels/QRKAbstractItemModelNode.h"
#include "base/qt/itemmodels/QRKAbstractSubject.h"
#include "base/qt/itemmodels/QRKAbstractTreeView.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace rkBase {

namespace {

const QPixmap& clockBadge()
{
    static const QPixmap badge = QIcon(QStringLiteral(":/rkBaseQt/Resources/time.png")).pixmap(16);
    return badge;
}

} // namespace

QRKTreeItemDelegate::QRKTreeItemDelegate(QRKAbstractTreeView* view)
    : QItemDelegate(view)
    , m_view(view)
{
}

void QRKTreeItemDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    m_paintedIndex = index;
    QItemDelegate::paint(painter, option, index);
    m_paintedIndex = QModelIndex();
}

void QRKTreeItemDelegate::drawDisplay(
    QPainter* painter, const QStyleOptionViewItem& option, const QRect& rect, const QString& text) const
{
    QItemDelegate::drawDisplay(painter, option, rect, text);
    if (!m_paintedIndex.isValid() || !m_view)
        return;
    const QRKAbstractItemModelNode* node = m_view->nodeFromProxyIndex(m_paintedIndex);
    if (!node)
        return;
    const QVariant inTime = node->data(QRKAbstractSubject::InTimeField, Qt::DisplayRole);
    if (inTime.userType() == QMetaType::Int && inTime.toInt() == Qt::Checked) {
        const QPixmap& badge = clockBadge();
        const int width = qRound(badge.width() / badge.devicePixelRatio());
        painter->drawPixmap(rect.right() - width - 5, rect.top(), badge);
    }
}

} // namespace rkBase
