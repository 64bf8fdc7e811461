#pragma once

#include "base/qt/itemmodels/QRKSetsTreeItemModel.h"

namespace nquarex::model {

class Z4OAbstractModelBrowserData;

// The model browser's sets tree over a model's browser data.
class Z4OAbstractSetsTreeItemModel : public rkBase::QRKSetsTreeItemModel
{
public:
    explicit Z4OAbstractSetsTreeItemModel(Z4OAbstractModelBrowserData* data);

    // The browser data this model belongs to; null for another kind.
    Z4OAbstractModelBrowserData* modelData() const;
};

} // namespace nquarex::model
