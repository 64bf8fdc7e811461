#pragma once

#include "import/AbstractFileReader.h"
#include "import/rkx/dxf/src/DimeDXFImport.h"
#include "import/rkx/dxf/src/RkxDXFImport.h"

namespace nquarex::import::dxf {

// The DXF importer ("DXF"): reads every file of a data source into a
// document through one of three readers, chosen from the first file: the
// reader of the 2D product's dialect when the first file is in it, the DIME
// reader when the options ask for it, otherwise the general DXF reader of
// the readers library through the model's import bridge. The options come
// in a common import options record and are kept in the settings under
// "DXF" as the next defaults. Each file is judged by whether the document
// gained objects. GUI thread (the readers may show questions).
class DXFImport : public AbstractFileReader
{
public:
    DXFImport();
    ~DXFImport() override;

    std::string name() override;
    ImportState open(std::shared_ptr<housekeeping::DataSource> source,
        const housekeeping::DocumentId& document, bool importing, rkBase::AbstractProgress* progress,
        bool inserting) override;
    std::string dialog_filter() override;
    std::vector<std::string> supported_extentions() const override;
    // Bit Recognised for a ".dxf" file (any case) that the dialect test or
    // the DXF file test accepts; other suffixes are refused unopened.
    Verification verify(const std::string& url, QString& message) override;

private:
    DimeDXFImport m_dime;
    RkxDXFImport m_rkx;
};

} // namespace nquarex::import::dxf
