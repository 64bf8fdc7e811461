#pragma once

#include <string>

namespace osgEarth {

// A unit of length or angle, known by its name and its size in the base
// unit of its kind (metres or degrees).
class Units
{
public:
    enum Type
    {
        TYPE_LINEAR,
        TYPE_ANGULAR
    };
    Units() = default;
    Units(const std::string& name, Type type, double toBase);

    const std::string& getName() const { return m_name; }
    Type getType() const { return m_type; }
    double getToBase() const { return m_toBase; }
    bool operator==(const Units& other) const;
    bool operator!=(const Units& other) const { return !(*this == other); }

    static const Units METERS;
    static const Units DEGREES;

private:
    std::string m_name;
    Type m_type = TYPE_LINEAR;
    double m_toBase = 1.0;
};

} // namespace osgEarth
