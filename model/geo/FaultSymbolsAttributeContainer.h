#pragma once

#include "model/geo/GeoSymbolsAttributeContainer.h"

namespace nquarex::model::geo {

// The symbol styles of fault-structure data.
class FaultSymbolsAttributeContainer : public GeoSymbolsAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit FaultSymbolsAttributeContainer(AttributeRegistry* registry = nullptr);
    ~FaultSymbolsAttributeContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;

protected:
    FaultSymbolsAttributeContainer(const FaultSymbolsAttributeContainer& other);
};

} // namespace nquarex::model::geo
