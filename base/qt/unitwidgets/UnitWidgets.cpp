#include "base/qt/unitwidgets/UnitWidgets.h"

#include "base/qt/units/DisplayUnitManager.h"
#include "base/qt/unitwidgets/QUnitDoubleSpinBox.h"
#include "base/qt/unitwidgets/QUnitLabel.h"
#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitManager.h"
#include "base/qt/units/UnitRegistry.h"

#include <QString>

#include <utility>

namespace rkBase::UnitWidgets {

bool sameProperty(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

template<class Widget>
bool bind(Widget& widget, std::shared_ptr<UnitManager> manager, UnitRegistry* registry, std::string attribute)
{
    if (attribute != widget.m_attributeName)
        widget.m_attributeName = std::move(attribute);

    // Follow the registry given now: a widget bound again to another registry
    // would otherwise keep listening to the old one and miss the new one's changes.
    if (registry != widget.m_registry) {
        QObject::disconnect(widget.m_registryConnection);
        widget.m_registry = registry;
        if (registry != nullptr)
            widget.m_registryConnection = QObject::connect(
                registry, &UnitRegistry::property_changed, &widget, &Widget::displayRegistryUnitChanged);
    }

    std::shared_ptr<UnitManager> candidate;
    if (widget.m_registry)
        candidate = widget.m_registry->property_unit_manager(widget.m_attributeName);
    if (!candidate)
        candidate = std::move(manager);
    if (candidate == widget.m_unitManager)
        return false;

    QObject::disconnect(widget.m_displayConnection);
    widget.m_unitManager = std::move(candidate);
    if (widget.m_unitManager) {
        if (DisplayUnitManager* display = widget.m_unitManager->displayUnitManager())
            widget.m_displayConnection = QObject::connect(
                display, &DisplayUnitManager::displayChanged, &widget, &Widget::displayUnitChanged);
    }
    return true;
}

template bool bind(QUnitDoubleSpinBox&, std::shared_ptr<UnitManager>, UnitRegistry*, std::string);
template bool bind(QUnitLabel&, std::shared_ptr<UnitManager>, UnitRegistry*, std::string);
template bool bind(QUnitLineEdit&, std::shared_ptr<UnitManager>, UnitRegistry*, std::string);

} // namespace rkBase::UnitWidgets
