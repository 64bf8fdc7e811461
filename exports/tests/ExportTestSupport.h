#pragma once

#include "docview/Document.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"

#include <gtest/gtest.h>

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
