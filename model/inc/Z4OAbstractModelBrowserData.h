#pragma once

#include "model/inc/GeoId.h"

namespace nquarex::model {

class Model;

// The data behind the application's model browser. It attaches itself to a
// model (Model::setModelData) so that the model can tell it when the child
// list of a set, or the top level of section sets, has changed.
class Z4OAbstractModelBrowserData
{
public:
    Z4OAbstractModelBrowserData();
    Z4OAbstractModelBrowserData(const Z4OAbstractModelBrowserData&) = delete;
    Z4OAbstractModelBrowserData& operator=(const Z4OAbstractModelBrowserData&) = delete;
    // Detaches from the model it is attached to.
    virtual ~Z4OAbstractModelBrowserData();

    // Registers with the model (null detaches); one model at a time.
    void attach(Model* model);
    Model* model() const { return m_model; }

    // The children of the set id, or of the top level for the null id, changed.
    virtual void handleSetChildrenChanged(const GeoId& id);
    // Makes the section the browser's active one; the base does nothing.
    virtual int setActiveSection(const GeoId& id, bool active);

private:
    Model* m_model = nullptr;
};

} // namespace nquarex::model
