#pragma once

#include <QIcon>

#include <string>

namespace nquarex::housekeeping {

// What the undo and redo lists show of a command: its name, a longer
// description (may be empty) and an icon (may be null).
class CommandDetails
{
public:
    CommandDetails() = default;
    CommandDetails(const std::string& name, const std::string& description, const QIcon& icon);

    const std::string& name() const { return m_name; }
    const std::string& description() const { return m_description; }
    const QIcon& icon() const { return m_icon; }
    void setName(const std::string& name) { m_name = name; }
    void setDescription(const std::string& description) { m_description = description; }
    void setIcon(const QIcon& icon) { m_icon = icon; }

private:
    std::string m_name;
    std::string m_description;
    QIcon m_icon;
};

} // namespace nquarex::housekeeping
