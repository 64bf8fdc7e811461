#include "housekeeping/gui/ChildDockWidget.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nquarex::housekeeping::gui {

ChildDockWidget::ChildDockWidget(const QString& title, QWidget* parent)
    : QWidget(parent,
        Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(title);
    m_holder = new QStackedWidget(this);
    m_holder->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    auto* layout = new QVBoxLayout;
    layout->addWidget(m_holder);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setLayout(layout);
}

ChildDockWidget::~ChildDockWidget() = default;

void ChildDockWidget::setPanel(QWidget* panel)
{
    panel->setParent(m_holder);
    m_holder->addWidget(panel);
    if (QSpacerItem* spacer = trailing_spacer(panel)) {
        spacer->changeSize(0, spacer->sizeHint().height(), QSizePolicy::Minimum, QSizePolicy::Minimum);
        panel->layout()->invalidate();
    }
    panel->setMaximumWidth(9999);
    updateGeometry();
}

QWidget* ChildDockWidget::takePanel()
{
    QWidget* panel = m_holder->widget(0);
    if (!panel)
        return nullptr;
    m_holder->removeWidget(panel);
    panel->setParent(nullptr);
    return panel;
}

QSpacerItem* ChildDockWidget::trailing_spacer(QWidget* panel)
{
    auto* box = qobject_cast<QHBoxLayout*>(panel->layout());
    if (!box || box->count() < 1)
        return nullptr;
    return box->itemAt(box->count() - 1)->spacerItem();
}

} // namespace nquarex::housekeeping::gui
