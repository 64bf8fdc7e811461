#pragma once

#include "model/geo/GeoSymbolsAttributeContainer.h"

namespace nquarex::model::geo {

// The symbol styles of plain point data.
class PointSymbolAttributeContainer : public GeoSymbolsAttributeContainer
{
public:
    static const std::string m_s_key;
    // The symbol types of point data.
    static const std::string ACTIVE_POINT;
    static const std::string DATA_POINT;
    static const std::string IMAGE_LOCATION;
    static const std::string INTERSECTION;
    static const std::string LOCATION;
    static const std::string PASSIVE_POINT;

    explicit PointSymbolAttributeContainer(AttributeRegistry* registry = nullptr);
    ~PointSymbolAttributeContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;

protected:
    PointSymbolAttributeContainer(const PointSymbolAttributeContainer& other);
};

} // namespace nquarex::model::geo
