#pragma once

#include "model/geo/WellDataContainer.h"

namespace nquarex::model::geo {

class GeoSymbolsAttributeContainer;

// The marker data of a well: formation tops, picks and dips along the path,
// one row per marker. In practice one data set ("marker data 1"), found
// through the well's "$Well_Marker_Data_ID" and stored in a ".wmd" file.
class WellMarkerDataContainer : public WellDataContainer
{
public:
    explicit WellMarkerDataContainer(Well* well);
    ~WellMarkerDataContainer() override;

    std::string dataIDAttribute() const override;
    // The stored id unless regenerate, else the well's name and id; no
    // parent well is consulted.
    QString dataSetID(bool regenerate) override;

    // The first data set held in memory (stored before merged); never reads.
    DataSetPtr getDataSet() const;
    using WellDataContainer::getDataSet;
    // The first data-set name, loaded or not; empty without one.
    QString getDataSetName() const;

    void setDipSymbolContainer(std::shared_ptr<GeoSymbolsAttributeContainer> table) { m_dipSymbolContainer = table; }
    void setOrientationSymbolContainer(std::shared_ptr<GeoSymbolsAttributeContainer> table)
    {
        m_orientationSymbolContainer = table;
    }
    void setWellMarkerSymbolContainer(std::shared_ptr<GeoSymbolsAttributeContainer> table)
    {
        m_wellMarkerSymbolContainer = table;
    }

protected:
    QString dataSetTypeString() const override;
    QString dataSetTypeShortString() const override { return QStringLiteral("marker data"); }
    QString dataDirectoryName() const override { return QStringLiteral("well_marker_data/"); }
    QString dataFileExtension(bool withDot) const override;
    std::string dataNamePrefix() const override { return "$Well_Marker_Data_Name_"; }
    std::string dataNamePrefix2() const override { return "$well_marker_data_name"; }
    void initDataSetNames() override;

private:
    std::shared_ptr<GeoSymbolsAttributeContainer> m_dipSymbolContainer;
    std::shared_ptr<GeoSymbolsAttributeContainer> m_orientationSymbolContainer;
    std::shared_ptr<GeoSymbolsAttributeContainer> m_wellMarkerSymbolContainer;
};

} // namespace nquarex::model::geo
