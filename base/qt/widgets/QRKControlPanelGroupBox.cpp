#include "base/qt/widgets/QRKControlPanelGroupBox.h"

#include "base/qt/widgets/QRKMiniButton.h"

#include <QActionEvent>
#include <QCursor>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPainter>
#include <QResizeEvent>
#include <QStyleOptionGroupBox>

namespace rkBase {

QRKControlPanelGroupBox::QRKControlPanelGroupBox(const QString& title, QWidget* parent)
    : QGroupBox(title, parent)
    , m_iconLabel(new QLabel(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QRKControlPanelGroupBox::QRKControlPanelGroupBox(QWidget* parent)
    : QRKControlPanelGroupBox(QStringLiteral("ControlPanelGroup"), parent)
{
}

void QRKControlPanelGroupBox::setIconPixmap(QPixmap pixmap, IconAlign align)
{
    m_iconPixmap = pixmap;
    m_iconAlign = align;
    m_iconSet = true;
    update();
}

void QRKControlPanelGroupBox::setIconToolTip(const QString& toolTip)
{
    m_iconLabel->setToolTip(toolTip);
}

void QRKControlPanelGroupBox::showIconLabel(bool show)
{
    m_iconLabel->setVisible(show);
}

void QRKControlPanelGroupBox::actionEvent(QActionEvent* event)
{
    if (event->type() != QEvent::ActionAdded)
        return;
    if (!m_menuButton) {
        m_menuButton = new QRKMiniButton(this);
        m_menuButton->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/triangle_down.png")));
        m_menuButton->setCheckable(false);
        connect(m_menuButton, &QAbstractButton::pressed, this, &QRKControlPanelGroupBox::showMenu);
        m_menuButton->resize(m_menuButton->sizeHint());
        m_menuButton->move(width() - m_menuButton->width() - 3, 0);
        m_menuButton->show();
    }
    m_menuButton->addAction(event->action());
}

void QRKControlPanelGroupBox::showMenu()
{
    QMenu menu;
    menu.addActions(m_menuButton->actions());
    menu.exec(QCursor::pos());
    m_menuButton->setDown(false);
}

void QRKControlPanelGroupBox::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    if (size.height() < 16)
        resize(size.width(), 80);
    if (QLayout* layout = this->layout()) {
        layout->setSpacing(0);
        layout->setContentsMargins(2, title().isEmpty() ? 2 : 0, 2, 2);
    }
    if (m_menuButton)
        m_menuButton->move(size.width() - m_menuButton->width() - 3, 0);
    m_iconLabel->move(size.width() - m_iconLabel->width() - 3, 0);
}

void QRKControlPanelGroupBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
    if (!m_iconSet)
        return;
    m_iconLabel->setAutoFillBackground(true);
    m_iconLabel->setAlignment(Qt::AlignCenter);
    m_iconLabel->setPixmap(m_iconPixmap);
    const QRect titleRect
        = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    m_iconLabel->resize(m_iconPixmap.width() + 10, titleRect.height());
    if (m_iconAlign == IconAfterTitle) {
        setAlignment(Qt::AlignLeft);
        m_iconLabel->move(titleRect.right(), titleRect.y() + 1);
    } else if (m_iconAlign == IconAtRightEdge) {
        setAlignment(Qt::AlignLeft);
        m_iconLabel->move(rect().right() - m_iconLabel->width() - 5, titleRect.y() + 1);
    }
}

} // namespace rkBase
