#pragma once

#include "model/geo/GeoSymbolsAttributeContainer.h"

namespace nquarex::model::geo {

// The symbol styles of lineation data.
class LineationSymbolsAttributeContainer : public GeoSymbolsAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit LineationSymbolsAttributeContainer(AttributeRegistry* registry = nullptr);
    ~LineationSymbolsAttributeContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;

protected:
    LineationSymbolsAttributeContainer(const LineationSymbolsAttributeContainer& other);
};

} // namespace nquarex::model::geo
