#include "base/qt/progress/WorkFlowTree.h"

#include "base/qt/matrixdata/AbstractSheetHandler.h"

#include <QUrl>

namespace rkBase {

WorkFlowTree::WorkFlowTree(AbstractSheetHandler* handler)
    : QTreeWidget(nullptr)
    , m_handler(handler)
{
    setUp();
}

WorkFlowTree::WorkFlowTree(QWidget* parent)
    : QTreeWidget(parent)
{
    setUp();
}

void WorkFlowTree::setUp()
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemClicked, this, &WorkFlowTree::changeActiveItem);
}

QSize WorkFlowTree::sizeHint() const
{
    int height = 0;
    for (int i = 0; i < topLevelItemCount(); ++i)
        height += visualItemRect(topLevelItem(i)).height();
    return QSize(QAbstractScrollArea::sizeHint().width(), height / 2);
}

void WorkFlowTree::changeActiveItem(QTreeWidgetItem* item, int)
{
    if (m_handler)
        m_handler->activate_sheet(item);
}

void WorkFlowTree::nextClicked(bool)
{
    if (m_handler)
        m_handler->activate_next_sheet();
}

void WorkFlowTree::previousClicked(bool)
{
    if (m_handler)
        m_handler->activate_previous_sheet();
}

void WorkFlowTree::helpClicked(bool)
{
    if (m_handler)
        m_handler->toggle_description();
}

void WorkFlowTree::activate_description_link(const QUrl& link)
{
    if (m_handler)
        m_handler->activate_description_link(link);
}

void WorkFlowTree::closeClicked(bool)
{
    if (m_handler)
        m_handler->close();
}

void WorkFlowTree::restartClicked(bool)
{
    if (m_handler)
        m_handler->restart();
}

void WorkFlowTree::cancelClicked(bool)
{
    if (m_handler)
        m_handler->cancel_button_pressed();
}

} // namespace rkBase
