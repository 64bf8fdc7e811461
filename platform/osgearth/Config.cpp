#include "platform/osgearth/Config.h"

namespace osgEarth {

Config::Config(const std::string& key)
    : m_key(key)
{
}

Config::Config(const std::string& key, const std::string& value)
    : m_key(key)
    , m_value(value)
{
}

bool Config::empty() const
{
    return m_key.empty() && m_value.empty() && m_children.empty();
}

bool Config::hasChild(const std::string& key) const
{
    for (const Config& c : m_children)
        if (c.key() == key)
            return true;
    return false;
}

const Config& Config::child(const std::string& key) const
{
    static const Config none;
    for (const Config& c : m_children)
        if (c.key() == key)
            return c;
    return none;
}

std::string Config::value(const std::string& key) const
{
    return child(key).value();
}

void Config::update(const std::string& key, const std::string& value)
{
    updateChild(Config(key, value));
}

void Config::updateChild(const Config& child)
{
    remove(child.key());
    add(child);
}

void Config::remove(const std::string& key)
{
    m_children.remove_if([&key](const Config& c) { return c.key() == key; });
}

void Config::merge(const Config& other)
{
    for (const Config& c : other.children())
        updateChild(c);
}

} // namespace osgEarth
