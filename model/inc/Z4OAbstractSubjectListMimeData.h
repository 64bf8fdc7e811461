#pragma once

#include "base/qt/itemmodels/QRKSubjectListMimeData.h"
#include "model/inc/GeoId.h"

namespace nquarex::model {

// Dragged browser entries; a drop target asks for the one set dragged.
class Z4OAbstractSubjectListMimeData : public rkBase::QRKSubjectListMimeData
{
    Q_OBJECT

public:
    explicit Z4OAbstractSubjectListMimeData(const rkBase::QRKAbstractItemModel* model);

    virtual GeoId singleSet() const = 0;
};

} // namespace nquarex::model
