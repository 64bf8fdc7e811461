#pragma once

#include "base/qt/itemmodels/QRKAbstractCompoundSubject.h"

namespace nquarex::model {

// A browser entry that groups model objects (a set, a kind of object).
class Z4OAbstractCompoundSubject : public rkBase::QRKAbstractCompoundSubject
{
protected:
    Z4OAbstractCompoundSubject() = default;
};

} // namespace nquarex::model
