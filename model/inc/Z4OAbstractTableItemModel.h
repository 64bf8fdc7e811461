#pragma once

#include "base/qt/itemmodels/QRKTableItemModel.h"

namespace nquarex::model {

class Z4OAbstractModelBrowserData;

// The model browser's object table over a model's browser data.
class Z4OAbstractTableItemModel : public rkBase::QRKTableItemModel
{
public:
    explicit Z4OAbstractTableItemModel(Z4OAbstractModelBrowserData* data);

    // The browser data this model belongs to; null for another kind.
    Z4OAbstractModelBrowserData* modelData() const;
};

} // namespace nquarex::model
