#pragma once

#include "docview/AbstractDocumentSaver.h"
#include "docview/Document.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>
#include <string>

namespace exports_test {

// Documents made by the document manager through the document/view
// library's own factory, all closed again after each test.
class DocumentFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    nquarex::docview::Document& newDocument();
    static nquarex::model::Model& modelOf(const nquarex::docview::Document& document);
    // A named two-vertex polyline or one-vertex point cloud inserted into
    // the document's model.
    static std::shared_ptr<nquarex::model::Geo> addLine(
        nquarex::docview::Document& document, const std::string& name);
    static std::shared_ptr<nquarex::model::Geo> addCloud(
        nquarex::docview::Document& document, const std::string& name);
};

struct SaveRun {
    bool success = false;
    bool cancelled = false;
    bool summaryShown = false;
    QString summary;
};

// Runs the saver inside a save wizard on the URL (with the wizard's
// selected-only and copy flags, and a progress cancelled before the save
// when asked), and reads the summary the wizard showed.
SaveRun runSaveWizard(std::shared_ptr<nquarex::docview::AbstractDocumentSaver> saver, const std::string& url,
    const nquarex::docview::Document& document, bool selected = false, bool copy = false, bool cancel = false);

// What the error log gained since the watch was made.
class LogWatch
{
public:
    LogWatch();
    int count(const std::string& text) const;
    std::string added() const;

private:
    std::size_t m_start = 0;
};

} // namespace exports_test
