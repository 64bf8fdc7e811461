#pragma once

#include "docview/AbstractDocumentSaver.h"

#include <QString>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace nquarex::model {
class Geo;
}

namespace nquarex::exports {

// The common base of the savers and exporters that write the current
// document, or some of its objects, to files. It fixes the object kinds a
// saver of the family can write, builds the export's options record and
// attaches it to the current document, checks output files before anything
// is written, and gives every chosen object a name no other one shares.
// Concrete savers supply both save_document forms, ok_to_save and
// correct_save_name. GUI thread only.
class ExportDocumentSaver : public docview::AbstractDocumentSaver
{
public:
    ExportDocumentSaver(const ExportDocumentSaver&) = default;
    ExportDocumentSaver& operator=(const ExportDocumentSaver&) = default;
    ~ExportDocumentSaver() override;

    // Makes the record registered under the saver's key, fills it with the
    // chosen ids, names and attribute names, makes it the current document's
    // export data source and lets every option sheet write into it. The
    // registry's error for an unknown key and a bad cast for a current
    // document of another class reach the caller.
    void buildDataInfo(const QString& fileName, const std::vector<int>& geoIds,
        const std::vector<std::string>& geoNames, const std::vector<std::string>& attributeNames) override;

protected:
    explicit ExportDocumentSaver(const std::string& key);

    // Checks the output files: raises exists (and notWritable for an
    // existing read-only file) or notCreatable (a missing file that cannot
    // be made; a probe file is removed again). Flags are only raised; true
    // when none is raised.
    static bool fileWriteStatus(
        const std::vector<std::string>& fileNames, bool& exists, bool& notWritable, bool& notCreatable);

    // Whether the saver can write the object; the base accepts any object.
    virtual bool isValidGeo(const std::shared_ptr<model::Geo>& geo) const;
    // Appends the writable objects of the ids (in input order) and names
    // each: an own name stays, a name shared by several objects gets "_" and
    // the object's id for each of them.
    virtual void getUniqueGeoNames(const std::vector<int>& geoIds, std::vector<std::shared_ptr<model::Geo>>& geos,
        std::map<int, QString>& names);
};

} // namespace nquarex::exports
