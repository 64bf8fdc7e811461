#pragma once

#include "housekeeping/AbstractDocument.h"
#include "housekeeping/AbstractModel.h"

#include <functional>
#include <string>

namespace hk_test {

// A model of the tests: a number of objects, nothing else.
class TestModel : public nquarex::housekeeping::AbstractModel
{
public:
    TestModel() = default;

    AbstractModel* create() const override { return new TestModel; }
    bool empty() const override { return objects == 0; }
    std::uint64_t size() const override { return objects; }
    void clear() override { objects = 0; }
    const std::string& model_type() const override;
    void setupDatabase(const QString& path) override { database = path; }
    void mergeDatabase(const QString&) override { }
    QString getDatabasePath() const override { return database; }

    std::uint64_t objects = 0;
    QString database;
};

// The document of the tests, registered as the one document product: it
// keeps its marks in members and can refuse to close.
class TestDocument : public nquarex::housekeeping::AbstractDocument
{
public:
    TestDocument();
    ~TestDocument() override;

    void modified(bool modified) const override { m_modified = modified; }
    bool modified() const override { return m_modified; }
    void buildModel() override { AbstractDocument::buildModel(); }
    void buildModelAfterImport(int) override { }
    void update() override { }
    void recordContext() override { }
    void clearContext() override { }
    void set_cursor_busy(bool busy) override { m_cursor_busy = busy; }
    bool is_cursor_busy() const override { return m_cursor_busy; }
    bool prepare_to_be_destroyed(bool ask, bool revert) override;
    rkBase::RKCoordinateSystem coordinate_system() const override;
    bool set_coordinate_system(const rkBase::RKCoordinateSystem&, bool) override { return false; }
    std::string journal_content() const override { return std::string(); }
    void journal_content(const std::string&) override { }
    void journal_addcontent(const std::string&, bool) override { }
    bool journal() const override { return false; }
    bool journal_write(const std::string&) const override { return false; }
    bool journal_write(const QString&) const override { return false; }
    void journal_read(const QString&) override { }
    // As the document/view library does: a "vedra" folder of its own.
    void setup_work_dir() override;

    // Gives the document a model with that many objects.
    TestModel& give_model(std::uint64_t objects = 0);

    bool refuse_to_close = false;
    bool last_ask = false;
    int title_updates = 0;
    // Called when the document is destroyed.
    std::function<void()> on_destroyed;

protected:
    void update_title() override { ++title_updates; }

private:
    mutable bool m_modified = false;
    bool m_cursor_busy = false;
};

// The document made by the next create_document(), as a TestDocument.
TestDocument& createDocument();

// Destroys every open document without asking, so that a test starts with none.
void closeAllDocuments();

} // namespace hk_test
