#pragma once

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/DocumentId.h"
#include "model/inc/Model.h"

#include <memory>
#include <string>

namespace render_test {

// A document that owns a model of the model library, as the product's
// documents do, made through the document manager.
class RenderDocument : public nquarex::housekeeping::AbstractDocument
{
public:
    RenderDocument();
    ~RenderDocument() override;

    void modified(bool) const override {}
    bool modified() const override { return false; }
    void buildModel() override {}
    void buildModelAfterImport(int) override {}
    void update() override {}
    void recordContext() override {}
    void clearContext() override {}
    void set_cursor_busy(bool) override {}
    bool is_cursor_busy() const override { return false; }
    bool prepare_to_be_destroyed(bool, bool) override { return true; }
    rkBase::RKCoordinateSystem coordinate_system() const override;
    bool set_coordinate_system(const rkBase::RKCoordinateSystem&, bool) override { return false; }
    std::string journal_content() const override { return std::string(); }
    void journal_content(const std::string&) override {}
    void journal_addcontent(const std::string&, bool) override {}
    bool journal() const override { return false; }
    bool journal_write(const std::string&) const override { return false; }
    bool journal_write(const QString&) const override { return false; }
    void journal_read(const QString&) override {}
    void setup_work_dir() override {}

protected:
    void update_title() override {}
};

// One open document with an empty model for the length of a test; closes
// every open document when it goes.
class OpenModel
{
public:
    OpenModel();
    ~OpenModel();
    OpenModel(const OpenModel&) = delete;
    OpenModel& operator=(const OpenModel&) = delete;

    nquarex::housekeeping::DocumentId id() const { return m_id; }
    nquarex::model::Model& model() const;
    // Inserts a point cloud of n points named name; returns its identifier.
    nquarex::model::GeoId addCloud(const std::string& name, int points = 3);

private:
    nquarex::housekeeping::DocumentId m_id;
};

} // namespace render_test
