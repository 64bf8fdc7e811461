#include "base/qt/matrixdata/AbstractSheet.h"

#include "base/qt/matrixdata/AbstractSheetHandler.h"

#include <algorithm>

namespace rkBase {

AbstractSheet::AbstractSheet(AbstractSheetHandler* handler, AbstractSheet* parent)
    : m_handler(handler)
    , m_parent(parent)
{
    if (m_parent)
        m_parent->addChild(this);
}

AbstractSheet::~AbstractSheet()
{
    delete m_widget.data();
}

void AbstractSheet::shutdown()
{
    if (m_parent)
        m_parent->removeChild(this);
}

bool AbstractSheet::isAvailable() const
{
    if (!m_previous)
        return true;
    return m_previous->isComplete() && m_previous->isAvailable();
}

QString AbstractSheet::title()
{
    if (!m_widget)
        return QStringLiteral("Unnamed Workflow");
    return m_widget->windowTitle();
}

void AbstractSheet::description(const QString& text)
{
    m_description = text;
    if (m_handler)
        m_handler->update_navigation();
}

void AbstractSheet::addChild(AbstractSheet* const child)
{
    m_children.push_back(child);
}

void AbstractSheet::removeChild(AbstractSheet* const child)
{
    const auto found = std::find(m_children.begin(), m_children.end(), child);
    if (found != m_children.end())
        m_children.erase(found);
}

void AbstractSheet::setWidget(QWidget* widget)
{
    if (m_widget == widget)
        return;
    delete m_widget.data();
    m_widget = widget;
}

} // namespace rkBase
