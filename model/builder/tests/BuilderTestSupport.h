#pragma once

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DocumentId.h"
#include "model/inc/Model.h"

#include <memory>
#include <string>

namespace builder_test {

// A document that owns a model of this library, made by the document
// manager, with a command history like any document.
class BuilderDocument : public nquarex::housekeeping::AbstractDocument
{
public:
    BuilderDocument();
    ~BuilderDocument() override;

    void modified(bool) const override { }
    bool modified() const override { return false; }
    void buildModel() override { }
    void buildModelAfterImport(int) override { }
    void update() override { }
    void recordContext() override { }
    void clearContext() override { }
    void set_cursor_busy(bool) override { }
    bool is_cursor_busy() const override { return false; }
    bool prepare_to_be_destroyed(bool, bool) override { return true; }
    rkBase::RKCoordinateSystem coordinate_system() const override;
    // Kept as given, so that tests see what builders set.
    bool set_coordinate_system(const rkBase::RKCoordinateSystem& system, bool) override;
    std::string journal_content() const override { return std::string(); }
    void journal_content(const std::string&) override { }
    void journal_addcontent(const std::string&, bool) override { }
    bool journal() const override { return false; }
    bool journal_write(const std::string&) const override { return false; }
    bool journal_write(const QString&) const override { return false; }
    void journal_read(const QString&) override { }
    void setup_work_dir() override { }

    nquarex::model::Model& mdl() const;

protected:
    void update_title() override { }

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
