#pragma once

#include "model/geo/GeoSymbolsAttributeContainer.h"

namespace nquarex::model::geo {

// The symbol styles of dip data.
class OrientationSymbolsContainer : public GeoSymbolsAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit OrientationSymbolsContainer(AttributeRegistry* registry = nullptr);
    ~OrientationSymbolsContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;

protected:
    OrientationSymbolsContainer(const OrientationSymbolsContainer& other);
};

} // namespace nquarex::model::geo
