#include "tools/gui/AbstractToolLauncherGroup.h"

#include "tools/gui/AbstractToolLauncher.h"

#include <algorithm>

namespace nquarex::tools::gui {

AbstractToolLauncherGroup::AbstractToolLauncherGroup(const std::string& name)
    : m_name(name)
{
}

void AbstractToolLauncherGroup::addLauncher(const std::shared_ptr<AbstractToolLauncher>& launcher)
{
    if (std::find(m_launchers.begin(), m_launchers.end(), launcher) == m_launchers.end())
        m_launchers.push_back(launcher);
}

void AbstractToolLauncherGroup::removeLauncher(const std::shared_ptr<AbstractToolLauncher>& launcher)
{
    m_launchers.remove(launcher);
}

void AbstractToolLauncherGroup::addSubGroup(const std::shared_ptr<AbstractToolLauncherGroup>& group)
{
    if (std::find(m_sub_groups.begin(), m_sub_groups.end(), group) == m_sub_groups.end())
        m_sub_groups.push_back(group);
}

void AbstractToolLauncherGroup::removeSubGroup(const std::shared_ptr<AbstractToolLauncherGroup>& group)
{
    m_sub_groups.remove(group);
}

bool AbstractToolLauncherGroup::containsType(const std::type_info& type, bool recursive) const
{
    for (const auto& launcher : m_launchers)
        if (launcher && launcher->type() == type)
            return true;
    if (!recursive)
        return false;
    for (const auto& group : m_sub_groups)
        if (group && group->containsType(type, true))
            return true;
    return false;
}

} // namespace nquarex::tools::gui
