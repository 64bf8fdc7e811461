#pragma once

#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentId.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

class QProgressDialog;

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model::builder {
class AbstractGeoBuilder;
class AbstractGeoVertexBuilder;
class AbstractEntityBuilder;
} // namespace nquarex::model::builder

namespace nquarex::import::dxf {

// Reads the DXF dialect that the companion 2D product writes: ASCII DXF
// with the signature comment "Kestrane Dxf File" at its head, a preamble
// that may name the units and a side file of raster attachments, and
// geological objects told apart by their layer ("PINS", "POSTS", "AREAS",
// "WELLS", "LABELS", "SHOTPOINTS", "IMAGEBOXS") and by comments (999)
// inside the entities.
//
// Lines are compared whole and case-sensitively with the dialect's fixed
// forms of the group codes. Reading is sequential with fixed line buffers;
// the end of the input, a number that does not parse or ten empty lines in a
// row end the reading and keep what was built. A damaged section is shown
// as a warning and ends the file; an object that cannot be loaded asks
// whether to go on. One reader object serves one import, file by file, on
// the thread that calls read (the GUI thread when no progress is given).
class RkxDXFImport
{
public:
    struct LayerRecord
    {
        std::string name;
        int red = 255;
        int green = 255;
        int blue = 255;
    };
    struct Rgb
    {
        int red = 0;
        int green = 0;
        int blue = 0;
        bool operator==(const Rgb& other) const
        {
            return red == other.red && green == other.green && blue == other.blue;
        }
    };

    RkxDXFImport();
    virtual ~RkxDXFImport();
    RkxDXFImport(const RkxDXFImport&) = delete;
    RkxDXFImport& operator=(const RkxDXFImport&) = delete;

    // True when the file at the URL is in the dialect and holds no 3D
    // entities (those files are left to the general readers).
    bool recognise(const std::string& url);
    // Reads one file into the document; false only when it cannot be opened.
    bool read(
        const std::string& url, const housekeeping::DocumentId& document, rkBase::AbstractProgress* progress);

    // The reader's own colour formula of an AutoCAD colour index.
    static Rgb aci_to_rgb(int index);
    // The colour of a layer from the TABLES section; white when unknown.
    Rgb layer_colour(const std::string& name) const;
    // The unit of a preamble word; an unknown word warns and gives metres.
    housekeeping::DataSource::Units set_units_from_name(const std::string& word);

    housekeeping::DataSource::Units xy_units() const { return m_xyUnits; }
    housekeeping::DataSource::Units z_units() const { return m_zUnits; }
    const std::vector<LayerRecord>& layer_table() const { return m_layerTable; }

protected:
    bool parse_sections();
    bool read_header_section();
    bool read_tables_section();
    bool read_layer_entry();
    bool read_blocks_section();
    bool skip_to_group_zero();
    bool read_entities_section();
    bool read_polyline();
    bool read_polyline_vertices_2d(const Rgb& colour, model::builder::AbstractGeoVertexBuilder& builder);
    bool read_polyline_vertices_3d(
        const Rgb& colour, int originalLineSize, model::builder::AbstractGeoVertexBuilder& builder);
    bool read_vertex(double& x, double& y, double& z, int& flags, bool thickness = false);
    bool read_line_entity();
    bool read_text();
    bool skip_entity();
    bool at_end();
    void report_progress();
    void load_associated_raster_data(const std::string& name);
    void read_attachment_block(std::istream& in);
    void apply_units(model::builder::AbstractGeoBuilder& builder) const;

    // The next line, without its line end and trailing blanks; empty at the end.
    std::string read_line(std::size_t limit = 259);
    // The next line as read_line, with the empty-line count kept up.
    std::string read_counted_line(std::size_t limit = 259);
    bool input_ended() const;
    // Marks the end of the input as the end of the reading; true when the
    // reading stops here (at the end, or after ten blank lines in a row).
    bool reading_stopped();
    double read_real();
    int read_integer();

private:
    void attachColour(model::builder::AbstractEntityBuilder& builder, const Rgb& colour) const;
    void applyComment(const std::string& comment, model::builder::AbstractGeoVertexBuilder& builder,
        bool plainPolyline, bool onAreas, int& originalLineSize, std::string& name);
    [[noreturn]] void sectionError(const char* text) const;

    std::string m_url;
    std::ifstream m_stream;
    housekeeping::DocumentId m_document;
    housekeeping::DataSource::Units m_xyUnits = housekeeping::DataSource::Metres;
    housekeeping::DataSource::Units m_zUnits = housekeeping::DataSource::Metres;
    housekeeping::DataSource::Sign m_zSign = housekeeping::DataSource::Elevation;
    std::string m_xyUnitName;
    std::string m_zUnitName;
    int m_blankLineCount = 0;
    bool m_stopReading = false;
    std::vector<LayerRecord> m_layerTable;
    rkBase::AbstractProgress* m_progress = nullptr;
    std::unique_ptr<QProgressDialog> m_progressDialog;
    std::int64_t m_fileSize = 0;
    int m_lastPercent = -1;
    bool m_seismicMessageShown = false;
};

} // namespace nquarex::import::dxf
