#pragma once

#include "model/geo/GeoSymbolsAttributeContainer.h"

namespace nquarex::model::geo {

// The symbol styles of well markers.
class WellMarkerSymbolAttributeContainer : public GeoSymbolsAttributeContainer
{
public:
    static const std::string m_s_key2;

    explicit WellMarkerSymbolAttributeContainer(AttributeRegistry* registry = nullptr);
    ~WellMarkerSymbolAttributeContainer() override;

    const std::string& key() const override { return m_s_key2; }
    Geo* create() const override;
    Geo* clone() const override;

protected:
    WellMarkerSymbolAttributeContainer(const WellMarkerSymbolAttributeContainer& other);
};

} // namespace nquarex::model::geo
