#pragma once

#include "model/geo/GeoAttributeContainer.h"
#include "model/inc/NullKey.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace nquarex::model::geo {

// The base of the symbol-style tables: a table (see GeoAttributeContainer)
// with one row per symbol type. A row's settings are its columns "Type" (the
// symbol type's name), "Dip Data Map Style", "Dip Data Section Style", "Dip
// Data 3D Style", "line_width", "Pixel Size", "Size", "Colour" and "Used".
// Geos with structural data refer to a row by its item index in their "Dip
// Data Symbol Style" vertex attribute. The concrete tables decide which
// style numbers exist and which a row uses by default.
class GeoSymbolsAttributeContainer : public GeoAttributeContainer
{
public:
    static const std::string m_s_key;

    static double defaultLineWidth() { return 2.0; }
    static int defaultPixelSize() { return 10; }
    static double defaultMetricSize() { return 100.0; }

    explicit GeoSymbolsAttributeContainer(AttributeRegistry* registry = nullptr, GeoType type = eTypeUnknown);
    ~GeoSymbolsAttributeContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;

    // The row's styles; here the stored value, 0 without one. The concrete
    // tables answer their own defaults.
    virtual int styleMap(std::uint64_t index) const;
    virtual int styleSection(std::uint64_t index) const;
    virtual int style3D(std::uint64_t index) const;
    // A display name of a 3D style; empty here.
    virtual QString style3DName(int style) const;
    // Appends a row with the table's defaults for a type it lacks (callers
    // ask getKey first); here default sizes, no styles, not used.
    virtual std::uint64_t addNewDefaultRow(const QString& type);

    // One row's settings; defaults (empty type, invalid colour, 2, 10, 100)
    // for a missing cell or an index that is not a row.
    QString getType(std::uint64_t index) const;
    QColor getColor(std::uint64_t index) const;
    double getLineWidth(std::uint64_t index) const;
    int getPixelSize(std::uint64_t index) const;
    double getMetricSize(std::uint64_t index) const;
    // The type (emptied first) and the colour (left alone without one).
    using GeoAttributeContainer::name;
    void name(std::uint64_t index, QString& type, QColor& colour) const;
    // Every setting at once; all outputs untouched for an index that is not
    // a row.
    void getSettingsForStyle(
        std::uint64_t index, double& lineWidth, QString& type, QColor& colour, int& pixelSize, double& size) const;
    // The first row whose "Type" equals the name exactly; NULL_KEY when none.
    std::uint64_t getKey(const QString& type) const;

    // Appends a row with every setting given; the type is not compared with
    // those of other rows. The form without a 3D style neither makes nor
    // sets that column.
    std::uint64_t addNewDefaultRow(const QString& type, int styleMap, int styleSection, int style3D,
        double lineWidth, int pixelSize, double size, const QColor& colour, bool used);
    std::uint64_t addNewDefaultRow(const QString& type, int styleMap, int styleSection, double lineWidth,
        int pixelSize, double size, const QColor& colour, bool used);

protected:
    GeoSymbolsAttributeContainer(const GeoSymbolsAttributeContainer& other);

    // The column of the name, made with the registry's type when missing.
    std::shared_ptr<AttributeContainer> column(const std::string& name);
    // The stored style of a row as an integer; fallback for a missing
    // column, an index that is not a row or an invalid value.
    int storedStyle(const std::string& column, std::uint64_t index, int fallback) const;
    // Sets the display types of the style columns (icons for map and
    // section, names for 3D); the values stay integers.
    void markStyleColumns();
};

} // namespace nquarex::model::geo
