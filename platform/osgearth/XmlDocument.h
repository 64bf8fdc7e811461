#pragma once

#include "platform/osgearth/Config.h"

#include <ostream>

namespace osgEarth {

// Writes a Config as an XML document: an XML declaration, then the Config
// as one element (nothing more for an empty Config). Values are escaped.
class XmlDocument
{
public:
    explicit XmlDocument(const Config& config);
    void store(std::ostream& out) const;

private:
    Config m_config;
};

} // namespace osgEarth
