#include "exports/src/ExportDocumentSaver.h"

#include "docview/Document.h"
#include "exports/src/ExportDataInformation.h"
#include "housekeeping/AbstractDataInformationFactory.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "utilities/FileNaming.h"

#include <QFile>
#include <QFileInfo>

#include <set>
#include <sstream>

namespace nquarex::exports {

namespace {

// The export wizard hands object ids over as int; the model's stream form
// turns them back into ids.
model::GeoId _convert_geo_id(int value)
{
    std::stringstream text;
    text << value;
    model::GeoId geoid;
    text >> geoid;
    if (geoid == model::GeoId::null()) {
        housekeeping::ErrorProtocol::const_instance().log_assert("geoid != model::GeoId::null()",
            "class nquarex::model::GeoId __cdecl _convert_geo_id(int)", "exports/src/ExportDataInformation", 28);
    }
    return geoid;
}

} // namespace

ExportDocumentSaver::ExportDocumentSaver(const std::string& key)
    : AbstractDocumentSaver(key)
{
    for (const char* type : { "Label", "FourDQuarexFractureSet", "ThreeDQuarexFractures", "CornerPtVolume", "Grid2",
             "MeshSurface", "Pin2", "Polygon", "PolyLine", "Post2", "Well", "TetraVolume", "StratColumn",
             "VertexCloud", "PointReferencedImage", "NonReferencedImage", "HorizontalImage", "SegyImage",
             "VerticalImage" })
        m_supported_types.insert(type);
}

ExportDocumentSaver::~ExportDocumentSaver() = default;

void ExportDocumentSaver::buildDataInfo(const QString& fileName, const std::vector<int>& geoIds,
    const std::vector<std::string>& geoNames, const std::vector<std::string>& attributeNames)
{
    auto& document = dynamic_cast<docview::Document&>(housekeeping::DocumentManager::instance().current_document());
    auto record = std::dynamic_pointer_cast<ExportDataInformation>(
        housekeeping::AbstractDataInformationFactory::create(key()));
    if (!record) {
        // A record kind that does not derive from ours cannot carry the
        // choices: say so instead of writing through a null record.
        throw std::runtime_error("The data information registered under '" + key()
            + "' is not an export data information");
    }
    std::vector<model::GeoId> ids;
    ids.reserve(geoIds.size());
    for (int id : geoIds)
        ids.push_back(_convert_geo_id(id));
    record->setGeoIds(ids);
    record->setGeoNames(geoNames);
    record->setAttributeNames(attributeNames);

    document.dataExport(
        std::make_shared<housekeeping::DataSource>(utilities::filesystem_to_url(fileName.toStdString()), record));
}

bool ExportDocumentSaver::fileWriteStatus(
    const std::vector<std::string>& fileNames, bool& exists, bool& notWritable, bool& notCreatable)
{
    for (const std::string& name : fileNames) {
        const QString path = QString::fromUtf8(name.c_str());
        const QFileInfo info(path);
        if (info.exists()) {
            exists = true;
            if (!info.isWritable())
                notWritable = true;
            continue;
        }
        QFile probe(path);
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
        } else {
            notCreatable = true;
        }
    }
    return !exists && !notWritable && !notCreatable;
}

bool ExportDocumentSaver::isValidGeo(const std::shared_ptr<model::Geo>& geo) const
{
    return geo != nullptr;
}

void ExportDocumentSaver::getUniqueGeoNames(
    const std::vector<int>& geoIds, std::vector<std::shared_ptr<model::Geo>>& geos, std::map<int, QString>& names)
{
    auto& model = dynamic_cast<model::Model&>(housekeeping::DocumentManager::instance().current_document().model());
    std::map<QString, std::set<int>> users;
    for (int value : geoIds) {
        const model::GeoId id = model::GeoIdFromInteger(static_cast<unsigned long long>(static_cast<long long>(value)));
        const auto it = model.find(id);
        std::shared_ptr<model::Geo> geo = it != model.end() ? it->second : nullptr;
        if (!isValidGeo(geo))
            continue;
        geos.push_back(geo);
        users[QString::fromUtf8(geo->name().c_str())].insert(static_cast<int>(geo->id().getId()));
    }
    for (const auto& [name, ids] : users) {
        if (ids.size() == 1) {
            names[*ids.begin()] = name;
            continue;
        }
        for (int id : ids)
            names[id] = name + QLatin1Char('_') + QString::number(id);
    }
}

} // namespace nquarex::exports
