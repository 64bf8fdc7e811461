#pragma once

#include "model/inc/GeoId.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class rkSurveyCoordinates;

namespace xferlib {
class BIOStream;
class BString;
}

namespace nquarex::utilities {
class TemporaryDirectory;
}

namespace nquarex::docview {
class AbstractView;
class AbstractViewItem;
class Document;
}

namespace nquarex::model {
template<class T>
class BoundingBox;
class AttributeRegistry;
class Geo;
class Model;
}

namespace nquarex::exports::rkx {

class XMLWriter;

// Writes the model of one document as one XML model document ("main.xml",
// root "GeoList") in a schema version from 1.2 to 1.6, and names and writes
// the PNG side files of its image geos. Every geo is written by the exporter
// registered for its main shape's key (else its own key); a geo without an
// exporter is left out. Errors never leave writeXML: they are logged as
// "ModelExporter::<place> - <message>." and the call returns false.
//
// One writer serves one save on one thread; the progress function is called
// synchronously and may call cancel(), which takes effect at the next geo or
// section and leaves a well-formed document.
class ModelExporter
{
public:
    // kind: a geo kind code (1 to 12) or a section code (0, 15, 16);
    // counter: the geo's position in the walk; name: the geo's name.
    using ProgressFunc = void (*)(void* userData, int kind, int counter, const xferlib::BString& name);

    ModelExporter(const docview::Document& document, const model::Model& model);
    ModelExporter(const docview::Document& document, const model::Model& model,
        std::shared_ptr<utilities::TemporaryDirectory>& directory);
    virtual ~ModelExporter();
    ModelExporter(const ModelExporter&) = delete;
    ModelExporter& operator=(const ModelExporter&) = delete;

    // Ten times the number in the text, rounded: "1.6" gives 16.
    void version(const std::string& text);
    int version() const { return m_version; }
    void restrictedGeos(const std::set<model::GeoId>& geos);
    const std::set<model::GeoId>& restrictedGeos() const { return m_restrictedGeos; }
    void restrictedAttributes(const std::set<std::string>& names);
    const std::set<std::string>& restrictedAttributes() const { return m_restrictedAttributes; }

    // "main.xml" and the side files of the image geos to be written.
    virtual void getList(std::string& mainEntry, std::vector<std::string>& files);
    // Writes the document into the stream (not closed here).
    virtual bool writeXML(xferlib::BIOStream* stream);
    // Writes "main.xml" into the temporary directory.
    virtual bool writeXML();
    virtual bool writeImage(const std::string& name, xferlib::BIOStream* stream);
    virtual bool writeImage(const std::string& name);
    virtual void cancel() { m_cancelled = true; }
    virtual void setProgressFunc(ProgressFunc function, void* userData);
    virtual int getNoObjects() const;
    virtual const model::AttributeRegistry& registry() const;
    // Valid only while writeXML runs.
    virtual XMLWriter& writer();
    virtual const model::Model& model() const { return *m_model; }
    virtual bool isJournal() const;
    virtual void getJournal(std::string& journal) const;

    const docview::Document& document() const { return *m_document; }
    std::shared_ptr<utilities::TemporaryDirectory> tempDirectory() const { return m_temporaryDirectory; }
    bool cancelled() const { return m_cancelled; }

    // Services of the per-object exporters.
    void addChildGeo(const model::GeoId& parent, const model::GeoId& child);
    void childGeos(const model::GeoId& parent, std::set<model::GeoId>& children) const;
    int get_next_id() { return m_nextId++; }
    // "Image_<id>.png"; "MeshSurface_<id>.png" for a geo keyed "Image" in
    // schema 1.2 and 1.3.
    std::string file_name_from_geo(const std::shared_ptr<const model::Geo>& geo) const;
    bool write_images_as_objects() const { return m_version != 12 && m_version != 13; }
    // The drapes belong to schema 1.2 and 1.3; later schemas have none.
    bool imageDraped(int imageId) const { return !write_images_as_objects() && m_drapedImages.count(imageId) != 0; }
    std::vector<int> imagesDrapingGeo(const std::shared_ptr<const model::Geo>& geo) const;

protected:
    virtual void PrintError(const std::string& place, const std::string& message) const;
    // Splits "<text>_<first>_<second>.<extension>".
    virtual bool getPartsFromName(const std::string& name, std::string& text, std::uint64_t& first,
        std::uint64_t& second) const;
    virtual void writePropertyToSystem();
    virtual void writeGeos();
    virtual void formatPath(std::string& path) const;

    // The header sections, written before the first geo.
    void write_culture_data();
    void write_coordinate_system();
    void write_utm_bounding_box();
    void write_survey_coordinates();
    void write_survey_coordinates(const rkSurveyCoordinates& survey);
    void write_survey_bounding_boxes();
    void write_survey_bounding_box(const model::BoundingBox<double>& box);

    // The views section, written after the geos.
    void write_views();
    void write_view(docview::AbstractView* view);
    void start_view_element(docview::AbstractView* view);
    void write_view_bounding_box(docview::AbstractView* view);
    void write_appearance_tag_for_geo(const docview::AbstractViewItem& item);
    void write_colormap_list(const docview::AbstractViewItem& item);
    void write_view_cameras(docview::AbstractView* view);

    int geoIdFromImageFileName(const std::string& name) const;
    bool isValidImageName(const std::string& name) const;
    void writeGeo(const std::shared_ptr<const model::Geo>& geo, int counter);
    void progress(int kind, int counter, const std::string& name);

private:
    bool writeDocument(xferlib::BIOStream* stream);

    const model::Model* m_model;
    const docview::Document* m_document;
    std::shared_ptr<utilities::TemporaryDirectory> m_temporaryDirectory;
    std::string m_temporaryPath;
    XMLWriter* m_writer = nullptr;
    int m_nextId = 0;
    std::map<model::GeoId, std::vector<model::GeoId>> m_childGeos;
    int m_version = 15;
    std::set<model::GeoId> m_restrictedGeos;
    std::set<std::string> m_restrictedAttributes;
    std::multimap<std::int32_t, std::int32_t> m_drapeMap;
    std::set<std::int32_t> m_drapedImages;
    bool m_cancelled = false;
    ProgressFunc m_progress = nullptr;
    void* m_progressData = nullptr;
};

} // namespace nquarex::exports::rkx
