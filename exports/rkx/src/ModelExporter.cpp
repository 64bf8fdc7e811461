#include "exports/rkx/src/ModelExporter.h"

#include "docview/AbstractView.h"
#include "docview/AbstractViewItem.h"
#include "docview/Document.h"
#include "exports/rkx/src/AbstractGeoExporter.h"
#include "exports/rkx/src/AbstractGeoExporterFactory.h"
#include "exports/rkx/src/XMLWriter.h"
#include "housekeeping/ErrorHandler.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/geo/AbstractImage.h"
#include "model/geo/FaultSymbolsAttributeContainer.h"
#include "model/geo/FoldSymbolsAttributeContainer.h"
#include "model/geo/LineationSymbolsAttributeContainer.h"
#include "model/geo/OrientationSymbolsContainer.h"
#include "model/geo/PointSymbolAttributeContainer.h"
#include "model/geo/StratColumnContainer.h"
#include "model/geo/WellMarkerSymbolAttributeContainer.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Geo.h"
#include "model/inc/Model.h"
#include "platform/xferlib/BIOStream.h"
#include "platform/xferlib/BString.h"
#include "utilities/Exception.h"
#include "utilities/FileNaming.h"
#include "utilities/TemporaryDirectory.h"

#include <QDir>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace nquarex::exports::rkx {

namespace {

// The namespace of the format's schema files; the reader of the format
// names the same.
const char* const schemaBase = "http://www.kestrane.example/schema/";

std::int32_t low32(const model::GeoId& id)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(id.getId() & 0xffffffffu));
}

int geoKindCode(std::string key)
{
    xferlib::BString text(key.c_str(), 0);
    text.SelfTrim();
    text.SelfLCase();
    static const std::map<std::string, int> codes { { "vertexcloud", 1 }, { "polyline", 2 }, { "polygon", 3 },
        { "meshsurface", 4 }, { "grid2", 5 }, { "pin2", 6 }, { "post2", 7 }, { "label", 8 },
        { "threedquarexfractures", 9 }, { "fourdquarexfractureset", 10 }, { "well", 11 }, { "tetravolume", 12 } };
    const auto it = codes.find(text.stdString());
    return it == codes.end() ? 1 : it->second;
}

// The decimal number of the text, 0 when it is not one.
long long readNumber(const std::string& text)
{
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return 0;
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

ModelExporter::ModelExporter(const docview::Document& document, const model::Model& model)
    : m_model(&model)
    , m_document(&document)
{
}

ModelExporter::ModelExporter(const docview::Document& document, const model::Model& model,
    std::shared_ptr<utilities::TemporaryDirectory>& directory)
    : m_model(&model)
    , m_document(&document)
    , m_temporaryDirectory(directory)
{
    if (m_temporaryDirectory) {
        m_temporaryPath = utilities::url_to_filesystem(m_temporaryDirectory->url()).toStdString();
        formatPath(m_temporaryPath);
    }
}

ModelExporter::~ModelExporter()
{
    delete m_writer;
}

void ModelExporter::version(const std::string& text)
{
    m_version = static_cast<int>(std::lround(std::atof(text.c_str()) * 10.0));
}

void ModelExporter::restrictedGeos(const std::set<model::GeoId>& geos)
{
    if (&geos != &m_restrictedGeos)
        m_restrictedGeos = geos;
}

void ModelExporter::restrictedAttributes(const std::set<std::string>& names)
{
    if (&names != &m_restrictedAttributes)
        m_restrictedAttributes = names;
}

void ModelExporter::setProgressFunc(ProgressFunc function, void* userData)
{
    m_progress = function;
    m_progressData = userData;
}

int ModelExporter::getNoObjects() const
{
    return static_cast<int>(m_model->size());
}

const model::AttributeRegistry& ModelExporter::registry() const
{
    return m_model->attribute_registry();
}

XMLWriter& ModelExporter::writer()
{
    if (!m_writer)
        throw Exception(7014, "The XML writer is used outside the writing of a document", __FILE__, __LINE__);
    return *m_writer;
}

bool ModelExporter::isJournal() const
{
    return m_document->journal();
}

void ModelExporter::getJournal(std::string& journal) const
{
    journal = m_document->journal_content();
}

void ModelExporter::addChildGeo(const model::GeoId& parent, const model::GeoId& child)
{
    m_childGeos[parent].push_back(child);
}

void ModelExporter::childGeos(const model::GeoId& parent, std::set<model::GeoId>& children) const
{
    const auto it = m_childGeos.find(parent);
    if (it != m_childGeos.end())
        children.insert(it->second.begin(), it->second.end());
}

void ModelExporter::PrintError(const std::string& place, const std::string& message) const
{
    housekeeping::ErrorHandler::instance().report_exception("ModelExporter::" + place + " - " + message + ".\n");
}

void ModelExporter::formatPath(std::string& path) const
{
    if (!path.empty() && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
}

void ModelExporter::progress(int kind, int counter, const std::string& name)
{
    if (m_progress)
        m_progress(m_progressData, kind, counter, xferlib::BString(name.c_str(), 0));
}

bool ModelExporter::writeXML()
{
    if (m_temporaryPath.empty()) {
        PrintError("writeXML", "Temporary directory location is undefined");
        return false;
    }
    const QString path = QString::fromStdString(m_temporaryPath) + QDir::separator() + QStringLiteral("main.xml");
    auto stream = std::make_unique<xferlib::BIOStream>(5);
    if (!stream->open(path)) {
        PrintError("writeXML", "Failed to open '" + path.toLatin1().toStdString() + "'");
        return false;
    }
    const bool result = writeXML(stream.get());
    stream->close();
    return result;
}

bool ModelExporter::writeXML(xferlib::BIOStream* stream)
{
    if (!stream) {
        PrintError("Writing XML", "Error in writing xml no output instance given");
        return false;
    }
    bool result = false;
    try {
        result = writeDocument(stream);
    } catch (Exception& exception) {
        exception.caught_here(__FILE__, __LINE__);
        PrintError("Writing XML", "Quarex exception, unable to write xml\n");
        result = false;
    } catch (...) {
        PrintError("Writing XML", "Unknown exception, unable to write xml\n");
        result = false;
    }
    delete m_writer;
    m_writer = nullptr;
    return result;
}

bool ModelExporter::writeDocument(xferlib::BIOStream* stream)
{
    delete m_writer;
    m_writer = new XMLWriter(stream);
    if (m_cancelled)
        return false;

    std::string versionText = "1.6";
    switch (m_version) {
    case 12:
        versionText = "1.2";
        break;
    case 13:
        versionText = "1.3";
        break;
    case 14:
        versionText = "1.4";
        break;
    case 15:
        versionText = "1.5";
        break;
    default:
        break;
    }
    std::string schemaFile = "rkx" + versionText + ".xsd";
    schemaFile[4] = '_';

    m_writer->startDocument();
    m_writer->startElement("GeoList",
        "schemaVersion=\"" + versionText + "\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns=\""
            + schemaBase + schemaFile + "\"");

    if (!m_cancelled) {
        progress(0, 0, std::string());
        write_culture_data();
        if (m_version >= 13)
            write_coordinate_system();
        if (!m_cancelled && m_version > 15) {
            progress(16, 0, std::string());
            write_utm_bounding_box();
        }
        writePropertyToSystem();
        write_survey_coordinates();
        if (!m_cancelled && m_version > 15) {
            progress(16, 0, std::string());
            write_survey_bounding_boxes();
        }
    }
    if (!m_cancelled)
        writeGeos();
    // The views follow the geos; the sets and seismic cubes have their
    // place beside them once their exporters are built.
    if (!m_cancelled) {
        progress(16, 0, std::string());
        write_views();
    }

    m_writer->endElement("GeoList");
    m_writer->endDocument();
    return !m_cancelled;
}

void ModelExporter::writeGeos()
{
    int counter = 0;
    for (auto it = m_model->begin(); it != m_model->end(); ++it, ++counter) {
        if (m_cancelled)
            break;
        if (m_restrictedGeos.empty() || m_restrictedGeos.count(it->first))
            writeGeo(it->second, counter);
    }
    if (m_restrictedGeos.empty())
        return;
    // The symbol tables travel with every partial document.
    auto& model = const_cast<model::Model&>(*m_model);
    const std::shared_ptr<const model::Geo> containers[] = { model.getStratCol(), model.faultSymbols(),
        model.foldSymbols(), model.lineationSymbols(), model.dipSymbols(), model.pointSymbols(),
        model.wellMarkerSymbols() };
    for (const auto& container : containers) {
        if (container && !m_restrictedGeos.count(container->id()))
            writeGeo(container, counter++);
    }
}

void ModelExporter::writeGeo(const std::shared_ptr<const model::Geo>& geo, int counter)
{
    if (!geo)
        return;
    std::string key = geo->key();
    if (geo->shape())
        key = geo->shape()->key();
    std::shared_ptr<AbstractGeoExporter> exporter;
    try {
        exporter = AbstractGeoExporterFactory::create(key);
    } catch (...) {
        return;
    }
    if (!exporter)
        return;
    progress(geoKindCode(key), counter, geo->name());
    exporter->init(geo, this);
    exporter->process();
}

std::string ModelExporter::file_name_from_geo(const std::shared_ptr<const model::Geo>& geo) const
{
    if (!geo)
        return std::string();
    const bool meshSurface = geo->key() == "Image" && !write_images_as_objects();
    return std::string(meshSurface ? "MeshSurface" : "Image") + "_" + std::to_string(geo->id().getId()) + ".png";
}

std::vector<int> ModelExporter::imagesDrapingGeo(const std::shared_ptr<const model::Geo>& geo) const
{
    std::vector<int> images;
    if (!geo || write_images_as_objects())
        return images;
    const auto range = m_drapeMap.equal_range(low32(geo->id()));
    for (auto it = range.first; it != range.second; ++it)
        images.push_back(it->second);
    return images;
}

void ModelExporter::getList(std::string& mainEntry, std::vector<std::string>& files)
{
    mainEntry = "main.xml";
    if (!write_images_as_objects()) {
        m_drapeMap.clear();
        m_drapedImages.clear();
        for (const auto& [viewId, view] : m_document->gui_map()) {
            if (!view)
                continue;
            for (std::uint64_t i = 0; i < view->items_in_view(); ++i) {
                const auto item = view->get_view_item(i);
                if (!item)
                    continue;
                const int texture = item->textureObjectId();
                const std::int32_t geo = low32(item->m_geodocid.m_geo_id);
                if (texture == -1 || texture == geo)
                    continue;
                m_drapeMap.emplace(geo, texture);
                m_drapedImages.insert(texture);
            }
        }
    }
    files.clear();
    for (const auto& [id, geo] : *m_model) {
        if (!m_restrictedGeos.empty() && !m_restrictedGeos.count(id))
            continue;
        if (geo && geo->isImage())
            files.push_back(file_name_from_geo(geo));
    }
}

int ModelExporter::geoIdFromImageFileName(const std::string& name) const
{
    const std::size_t prefix = write_images_as_objects() ? 6 : 12;
    if (name.size() < prefix + 4)
        return 0;
    return static_cast<int>(readNumber(name.substr(prefix, name.size() - prefix - 4)));
}

bool ModelExporter::getPartsFromName(
    const std::string& name, std::string& text, std::uint64_t& first, std::uint64_t& second) const
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0)
        return false;
    // Digits back to an underscore, at least one of them.
    auto digitsBack = [&name](std::size_t end, std::size_t& underscore) {
        std::size_t at = end;
        while (at > 0 && std::isdigit(static_cast<unsigned char>(name[at - 1])))
            --at;
        if (at == end || at == 0 || name[at - 1] != '_')
            return false;
        underscore = at - 1;
        return true;
    };
    std::size_t second_ = 0, first_ = 0;
    if (!digitsBack(dot, second_) || !digitsBack(second_, first_))
        return false;
    second = std::strtoull(name.substr(second_ + 1, dot - second_ - 1).c_str(), nullptr, 10);
    first = std::strtoull(name.substr(first_ + 1, second_ - first_ - 1).c_str(), nullptr, 10);
    text = name.substr(0, first_);
    return true;
}

bool ModelExporter::isValidImageName(const std::string& name) const
{
    const model::GeoId id = model::GeoIdFromInteger(static_cast<unsigned long long>(geoIdFromImageFileName(name)));
    const auto it = m_model->find(id);
    const bool found = id != model::GeoId::null() && it != m_model->end() && it->second;
    if (write_images_as_objects())
        return found && it->second->isImage();
    if (found)
        return true;
    std::string text;
    std::uint64_t first = 0, second = 0;
    if (!getPartsFromName(name, text, first, second))
        return false;
    const auto owner = m_model->find(model::GeoIdFromInteger(first));
    return owner != m_model->end()
        && registry().property_to_system_type(static_cast<int>(second)) == "MappedImage";
}

bool ModelExporter::writeImage(const std::string& name)
{
    if (m_temporaryPath.empty()) {
        PrintError("Writing Image", "Temporary directory location is undefined");
        return false;
    }
    if (!isValidImageName(name)) {
        PrintError("Writing Image", "Image name does not match image object attribute");
        return false;
    }
    const QString path = QString::fromStdString(m_temporaryPath) + QDir::separator() + QString::fromStdString(name);
    auto stream = std::make_unique<xferlib::BIOStream>(5);
    if (!stream->open(path))
        return false;
    const bool result = writeImage(name, stream.get());
    stream->close();
    return result;
}

bool ModelExporter::writeImage(const std::string& name, xferlib::BIOStream* stream)
{
    if (!stream) {
        PrintError("Writing Image", "No output stream defined to write to");
        return false;
    }
    std::string text;
    std::uint64_t first = 0, second = 0;
    if (getPartsFromName(name, text, first, second)) {
        housekeeping::ErrorProtocol::const_instance().log_assert(
            "false", "WARNING: no longer saving MappedImages", __FILE__, __LINE__);
        return true;
    }
    for (const auto& [id, geo] : *m_model) {
        if (!geo || !geo->isImage() || file_name_from_geo(geo) != name)
            continue;
        const auto image = std::dynamic_pointer_cast<const model::geo::AbstractImage>(geo);
        if (image && image->writeToPng(QString(), stream))
            return true;
        break;
    }
    PrintError("Writing Image", "Failed to get image object");
    return false;
}

} // namespace nquarex::exports::rkx
