#pragma once

#include "housekeeping/DocumentId.h"
#include "model/inc/Model.h"
#include "model/tests/InertDocument.h"

#include <memory>
#include <string>

namespace builder_test {

// A document that owns a model of this library, made by the document
// manager, with a command history like any document.
class BuilderDocument : public model_test::InertDocument
{
public:
    BuilderDocument();
    ~BuilderDocument() override;

    rkBase::RKCoordinateSystem coordinate_system() const override;
    // Kept as given, so that tests see what builders set.
    bool set_coordinate_system(const rkBase::RKCoordinateSystem& system, bool) override;

    nquarex::model::Model& mdl() const;

private:
    std::string m_coordinateSystem;
};

// Opens a fresh document with an empty model for one test and closes it
// (with every other open document) when it goes.
class OpenModel
{
public:
    OpenModel();
    ~OpenModel();
    OpenModel(const OpenModel&) = delete;
    OpenModel& operator=(const OpenModel&) = delete;

    nquarex::housekeeping::DocumentId id() const { return m_id; }
    BuilderDocument& document() const;
    nquarex::model::Model& model() const { return document().mdl(); }

private:
    nquarex::housekeeping::DocumentId m_id;
};

} // namespace builder_test
