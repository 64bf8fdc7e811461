#pragma once

#include <list>
#include <string>

namespace osgEarth {

// A tree of keyed text values: the layer and map options are written as
// one, and XmlDocument turns it into XML (the key an element, the value
// its text, the children its sub-elements).
class Config
{
public:
    Config() = default;
    explicit Config(const std::string& key);
    Config(const std::string& key, const std::string& value);

    const std::string& key() const { return m_key; }
    void key(const std::string& key) { m_key = key; }
    const std::string& value() const { return m_value; }
    void setValue(const std::string& value) { m_value = value; }
    // No key, no value and no children.
    bool empty() const;

    const std::list<Config>& children() const { return m_children; }
    bool hasChild(const std::string& key) const;
    // The first child of the key; an empty Config when there is none.
    const Config& child(const std::string& key) const;
    // The value of the first child of the key; empty when there is none.
    std::string value(const std::string& key) const;
    bool hasValue(const std::string& key) const { return !value(key).empty(); }

    void add(const Config& child) { m_children.push_back(child); }
    void add(const std::string& key, const std::string& value) { add(Config(key, value)); }
    // Replaces every child of the key by one child with that value.
    void update(const std::string& key, const std::string& value);
    // Replaces every child of the child's key by the child.
    void updateChild(const Config& child);
    // Drops every child of the key.
    void remove(const std::string& key);
    // Takes over other's children: a child of a key already held replaces
    // it, others are appended. Key and value stay this Config's.
    void merge(const Config& other);

private:
    std::string m_key;
    std::string m_value;
    std::list<Config> m_children;
};

} // namespace osgEarth
