#include "base/qt/widgets/QMultiToolBoxButton.h"

#include "base/qt/widgets/MultiToolBoxPages.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionToolBox>

QMultiToolBoxButton::QMultiToolBoxButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
}

QSize QMultiToolBoxButton::minimumSizeHint() const
{
    if (icon().isNull())
        return QSize();
    const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize);
    return QSize(extent + 8, extent + 8);
}

QSize QMultiToolBoxButton::sizeHint() const
{
    QSize iconSize(8, 8);
    if (!icon().isNull()) {
        const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize);
        iconSize += QSize(extent + 2, extent);
    }
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(0, 8);
    const QSize total(iconSize.width() + textSize.width(), qMax(iconSize.height(), textSize.height()));
    return total.expandedTo(QApplication::globalStrut());
}

void QMultiToolBoxButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyle* style = this->style();
    QStyleOptionToolBox option;
    option.initFrom(this);
    if (m_selected)
        option.state |= QStyle::State_Selected;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    option.text = text();
    option.icon = icon();
    style->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, parentWidget());

    const int extent = style->pixelMetric(QStyle::PM_SmallIconSize);
    const QPixmap pixmap = icon().pixmap(extent, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    const QRect content = style->subElementRect(QStyle::SE_ToolBoxTabContents, &option, this);
    QRect iconRect;
    QRect textRect;
    if (pixmap.isNull()) {
        textRect = content.adjusted(4, 0, -8, 0);
    } else {
        const QSize pixmapSize = pixmap.size() / pixmap.devicePixelRatio();
        iconRect = QRect(content.left() + 4, content.top(), pixmapSize.width() + 6, pixmapSize.height());
        textRect = QRect(
            iconRect.right(), content.top(), content.width() - iconRect.right() - 4, content.height());
    }
    if (m_selected && style->styleHint(QStyle::SH_ToolBox_SelectedPageTitleBold, &option, this)) {
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
    }
    const QString drawn = elideMultiToolBoxTitle(painter.fontMetrics(), text(), textRect.width());
    if (!pixmap.isNull())
        painter.drawPixmap(
            iconRect.left(), (height() - pixmap.height() / pixmap.devicePixelRatio()) / 2, pixmap);

    int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic;
    if (!style->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    style->drawItemText(&painter, textRect, flags, palette(), isEnabled(), drawn, foregroundRole());
    if (!drawn.isEmpty() && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.rect = textRect;
        focus.palette = palette();
        focus.state = QStyle::State_None;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
