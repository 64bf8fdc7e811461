#include "base/qt/widgets/QRKMiniButton.h"

#include <QPainter>
#include <QStyleOptionToolButton>

namespace rkBase {

QRKMiniButton::QRKMiniButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setMaximumHeight(16);
}

QSize QRKMiniButton::sizeHint() const
{
    ensurePolished();
    const int margin = 2 * style()->pixelMetric(QStyle::PM_DockWidgetTitleBarButtonMargin, nullptr, this);
    if (!icon().isNull()) {
        const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize);
        const QSize pixmap = icon().pixmap(extent, QIcon::Normal, QIcon::Off).size();
        const int side = margin + qMax(pixmap.width(), pixmap.height());
        return QSize(qMin(side, maximumWidth()), qMin(side, maximumHeight()));
    }
    if (!text().isEmpty()) {
        const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
        return QSize(
            qMin(margin + text.width(), maximumWidth()), qMin(margin + text.height(), maximumHeight()));
    }
    return QSize(qMin(margin, maximumWidth()), qMin(margin, maximumHeight()));
}

QSize QRKMiniButton::minimumSizeHint() const
{
    return sizeHint();
}

void QRKMiniButton::enterEvent(QEvent* event)
{
    if (isEnabled())
        update();
    QAbstractButton::enterEvent(event);
}

void QRKMiniButton::leaveEvent(QEvent* event)
{
    if (isEnabled())
        update();
    QAbstractButton::leaveEvent(event);
}

void QRKMiniButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionToolButton option;
    option.initFrom(this);
    option.state |= QStyle::State_AutoRaise;
    if (isEnabled() && underMouse() && !isChecked() && !isDown())
        option.state |= QStyle::State_Raised;
    if (isChecked())
        option.state |= QStyle::State_On;
    if (isDown())
        option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_PanelButtonTool, &option, &painter, this);

    const int extent = style()->pixelMetric(QStyle::PM_SmallIconSize);
    option.icon = icon();
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.features = QStyleOptionToolButton::None;
    option.arrowType = Qt::NoArrow;
    option.iconSize = QSize(extent, extent);
    option.text = text();
    style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, this);
}

} // namespace rkBase
