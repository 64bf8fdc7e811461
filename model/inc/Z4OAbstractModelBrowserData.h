#pragma once

#include "base/qt/itemmodels/QRKAbstractModelBrowserData.h"
#include "model/inc/GeoId.h"

#include <QObject>

namespace nquarex::model {

class Model;

// The data behind the application's model browser, tied to one model: it
// attaches itself to the model (Model::setModelData), hands the model's
// attribute registry to the browser framework and receives, through the
// handlers below, the model changes that the browser shows. The concrete
// browser lives in the tool library; the handlers here do nothing.
class Z4OAbstractModelBrowserData : public rkBase::QRKAbstractModelBrowserData
{
    Q_OBJECT

public:
    Z4OAbstractModelBrowserData();
    // With a model: attaches to it and restarts.
    explicit Z4OAbstractModelBrowserData(Model* model);
    Z4OAbstractModelBrowserData(const Z4OAbstractModelBrowserData&) = delete;
    Z4OAbstractModelBrowserData& operator=(const Z4OAbstractModelBrowserData&) = delete;
    // Detaches from the model it is attached to.
    ~Z4OAbstractModelBrowserData() override;

    // Registers with the model (null detaches); one model at a time.
    void attach(Model* model);
    // Attaches to a model and restarts; a null model changes nothing.
    void setModel(Model* model);
    Model& model() { return *m_model; }
    const Model& model() const { return *m_model; }
    bool valid() const { return m_model != nullptr; }

    void activate() override { }
    void deactivate() override { }

    // The model changes the browser follows; inserted geos come with false
    // when a very large message also changed sets.
    virtual void handleGeoAdded(const GeoId& id, bool single);
    virtual void handleGeoDeleted(const GeoId& id);
    virtual void handleGeoChanged(const GeoId& id);
    virtual void handleSetAdded(const GeoId& id);
    virtual void handleSetDeleted(const GeoId& id);
    virtual void handleSetChanged(const GeoId& id);
    // The children of the set id, or of the top level for the null id, changed.
    virtual void handleSetChildrenChanged(const GeoId& id);
    virtual void handleCubeAdded(const GeoId& id);
    virtual void handleCubeDeleted(const GeoId& id);
    virtual void handleCubeChanged(const GeoId& id);
    // Makes the section the browser's active one; the base does nothing.
    virtual int setActiveSection(const GeoId& id, bool active);

private:
    Model* m_model = nullptr;
};

} // namespace nquarex::model
