#include "base/qt/widgets/QHorizontalMultiToolBoxButton.h"

#include "base/qt/widgets/MultiToolBoxPages.h"

#include <QPainter>
#include <QStyleOptionToolBox>

QHorizontalMultiToolBoxButton::QHorizontalMultiToolBoxButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
    setStyleSheet(
        QStringLiteral("*{background-color: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop: 0 #f0f1f6, "
                       "stop: 1 #d6d7da);}"));
    setMaximumWidth(15);
}

QSize QHorizontalMultiToolBoxButton::minimumSizeHint() const
{
    if (icon().isNull())
        return QSize();
    const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize);
    return QSize(extent + 8, extent + 8);
}

QSize QHorizontalMultiToolBoxButton::sizeHint() const
{
    QSize iconSize(8, 8);
    if (!icon().isNull()) {
        const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize);
        iconSize += QSize(extent + 2, extent);
    }
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(0, 8);
    return QSize(qMax(iconSize.width(), textSize.height()) - 8, textSize.width() + iconSize.height());
}

void QHorizontalMultiToolBoxButton::paintEvent(QPaintEvent*)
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
    style->drawControl(QStyle::CE_ToolBoxTabShape, &option, &painter, parentWidget());

    const int extent = style->pixelMetric(QStyle::PM_SmallIconSize);
    const QPixmap pixmap = icon().pixmap(extent, isEnabled() ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
    const QSize pixmapSize = pixmap.isNull() ? QSize() : pixmap.size() / pixmap.devicePixelRatio();
    const QRect content = style->subElementRect(QStyle::SE_ToolBoxTabContents, &option, this);
    // The text rectangle's width runs along the button's height.
    const QRect textRect = pixmap.isNull()
        ? content.adjusted(0, 4, 0, -8)
        : QRect(0, 0, content.height() - pixmapSize.height() - 4, content.width() - 4);
    if (m_selected && style->styleHint(QStyle::SH_ToolBox_SelectedPageTitleBold, &option, this)) {
        QFont font = painter.font();
        font.setBold(true);
        painter.setFont(font);
    }
    const QString drawn = elideMultiToolBoxTitle(painter.fontMetrics(), text(), textRect.width());
    if (!pixmap.isNull())
        painter.drawPixmap((width() - pixmapSize.width()) / 2, 4, pixmap);

    int flags = Qt::AlignLeft | Qt::TextShowMnemonic;
    if (!style->styleHint(QStyle::SH_UnderlineShortcut, &option, this))
        flags |= Qt::TextHideMnemonic;
    painter.save();
    QTransform turn;
    turn.translate(textRect.x(), content.height() + textRect.y() - 6);
    turn.rotate(-90);
    painter.setTransform(turn, true);
    style->drawItemText(&painter, textRect, flags, palette(), isEnabled(), drawn, foregroundRole());
    painter.restore();
    if (!drawn.isEmpty() && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.rect = textRect;
        focus.palette = palette();
        focus.state = QStyle::State_None;
        style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
