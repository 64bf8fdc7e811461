#pragma once

#include "housekeeping/DocumentId.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/PropertyMessage.h"

#include <QObject>

#include <memory>
#include <string>
#include <vector>

namespace attr_test {

namespace model = nquarex::model;

// A geo with nothing but its attributes.
class TestGeo : public nquarex::model::Geo
{
public:
    explicit TestGeo(nquarex::model::AttributeRegistry* registry = nullptr)
        : Geo(registry)
    {
    }
    const std::string& key() const override;
    bool empty() const override { return false; }
};

// A model whose geos the tests put in directly.
class TestModel : public nquarex::model::Model
{
public:
    nquarex::model::Model* create() const override { return new TestModel; }
    bool empty() const override { return m_geos.empty(); }
    void clear() override { m_geos.clear(); }
    const std::string& model_type() const override;
    void setupDatabase(const QString&) override { }
    void mergeDatabase(const QString&) override { }
    QString getDatabasePath() const override { return QString(); }

    // A new geo owned by this model under the identifier.
    std::shared_ptr<TestGeo> add_geo(std::uint64_t id);
};

// Opens a document and makes it the model's parent; closes it when it goes.
class OpenDocument
{
public:
    explicit OpenDocument(nquarex::model::Model& model);
    ~OpenDocument();
    OpenDocument(const OpenDocument&) = delete;
    OpenDocument& operator=(const OpenDocument&) = delete;

    nquarex::housekeeping::DocumentId id() const { return m_id; }

private:
    nquarex::housekeeping::DocumentId m_id;
};

// Keeps copies of the model and property messages delivered while it lives.
class MessageRecorder : public QObject
{
    Q_OBJECT

public:
    MessageRecorder();
    ~MessageRecorder() override;

    std::vector<nquarex::model::PropertyMessage::PropertyChange> properties;
    std::vector<nquarex::housekeeping::DocumentId> propertyDocuments;
    std::vector<nquarex::model::ModelMessage::GeoChangeMap> models;

public slots:
    void handle_message(model::PropertyMessage& message);
    void handle_message(model::ModelMessage& message);
};

} // namespace attr_test
