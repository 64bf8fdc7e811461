#pragma once

#include "model/geo/GeoAttributeContainer.h"

namespace nquarex::model::geo {

// The base of the symbol-style tables: one row per symbol type with its styles.
class GeoSymbolsAttributeContainer : public GeoAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit GeoSymbolsAttributeContainer(AttributeRegistry* registry, GeoType type);
    ~GeoSymbolsAttributeContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;

protected:
    GeoSymbolsAttributeContainer(const GeoSymbolsAttributeContainer& other);
};

} // namespace nquarex::model::geo
