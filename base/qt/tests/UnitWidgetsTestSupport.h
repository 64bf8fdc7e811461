#pragma once

#include "base/qt/DisplayUnitManager.h"
#include "base/qt/UnitRegistry.h"

#include <QColor>

#include <set>
#include <string>

namespace unitWidgetsTest {

// A registry whose tests mark properties as default or in use, as the model's
// registry does.
class TestRegistry : public rkBase::UnitRegistry
{
public:
    void addDefaultProperty(const std::string& name) { m_defaultPropertyKeys.insert(lowerName(name)); }
    void markUsed(int index) { m_used.insert(index); }
    bool is_property_used(int index) const override { return m_used.count(index) != 0; }
    using rkBase::UnitRegistry::is_property_used;

    // An editable property (usage bit 8) that follows its category's unit and precision.
    int addProperty(const std::string& name, const std::string& type, const std::string& category = {},
        std::uint32_t usage = 256, const QColor& color = QColor(), int precision = -1, int unit = -1)
    {
        insert_property(name, type, usage, color, category, precision, unit);
        return property_index(name);
    }

    rkBase::DisplayUnitManager& display() { return *displayUnitManager(); }

private:
    std::set<int> m_used;
};

} // namespace unitWidgetsTest
