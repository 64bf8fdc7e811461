#include "base/qt/widgets/QRKProxyStyle.h"

#include "base/qt/product/rkProductInfo.h"

#include <QApplication>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QToolBox>

namespace rkBase {

namespace {

constexpr int kMinimumButtonHeight = 20;

bool isLauncher()
{
    return rkProductInfo::const_instance().product_name() == "QuarexLauncher";
}

} // namespace

QRKProxyStyle::QRKProxyStyle(QStyle* style)
    : QProxyStyle(style)
    , m_layoutMargin(isLauncher() ? 9 : 2)
    , m_layoutSpacing(isLauncher() ? 6 : 2)
{
}

void QRKProxyStyle::polish(QPalette& palette)
{
    QProxyStyle::polish(palette);
    QBrush brush = palette.brush(QPalette::Inactive, QPalette::Highlight);
    brush.setColor(brush.color().darker(130));
    palette.setBrush(QPalette::Inactive, QPalette::Highlight, brush);
}

void QRKProxyStyle::polish(QApplication* application)
{
    QProxyStyle::polish(application);
    m_applicationButtonColor = QApplication::palette().color(QPalette::Active, QPalette::Button);
}

void QRKProxyStyle::polish(QWidget* widget)
{
    if (auto* spin = qobject_cast<QSpinBox*>(widget))
        spin->setAlignment(Qt::AlignRight);
    else if (auto* doubleSpin = qobject_cast<QDoubleSpinBox*>(widget))
        doubleSpin->setAlignment(Qt::AlignRight);
    QProxyStyle::polish(widget);
}

void QRKProxyStyle::drawControl(
    ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (element == CE_PushButton && widget && button && (option->state & (State_Enabled | State_Active))
        && widget->palette().color(QPalette::Active, QPalette::Button) != m_applicationButtonColor) {
        drawControl(CE_PushButtonBevel, button, painter, widget);

        const QColor fill = widget->palette().color(QPalette::Active, QPalette::Button);
        const QPen pen = painter->pen();
        const QBrush brush = painter->brush();
        painter->setPen(fill);
        painter->setBrush(QBrush(fill, Qt::SolidPattern));
        QRect swatch = option->rect;
        swatch.moveTo(4, 4);
        swatch.setWidth(swatch.width() - 9);
        swatch.setHeight(swatch.height() - 9);
        painter->drawRect(swatch);
        painter->setPen(pen);
        painter->setBrush(brush);

        QStyleOptionButton label(*button);
        label.rect = subElementRect(SE_PushButtonContents, button, widget);
        drawControl(CE_PushButtonLabel, &label, painter, widget);
        if (option->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect = subElementRect(SE_PushButtonFocusRect, button, widget);
            drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QRect QRKProxyStyle::subElementRect(
    SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_LineEditContents) {
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            bool number = false;
            edit->text().toDouble(&number);
            if (number) {
                const int width = option->fontMetrics.boundingRect(edit->text()).width() + 5;
                return QStyle::alignedRect(
                    Qt::LeftToRight, Qt::AlignRight, QSize(width, option->rect.height()), option->rect);
            }
        }
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

int QRKProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    case PM_DialogButtonsButtonWidth:
        return m_dialogButtonWidth;
    case PM_DialogButtonsButtonHeight:
        return m_dialogButtonHeight;
    case PM_LayoutTopMargin:
        if (const auto* group = qobject_cast<const QGroupBox*>(widget))
            return group->title().isEmpty() ? m_layoutMargin : 0;
        return qobject_cast<const QDialog*>(widget) ? 9 : m_layoutMargin;
    case PM_LayoutLeftMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
        return qobject_cast<const QDialog*>(widget) ? 9 : m_layoutMargin;
    case PM_LayoutHorizontalSpacing:
    case PM_LayoutVerticalSpacing:
        return qobject_cast<const QToolBox*>(widget) ? 0 : m_layoutSpacing;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

QSize QRKProxyStyle::sizeFromContents(
    ContentsType type, const QStyleOption* option, const QSize& contentsSize, const QWidget* widget) const
{
    if (!option)
        return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
    if (type == CT_LineEdit)
        return QSize(contentsSize.width(), kMinimumButtonHeight);
    if (type == CT_PushButton) {
        QSize size = QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
        int w = contentsSize.width();
        int h = contentsSize.height();
        if (option->type == QStyleOption::SO_Button && option->version >= 1) {
            const int margin = 2 * pixelMetric(PM_ButtonMargin, option, widget);
            w += margin;
            h += margin;
            const auto* button = static_cast<const QStyleOptionButton*>(option);
            if (button->features & QStyleOptionButton::AutoDefaultButton) {
                const int indicator = 2 * pixelMetric(PM_ButtonDefaultIndicator, option, widget);
                w += indicator;
                h += indicator;
            }
        }
        if (size.width() > m_dialogButtonWidth && w < size.width())
            size.setWidth(qMax(w, m_dialogButtonWidth));
        if (size.height() > kMinimumButtonHeight && h < size.height())
            size.setHeight(qMax(h, kMinimumButtonHeight));
        return size;
    }
    return QProxyStyle::sizeFromContents(type, option, contentsSize, widget);
}

int QRKProxyStyle::styleHint(
    StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* returnData) const
{
    if (hint == SH_SpinBox_ClickAutoRepeatThreshold)
        return 1000;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

} // namespace rkBase
