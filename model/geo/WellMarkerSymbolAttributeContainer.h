#pragma once

#include "model/geo/PointSymbolAttributeContainer.h"

namespace nquarex::model::geo {

// The symbol styles of well markers: tops, faults, intraformational markers,
// unconformities, topography and plain markers.
class WellMarkerSymbolAttributeContainer : public PointSymbolAttributeContainer
{
public:
    static const std::string m_s_key2;

    explicit WellMarkerSymbolAttributeContainer(AttributeRegistry* registry = nullptr);
    ~WellMarkerSymbolAttributeContainer() override;

    const std::string& key() const override { return m_s_key2; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;
    Geo* clone(AttributeRegistry* registry) const override;
    // Map and section 18, 3D 28 (square), pixel size 8, not used, the next
    // default colour.
    std::uint64_t addNewDefaultRow(const QString& type) override;
    using PointSymbolAttributeContainer::addNewDefaultRow;

    // Appends the default rows and resets the shared settings of every row.
    void initDefault();

protected:
    WellMarkerSymbolAttributeContainer(const WellMarkerSymbolAttributeContainer& other);
};

} // namespace nquarex::model::geo
