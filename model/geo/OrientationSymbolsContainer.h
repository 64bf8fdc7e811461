#pragma once

#include "model/geo/GeoSymbolsAttributeContainer.h"

#include <QMap>

namespace nquarex::model::geo {

// The symbol styles of dip (orientation) data: one row per kind of planar
// measurement. Its 3D style numbers and names are shared by the point,
// field-notebook and well-marker tables.
class OrientationSymbolsContainer : public GeoSymbolsAttributeContainer
{
public:
    // Style numbers: map styles 0-6, 36, 41, 42; section styles 5-19, 43,
    // 44; 3D styles as named by styleList3D.
    enum Style : int
    {
        eStyle3DCircle = 24,
        eStyle3DTriangle = 25,
        eStyle3DSphere = 26,
        eStyle3DCube = 27,
        eStyle3DSquare = 28,
        eStyle3DLineNormal = 30,
        eStyle3DLineDip = 31,
        eStyle3DLineStrike = 32,
        eStyle3DCross = 37,
        eStyle3DOrigin = 38,
        eStyle3DCone = 39,
        eStyle3DCylinder = 40
    };

    static const std::string m_s_key;

    explicit OrientationSymbolsContainer(AttributeRegistry* registry = nullptr);
    ~OrientationSymbolsContainer() override;

    const std::string& key() const override { return m_s_key; }
    Geo* create() const override;
    Geo* clone() const override;
    bool accept(GeoVisitor& visitor) const override;
    bool accept(GeoVisitor& visitor) override;
    // A copy moved onto another registry.
    virtual Geo* clone(AttributeRegistry* registry) const;

    void styles(std::vector<int>& styles, const std::string& name) const override;
    // Fallbacks 0 (map), 9 (section) and 24 (3D).
    int styleMap(std::uint64_t index) const override;
    int styleSection(std::uint64_t index) const override;
    int style3D(std::uint64_t index) const override;
    // "dummyName" for a number without a name.
    QString style3DName(int style) const override;
    // Map 0, section 9, 3D 24, the next default colour, not used.
    std::uint64_t addNewDefaultRow(const QString& type) override;
    using GeoSymbolsAttributeContainer::addNewDefaultRow;

    // Appends Bedding, Overturned Bedding, First and Second Foliation and
    // Joint, and resets the sizes of every row.
    void initDefault();
    // The row's "Used"; true when it cannot be read.
    bool isUsed(std::uint64_t index);

    static QMap<int, QString> styleList3D();
    // Whether the style is drawn as a section-view symbol: every style but
    // the map styles.
    static bool is2DStyle(int style);

protected:
    OrientationSymbolsContainer(const OrientationSymbolsContainer& other);

private:
    void makeColumns();
};

} // namespace nquarex::model::geo
