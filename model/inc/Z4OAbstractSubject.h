#pragma once

#include "base/qt/itemmodels/QRKAbstractSubject.h"

namespace nquarex::model {

// A model object as the browser shows it: no data, not editable,
// selectable and checkable until a subclass says otherwise.
class Z4OAbstractSubject : public rkBase::QRKAbstractSubject
{
public:
    QVariant data(int field, int role) const override;
    bool setData(int field, const QVariant& value, int role) override;
    bool isSelectable(int field) const override;
    bool isCheckable(int field) const override;
    void setSelected(bool selected) override;
    bool isSelected() const override;

protected:
    Z4OAbstractSubject() = default;
};

} // namespace nquarex::model
