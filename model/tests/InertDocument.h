#pragma once

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "housekeeping/AbstractDocument.h"

#include <QString>

#include <string>

namespace model_test {

// A document that does nothing of its own: for tests that need the frame to
// hold a document around a model, and nothing of the document/view library.
// Derived test documents give it their model.
class InertDocument : public nquarex::housekeeping::AbstractDocument
{
public:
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
    rkBase::RKCoordinateSystem coordinate_system() const override { return rkBase::RKCoordinateSystem(); }
    bool set_coordinate_system(const rkBase::RKCoordinateSystem&, bool) override { return false; }
    std::string journal_content() const override { return std::string(); }
    void journal_content(const std::string&) override { }
    void journal_addcontent(const std::string&, bool) override { }
    bool journal() const override { return false; }
    bool journal_write(const std::string&) const override { return false; }
    bool journal_write(const QString&) const override { return false; }
    void journal_read(const QString&) override { }
    void setup_work_dir() override { }

protected:
    void update_title() override { }
};

} // namespace model_test
