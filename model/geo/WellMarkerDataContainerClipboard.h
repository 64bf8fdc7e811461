#pragma once

#include "model/geo/WellDataContainer.h"

namespace nquarex::model::geo {

class WellMarkerDataContainer;

// A snapshot of the marker data of one well, taken with copy and put
// into a container with paste (in place of what it held). Tables go in and
// out as copies: the clipboard never shares one with a container.
class WellMarkerDataContainerClipboard
{
public:
    WellMarkerDataContainerClipboard();
    virtual ~WellMarkerDataContainerClipboard();

    // Reads every stored data set of source; false when one has no table.
    bool copy(WellMarkerDataContainer& source);
    // Replaces target's stored data sets; false when a name has no table.
    bool paste(WellMarkerDataContainer& target) const;

private:
    QSet<QString> m_dataNames;
    QMap<QString, QMap<QString, WellDataContainer::DataAttributeType>> m_dataSetAttributeNames;
    QMap<QString, WellDataContainer::DataSetPtr> m_dataSets;
};

} // namespace nquarex::model::geo
