#pragma once

#include "model/geo/GeoSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"

namespace nquarex::model::geo {

// The symbol styles of plain point data (intersections, active and passive
// points, locations, image locations, data points); also the base of the
// field-notebook and well-marker tables. 3D styles are those of the dip
// table.
class PointSymbolAttributeContainer : public GeoSymbolsAttributeContainer
{
public:
    // Map and section style numbers, known by value.
    using Style = int;

    static const std::string m_s_key;
    // The symbol types of point data.
    static const std::string ACTIVE_POINT;
    static const std::string DATA_POINT;
    static const std::string IMAGE_LOCATION;
    static const std::string INTERSECTION;
    static const std::string LOCATION;
    static const std::string PASSIVE_POINT;

    // withColour decides whether the "Colour" column exists from the start.
    explicit PointSymbolAttributeContainer(AttributeRegistry* registry = nullptr, bool withColour = true);
    ~PointSymbolAttributeContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;
    virtual Geo* clone(AttributeRegistry* registry) const;

    void styles(std::vector<int>& styles, const std::string& name) const override;
    // Fallbacks 1 (map), 1 (section) and 26 (3D).
    int styleMap(std::uint64_t index) const override;
    int styleSection(std::uint64_t index) const override;
    int style3D(std::uint64_t index) const override;
    QString style3DName(int style) const override;
    // Map and section 16, 3D 37 (cross), pixel size 10, not used, the next
    // default colour.
    std::uint64_t addNewDefaultRow(const QString& type) override;
    using GeoSymbolsAttributeContainer::addNewDefaultRow;

    // Appends the six standard point kinds.
    void initDefault();
    // Appends the "Data Point" row unless the table has one.
    void addDataPointStyle();

protected:
    PointSymbolAttributeContainer(AttributeRegistry* registry, GeoType type, bool withColour);
    PointSymbolAttributeContainer(const PointSymbolAttributeContainer& other);
    // Makes the symbol columns, "Colour" only when asked.
    void makeColumns(bool withColour);

private:
    std::uint64_t addRow(const std::string& type, Style map, Style section, int style3D, float lineWidth,
        int pixelSize, float size, bool used);
};

} // namespace nquarex::model::geo
