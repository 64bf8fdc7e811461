#include "model/inc/Z4OAbstractModelBrowserData.h"

#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"

namespace nquarex::model {

Z4OAbstractModelBrowserData::Z4OAbstractModelBrowserData() = default;

Z4OAbstractModelBrowserData::Z4OAbstractModelBrowserData(Model* model)
{
    setModel(model);
}

Z4OAbstractModelBrowserData::~Z4OAbstractModelBrowserData()
{
    attach(nullptr);
}

void Z4OAbstractModelBrowserData::attach(Model* model)
{
    if (model == m_model)
        return;
    if (m_model) {
        m_model->setModelData(nullptr);
        setRegistry(nullptr);
    }
    m_model = model;
    if (m_model) {
        setRegistry(&m_model->attribute_registry());
        m_model->setModelData(this);
    }
}

void Z4OAbstractModelBrowserData::setModel(Model* model)
{
    if (!model)
        return;
    attach(model);
    restart();
}

void Z4OAbstractModelBrowserData::handleGeoAdded(const GeoId&, bool) { }
void Z4OAbstractModelBrowserData::handleGeoDeleted(const GeoId&) { }
void Z4OAbstractModelBrowserData::handleGeoChanged(const GeoId&) { }
void Z4OAbstractModelBrowserData::handleSetAdded(const GeoId&) { }
void Z4OAbstractModelBrowserData::handleSetDeleted(const GeoId&) { }
void Z4OAbstractModelBrowserData::handleSetChanged(const GeoId&) { }
void Z4OAbstractModelBrowserData::handleSetChildrenChanged(const GeoId&) { }
void Z4OAbstractModelBrowserData::handleCubeAdded(const GeoId&) { }
void Z4OAbstractModelBrowserData::handleCubeDeleted(const GeoId&) { }
void Z4OAbstractModelBrowserData::handleCubeChanged(const GeoId&) { }

int Z4OAbstractModelBrowserData::setActiveSection(const GeoId&, bool)
{
    return 0;
}

} // namespace nquarex::model
