#include "base/qt/graphics/QRKToolButtonGroup.h"

#include "base/qt/graphics/QRKToolButtonBorderGraphicsItem.h"
#include "base/qt/graphics/QRKToolButtonGraphicsItem.h"

#include <QAction>
#include <QActionEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QPixmap>

namespace rkBase {

QRKToolButtonGroup::QRKToolButtonGroup(QWidget* parent)
    : QWidget(parent)
    , m_scene(std::make_unique<QGraphicsScene>())
{
    setFocusPolicy(Qt::NoFocus);
    m_view = new QGraphicsView(this);
    m_view->setFrameStyle(0);
    m_view->setStyleSheet(QStringLiteral("background: transparent"));
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setScene(m_scene.get());

    m_border = new QRKToolButtonBorderGraphicsItem();
    m_scene->addItem(m_border);
    m_border->setRect(QRectF(0, 0, 27, 26));

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
}

QRKToolButtonGroup::~QRKToolButtonGroup()
{
    // The view goes with the widget's children, after the scene.
    m_view->setScene(nullptr);
}

void QRKToolButtonGroup::setButtonSize(int width, int height)
{
    m_buttonWidth = width;
    m_buttonHeight = height;
    updateGeometry();
}

void QRKToolButtonGroup::setPixmapResources(const QStringList& resources)
{
    const int side = qMin(maximumHeight(), m_buttonHeight);
    m_buttonWidth = side;
    m_buttonHeight = side;
    m_pixmapResources = resources;

    m_scene->removeItem(m_border);
    delete m_border;
    m_buttons.clear();
    m_border = new QRKToolButtonBorderGraphicsItem();
    m_scene->addItem(m_border);

    for (const QString& resource : resources)
        addButton(new QRKToolButtonGraphicsItem(QPixmap(resource), m_buttonHeight, m_buttonWidth, m_border));
    updateMinimumSize();
}

void QRKToolButtonGroup::setDefaultAction(QAction* action, int index)
{
    if (!validIndex(index))
        return;
    m_buttons.at(index)->setDefaultAction(action);
    QWidget::addAction(action);
}

void QRKToolButtonGroup::setChecked(int index, bool checked)
{
    if (validIndex(index) && m_buttons.at(index)->action())
        m_buttons.at(index)->action()->setChecked(checked);
}

bool QRKToolButtonGroup::isChecked(int index) const
{
    return validIndex(index) && m_buttons.at(index)->action() && m_buttons.at(index)->action()->isChecked();
}

void QRKToolButtonGroup::enableButton(int index, bool enabled)
{
    if (validIndex(index))
        m_buttons.at(index)->setEnabled(enabled);
}

QRKToolButtonGraphicsItem* QRKToolButtonGroup::button(int index) const
{
    return validIndex(index) ? m_buttons.at(index) : nullptr;
}

QSize QRKToolButtonGroup::sizeHint() const
{
    const int h = qMax(minimumHeight(), m_buttonHeight);
    return QSize(qMax(m_buttons.size(), 1) * h, h);
}

void QRKToolButtonGroup::resizeEvent(QResizeEvent* event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    m_scene->setSceneRect(0, 0, w, h);
    m_border->setRect(QRectF(0, 0, w - 1, h - 1));
    const int n = qMax(m_buttons.size(), 1);
    const double slot = (w - 2) / static_cast<double>(n);
    m_buttonWidth = static_cast<int>(slot) + 1;
    m_buttonHeight = static_cast<int>(h - 2) + 1;
    for (int i = 0; i < m_buttons.size(); ++i) {
        QRKToolButtonGraphicsItem* item = m_buttons.at(i);
        item->setPos(1 + i * slot + slot / 2, (h - 2) / 2.0 + 2);
        item->setSize(m_buttonWidth, m_buttonHeight);
    }
    QWidget::resizeEvent(event);
}

void QRKToolButtonGroup::actionEvent(QActionEvent* event)
{
    QAction* action = event->action();
    switch (event->type()) {
    case QEvent::ActionAdded:
        if (buttonOf(action))
            return;
        addButton(new QRKToolButtonGraphicsItem(action, m_buttonHeight, m_buttonWidth, m_border));
        updateMinimumSize();
        break;
    case QEvent::ActionChanged:
        if (QRKToolButtonGraphicsItem* item = buttonOf(action))
            item->update();
        break;
    default:
        break;
    }
}

void QRKToolButtonGroup::addButton(QRKToolButtonGraphicsItem* button)
{
    m_buttons.append(button);
    m_buttons.first()->setFirst(true);
    if (m_buttons.size() > 1)
        m_buttons.at(m_buttons.size() - 2)->setLast(false);
    m_buttons.last()->setLast(true);
}

QRKToolButtonGraphicsItem* QRKToolButtonGroup::buttonOf(const QAction* action) const
{
    for (QRKToolButtonGraphicsItem* item : m_buttons) {
        if (item->action() == action)
            return item;
    }
    return nullptr;
}

void QRKToolButtonGroup::updateMinimumSize()
{
    setMinimumSize(m_buttons.size() * m_buttonWidth + 1, m_buttonHeight + 1);
    updateGeometry();
}

} // namespace rkBase
