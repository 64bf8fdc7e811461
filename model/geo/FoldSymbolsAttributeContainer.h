#pragma once

#include "model/geo/GeoSymbolsAttributeContainer.h"

namespace nquarex::model::geo {

// The symbol styles of fold-structure data.
class FoldSymbolsAttributeContainer : public GeoSymbolsAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit FoldSymbolsAttributeContainer(AttributeRegistry* registry = nullptr);
    ~FoldSymbolsAttributeContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;

protected:
    FoldSymbolsAttributeContainer(const FoldSymbolsAttributeContainer& other);
};

} // namespace nquarex::model::geo
