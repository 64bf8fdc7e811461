#include "base/qt/widgets/QRKControlPanelToolButton.h"

namespace rkBase {

QRKControlPanelToolButton::QRKControlPanelToolButton(QWidget* parent)
    : QToolButton(parent)
{
    setIconSize(QSize(16, 16));
    setText(QStringLiteral("text"));
    setHeightMode(SmallHeight);
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setCheckable(true);
}

void QRKControlPanelToolButton::setHeightMode(const HeightMode& mode)
{
    m_heightMode = mode;
    auto freeHeight = [this] {
        setMaximumHeight(QWIDGETSIZE_MAX);
        setMinimumHeight(0);
    };
    switch (mode) {
    case FullHeight:
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
        freeHeight();
        setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        break;
    case HalfHeight:
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
        setFixedSize(30, 30);
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        break;
    case SmallHeight:
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        setFixedHeight(22);
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        break;
    case SmallHeightIconOnly:
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        setFixedSize(22, 22);
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        break;
    case SmallHeightMenuButtonPopup:
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        setFixedHeight(22);
        setPopupMode(QToolButton::MenuButtonPopup);
        break;
    case SmallHeightIconOnlyMenuButtonPopup:
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        setFixedSize(33, 22);
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        setPopupMode(QToolButton::MenuButtonPopup);
        break;
    case AdjustableHeight:
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
        freeHeight();
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        break;
    case AdjustableHeightIconOnly:
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::MinimumExpanding);
        freeHeight();
        setToolButtonStyle(Qt::ToolButtonIconOnly);
        break;
    default:
        break;
    }
}

} // namespace rkBase
