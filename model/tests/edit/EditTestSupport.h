#pragma once

#include "housekeeping/DocumentId.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <memory>
#include <string>

namespace edit_test {

// An open document that owns a model built as the product builds one, so
// that commands find the model through the document manager. Closed when
// it goes.
class ModelDocument
{
public:
    ModelDocument();
    ~ModelDocument();
    ModelDocument(const ModelDocument&) = delete;
    ModelDocument& operator=(const ModelDocument&) = delete;

    nquarex::housekeeping::DocumentId id() const { return m_id; }
    nquarex::model::Model& model() const { return *m_model; }
    std::size_t undoSize() const;
    std::size_t redoSize() const;
    void undo() const;
    void redo() const;

private:
    nquarex::housekeeping::DocumentId m_id;
    nquarex::model::Model* m_model = nullptr;
};

// A point cloud on the model's registry with the given number of points.
std::shared_ptr<nquarex::model::Geo> cloudGeo(nquarex::model::Model& model, const std::string& name, int points);

// Everything the edit commands may change, as text: each geo with its
// name, surface name, points, every object attribute and the properties of
// its part attribute sets; the members of each set; the part selection.
std::string dump(const nquarex::model::Model& model);

} // namespace edit_test
