#pragma once

#include "model/geo/GeoAttributeContainer.h"
#include "model/inc/NullKey.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <vector>

namespace nquarex::model::geo {

// The base of the symbol-style tables: one row per symbol type (its "Type"
// text, the symbol's name) with its colour, its symbol styles in the map
// view, the section view and 3D, its line width, pixel size and size. Rows
// keep their key for the life of the table; keys are handed out from 1 and
// never equal NULL_KEY. Geos with structural data refer to rows by key in
// their "Dip Data Symbol Style" vertex attribute.
class GeoSymbolsAttributeContainer : public GeoAttributeContainer
{
public:
    static const std::string m_s_key;

    explicit GeoSymbolsAttributeContainer(AttributeRegistry* registry, GeoType type);
    ~GeoSymbolsAttributeContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;

    // Number of rows.
    int size() const { return int(m_rows.size()); }
    // The row keys in row order (a copy).
    std::vector<std::uint64_t> keys() const;
    // The row's type text and colour; false (outputs untouched) for a key no
    // row has.
    bool name(std::uint64_t key, QString& type, QColor& colour) const;
    // The key of the first row of that type text; NULL_KEY when none has it.
    std::uint64_t getKey(const QString& type) const;
    // The row's settings; a key no row has gives line width 2, pixel size 10
    // and size 100, an empty type and an invalid colour, and false.
    bool getSettingsForStyle(
        std::uint64_t key, double& lineWidth, QString& type, QColor& colour, int& pixelSize, double& size) const;
    // The row's symbol styles; 0 for a key no row has.
    virtual int styleMap(std::uint64_t key) const;
    virtual int styleSection(std::uint64_t key) const;
    virtual int style3D(std::uint64_t key) const;
    // Appends a row and returns its key. The form without a 3D style gives
    // the row the map style in 3D. The last argument is kept for the callers
    // that pass it; it changes nothing here.
    std::uint64_t addNewDefaultRow(const QString& type, int styleMap, int styleSection, int style3D,
        double lineWidth, int pixelSize, double size, const QColor& colour, bool flag);
    std::uint64_t addNewDefaultRow(const QString& type, int styleMap, int styleSection, double lineWidth,
        int pixelSize, double size, const QColor& colour, bool flag);

protected:
    GeoSymbolsAttributeContainer(const GeoSymbolsAttributeContainer& other);

private:
    struct Row
    {
        std::uint64_t key = 0;
        QString type;
        QColor colour;
        int styleMap = 0;
        int styleSection = 0;
        int style3D = 0;
        double lineWidth = 2.0;
        int pixelSize = 10;
        double size = 100.0;
    };
    const Row* row(std::uint64_t key) const;

    std::vector<Row> m_rows;
    std::uint64_t m_nextKey = 1;
};

} // namespace nquarex::model::geo
