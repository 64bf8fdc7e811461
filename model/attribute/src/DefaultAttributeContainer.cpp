#include "model/attribute/DefaultAttributeContainer.h"

namespace nquarex::model::attribute {

int sharedAttributeMetaType()
{
    static const int type = [] {
        const int id = qRegisterMetaType<std::shared_ptr<Attribute>>();
        qRegisterMetaType<std::shared_ptr<Attribute>>("boost::shared_ptr<nquarex::model::Attribute>");
        return id;
    }();
    return type;
}

} // namespace nquarex::model::attribute
