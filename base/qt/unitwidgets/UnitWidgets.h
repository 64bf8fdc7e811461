#pragma once

#include <memory>
#include <string>

namespace rkBase {

class UnitManager;
class UnitRegistry;

// Steps shared by the widgets that show a model value in display units:
// QUnitDoubleSpinBox, QUnitLabel and QUnitLineEdit.
namespace UnitWidgets {

// Whether a property name that the registry announces is the widget's
// attribute; the registry files names without regard to letter case.
bool sameProperty(const std::string& a, const std::string& b);

// Binds a value widget to the registry's unit manager of `attribute` when it
// has one, else to `manager`: stores the attribute name, follows a registry
// given anew with the widget's displayRegistryUnitChanged (a null registry is
// followed by nothing), and follows the display-unit manager of a new unit
// manager with the widget's displayUnitChanged. True when the widget's unit
// manager changed; showing the value again is left to the widget. The widget
// keeps the binding in m_attributeName, m_registry, m_registryConnection,
// m_unitManager and m_displayConnection, and makes this function its friend.
template<class Widget>
bool bind(
    Widget& widget, std::shared_ptr<UnitManager> manager, UnitRegistry* registry, std::string attribute);

} // namespace UnitWidgets

} // namespace rkBase
