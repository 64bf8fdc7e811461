#pragma once

#include <list>
#include <memory>
#include <string>
#include <typeinfo>

namespace nquarex::tools::gui {

class AbstractToolLauncher;

// A named collection of launchers and sub-groups. When a tool starts, the
// tool stack closes the auto-closing tools of the other kinds that its
// groups hold. Each list holds an object at most once; a group must not
// contain itself, directly or further down.
class AbstractToolLauncherGroup
{
public:
    using LauncherList = std::list<std::shared_ptr<AbstractToolLauncher>>;
    using GroupList = std::list<std::shared_ptr<AbstractToolLauncherGroup>>;

    explicit AbstractToolLauncherGroup(const std::string& name);

    const std::string& name() const { return m_name; }
    const LauncherList& launchers() const { return m_launchers; }
    const GroupList& subGroups() const { return m_sub_groups; }

    void addLauncher(const std::shared_ptr<AbstractToolLauncher>& launcher);
    void removeLauncher(const std::shared_ptr<AbstractToolLauncher>& launcher);
    void addSubGroup(const std::shared_ptr<AbstractToolLauncherGroup>& group);
    void removeSubGroup(const std::shared_ptr<AbstractToolLauncherGroup>& group);
    // Whether a launcher of this group (or, when recursive, of a sub-group
    // at any depth) makes tools of that type.
    bool containsType(const std::type_info& type, bool recursive) const;

private:
    std::string m_name;
    LauncherList m_launchers;
    GroupList m_sub_groups;
};

} // namespace nquarex::tools::gui
