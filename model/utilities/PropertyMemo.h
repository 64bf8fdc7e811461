#pragma once

#include "model/inc/GeoId.h"

#include <memory>
#include <string>

namespace nquarex::model {
class Attribute;
class AttributeContainer;
class Model;
} // namespace nquarex::model

namespace nquarex::model::mdl_utilities {

// Everything one geo holds under one named property: its object value and
// its vertex, face and cell columns. A command that is about to change the
// property takes a memo per geo and restores it on undo; a property the geo
// did not have is then removed again entirely. Restoring hands the memo's
// clones to the geo and empties the memo, so each memo restores once.
//
// A memo taken while its geo was not in the model remembers nothing, and
// restoring it leaves the geo alone even when the geo has appeared since.
class PropertyMemo
{
public:
    // Memorises at once.
    PropertyMemo(Model* model, const GeoId& id, const std::string& propertyName);
    PropertyMemo(const PropertyMemo&) = delete;
    PropertyMemo& operator=(const PropertyMemo&) = delete;
    ~PropertyMemo();

    // Puts the memorised state back; nothing when the geo has left the model
    // (the memo then keeps its contents).
    void restore();

    int propertyIndex() const { return m_propertyIndex; }
    bool propertyExisted() const { return m_propertyExisted; }

private:
    void memorize();
    void clear();

    Model* m_model;
    GeoId m_id;
    std::string m_propertyName;
    int m_propertyIndex = 0;
    bool m_propertyExisted = false;
    std::shared_ptr<Attribute> m_objectValue;
    std::shared_ptr<AttributeContainer> m_vertexColumn;
    std::shared_ptr<AttributeContainer> m_faceColumn;
    std::shared_ptr<AttributeContainer> m_cellColumn;
    // Whether a geo was found to memorise; without one there is nothing
    // that restoring may put back or erase.
    bool m_memorised = false;
};

} // namespace nquarex::model::mdl_utilities
