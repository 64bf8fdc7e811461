#pragma once

#include "base/qt/itemmodels/QRKObjectTypesTreeItemModel.h"

namespace nquarex::model {

class Z4OAbstractModelBrowserData;

// The model browser's object-type tree over a model's browser data.
class Z4OAbstractObjectTypesTreeItemModel : public rkBase::QRKObjectTypesTreeItemModel
{
public:
    explicit Z4OAbstractObjectTypesTreeItemModel(Z4OAbstractModelBrowserData* data);

    // The browser data this model belongs to; null for another kind.
    Z4OAbstractModelBrowserData* modelData() const;
};

} // namespace nquarex::model
