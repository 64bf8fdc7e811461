#include "model/inc/Z4OAbstractModelBrowserData.h"

#include "model/inc/Model.h"

namespace nquarex::model {

Z4OAbstractModelBrowserData::Z4OAbstractModelBrowserData() = default;

Z4OAbstractModelBrowserData::~Z4OAbstractModelBrowserData()
{
    attach(nullptr);
}

void Z4OAbstractModelBrowserData::attach(Model* model)
{
    if (model == m_model)
        return;
    if (m_model)
        m_model->setModelData(nullptr);
    m_model = model;
    if (m_model)
        m_model->setModelData(this);
}

void Z4OAbstractModelBrowserData::handleSetChildrenChanged(const GeoId&)
{
}

int Z4OAbstractModelBrowserData::setActiveSection(const GeoId&, bool)
{
    return 0;
}

} // namespace nquarex::model
