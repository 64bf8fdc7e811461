#include "import/rkx/dxf/src/RkxDXFImport.h"

#include "base/qt/progress/AbstractProgress.h"
#include "housekeeping/ErrorHandler.h"
#include "import/ImportException.h"
#include "import/import.h"
#include "model/builder/LabelBuilder.h"
#include "model/builder/MeshBuilder.h"
#include "model/builder/Pin2Builder.h"
#include "model/builder/PolygonBuilder.h"
#include "model/builder/PolylineBuilder.h"
#include "model/builder/Post2Builder.h"
#include "model/builder/PropertyAttributeBuilder.h"
#include "model/builder/WellBuilder.h"
#include "model/inc/AttributeName.h"
#include "utilities/Exception.h"
#include "utilities/FileNaming.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QUrl>

#include <any>
#include <array>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace nquarex::import::dxf {

namespace {

using model::builder::AbstractGeoVertexBuilder;

bool is_zero(const std::string& line)
{
    return line == "  0" || line == " 0";
}

// A coordinate or height code in its three- or four-character form.
bool is_code(const std::string& line, const char* code)
{
    return line == std::string(" ") + code || line == std::string("  ") + code;
}

const char* const Signature = "Kestrane Dxf File";

} // namespace

RkxDXFImport::RkxDXFImport() = default;

RkxDXFImport::~RkxDXFImport() = default;

// ---- Lines and values -----------------------------------------------------------

std::string RkxDXFImport::read_line(std::size_t limit)
{
    std::string line;
    int c = 0;
    while ((c = m_stream.get()) != std::char_traits<char>::eof()) {
        if (c == '\n')
            break;
        if (c == '\r') {
            if (m_stream.peek() == '\n')
                m_stream.get();
            break;
        }
        // Characters beyond the buffer are dropped with the rest of the line.
        if (line.size() < limit)
            line.push_back(static_cast<char>(c));
    }
    std::size_t end = line.size();
    while (end > 1 && line[end - 1] == ' ')
        --end;
    // A line of blanks keeps its first one.
    line.resize(end);
    return line;
}

std::string RkxDXFImport::read_counted_line(std::size_t limit)
{
    const std::string line = read_line(limit);
    if (line.empty())
        ++m_blankLineCount;
    else
        m_blankLineCount = 0;
    return line;
}

bool RkxDXFImport::input_ended() const
{
    return !m_stream.good();
}

double RkxDXFImport::read_real()
{
    double value = 0.0;
    m_stream >> value;
    if (!m_stream.fail())
        read_line();
    return value;
}

int RkxDXFImport::read_integer()
{
    int value = 0;
    m_stream >> value;
    if (!m_stream.fail())
        read_line();
    return value;
}

bool RkxDXFImport::at_end()
{
    if (input_ended())
        m_stopReading = true;
    return m_stopReading || m_blankLineCount >= 10;
}

bool RkxDXFImport::skip_entity()
{
    while (true) {
        if (input_ended()) {
            m_stopReading = true;
            return true;
        }
        const std::string line = read_line();
        if (line.empty()) {
            if (input_ended()) {
                m_stopReading = true;
                return true;
            }
            if (++m_blankLineCount >= 10) {
                m_stopReading = true;
                return true;
            }
            continue;
        }
        m_blankLineCount = 0;
        if (is_zero(line))
            return true;
        if (line == "EOF") {
            m_stopReading = true;
            return true;
        }
    }
}

// ---- Colours and units ----------------------------------------------------------

RkxDXFImport::Rgb RkxDXFImport::aci_to_rgb(int n)
{
    if (n < 1 || n > 255)
        return {0, 0, 0};
    static const Rgb basic[9] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 255}, {0, 0, 255},
        {255, 0, 255}, {255, 255, 255}, {255, 255, 255}, {255, 255, 255}};
    if (n <= 9)
        return basic[n - 1];
    float a = 0.0f;
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    if (n <= 249) {
        static const float brightness[5] = {1.0f, 0.65f, 0.5f, 0.3f, 0.15f};
        a = brightness[(n % 10) / 2];
        const float h = (n % 10) % 2 == 1 ? 0.5f : 1.0f;
        const float s = static_cast<float>((n - 10) / 10) * 0.25f;
        const int sector = static_cast<int>(s);
        const float f = s - static_cast<float>(sector);
        switch (sector) {
        case 0:
            r = 1;
            g = 1 - (1 - f) * h;
            b = 1 - h;
            break;
        case 1:
            r = 1 - h * f;
            g = 1;
            b = 1 - h;
            break;
        case 2:
            r = 1 - h;
            g = 1;
            b = 1 - (1 - f) * h;
            break;
        case 3:
            r = 1 - h;
            g = 1 - h * f;
            b = 1;
            break;
        case 4:
            r = 1 - (1 - f) * h;
            g = 1 - h;
            b = 1;
            break;
        default:
            r = 1;
            g = 1 - h;
            b = 1 - h * f;
            break;
        }
    } else {
        a = static_cast<float>(n - 250) * 0.134f + 0.33f;
    }
    return {
        static_cast<int>(a * r * 255.0f), static_cast<int>(a * g * 255.0f), static_cast<int>(a * b * 255.0f)};
}

RkxDXFImport::Rgb RkxDXFImport::layer_colour(const std::string& name) const
{
    for (const LayerRecord& record : m_layerTable) {
        if (record.name == name)
            return {record.red, record.green, record.blue};
    }
    return {255, 255, 255};
}

housekeeping::DataSource::Units RkxDXFImport::set_units_from_name(const std::string& word)
{
    using housekeeping::DataSource;
    const QString upper = QString::fromStdString(word).toUpper();
    if (upper == QLatin1String("METRES") || upper == QLatin1String("KILOMETRES"))
        return DataSource::Metres;
    if (upper == QLatin1String("INCHES"))
        return static_cast<DataSource::Units>(0);
    if (upper == QLatin1String("FEET"))
        return static_cast<DataSource::Units>(2);
    if (upper == QLatin1String("MILES"))
        return static_cast<DataSource::Units>(3);
    if (upper == QLatin1String("MILLISECONDS"))
        return static_cast<DataSource::Units>(7);
    if (upper == QLatin1String("SECONDS"))
        return static_cast<DataSource::Units>(6);
    housekeeping::ErrorHandler::instance().message(
        "Warning", "Unknown 2DQuarex units identifer " + word + ". Assuming METRES", QMessageBox::Ok);
    return DataSource::Metres;
}

void RkxDXFImport::apply_units(model::builder::AbstractGeoBuilder& builder) const
{
    builder.xy_units(m_xyUnits);
    builder.z_units(m_zUnits);
    builder.z_sign(m_zSign);
}

void RkxDXFImport::attachColour(model::builder::AbstractEntityBuilder& builder, const Rgb& colour) const
{
    builder.attach_vector_attribute_to_object("Color", builder.property_to_id(model::AttributeName::COLOUR),
        {static_cast<float>(colour.red) / 255.0f, static_cast<float>(colour.green) / 255.0f,
            static_cast<float>(colour.blue) / 255.0f});
}

// ---- Recognition and reading ----------------------------------------------------

bool RkxDXFImport::recognise(const std::string& url)
{
    m_url = url;
    m_stream.close();
    m_stream.clear();
    m_stream.open(QFile::encodeName(utilities::url_to_filesystem(url)).toStdString(), std::ios::binary);
    if (!m_stream.is_open())
        return false;
    bool recognised = read_line() == "999" && read_line() == Signature;
    int empty = 0;
    while (recognised && m_stream.good() && empty < 10) {
        const std::string line = read_line();
        if (line.empty()) {
            ++empty;
            continue;
        }
        if (line == "3DLINE" || line == "3DSOLID" || line == "3DFACE")
            recognised = false;
    }
    m_stream.close();
    m_stream.clear();
    return recognised;
}

bool RkxDXFImport::read(
    const std::string& url, const housekeeping::DocumentId& document, rkBase::AbstractProgress* progress)
{
    m_document = document;
    m_url = url;
    m_stream.close();
    m_stream.clear();
    m_stopReading = false;
    m_blankLineCount = 0;
    m_layerTable.clear();
    m_lastPercent = -1;
    m_stream.open(QFile::encodeName(utilities::url_to_filesystem(url)).toStdString(), std::ios::binary);
    if (!m_stream.is_open())
        return false;
    m_progress = progress;
    if (m_progress) {
        m_progress->set_caption(QStringLiteral("Loading DXF File"));
        m_progress->start_progress(true);
    } else if (!m_progressDialog) {
        m_progressDialog = std::make_unique<QProgressDialog>();
        m_progressDialog->setMaximum(100);
        m_progressDialog->setLabelText(QStringLiteral("Loading ") + utilities::file_from_url(url));
        m_progressDialog->setCancelButton(nullptr);
        m_progressDialog->show();
    }
    m_stream.seekg(0, std::ios::end);
    const std::streamoff end = m_stream.tellg();
    m_stream.seekg(0, std::ios::beg);
    m_fileSize = end > 0 ? end : 0;

    parse_sections();

    m_progressDialog.reset();
    if (m_progress)
        m_progress->finish_progress();
    m_progress = nullptr;
    m_stream.close();
    m_stream.clear();
    return true;
}

void RkxDXFImport::report_progress()
{
    if (m_fileSize <= 0)
        return;
    const std::streamoff position
        = m_stream.good() ? static_cast<std::streamoff>(m_stream.tellg()) : m_fileSize;
    const int percent
        = static_cast<int>(static_cast<float>(position) / static_cast<float>(m_fileSize) * 100.0f);
    if (percent == m_lastPercent)
        return;
    m_lastPercent = percent;
    if (m_progress)
        m_progress->set_progress(percent);
    else if (m_progressDialog)
        m_progressDialog->setValue(percent);
}

void RkxDXFImport::sectionError(const char* text) const
{
    throw ImportException(7002, QObject::tr(text).toStdString(), __FILE__, __LINE__, m_url);
}

bool RkxDXFImport::reading_stopped()
{
    // The end of the input stops the reading for good; ten blank lines in a
    // row stop it here.
    if (input_ended())
        m_stopReading = true;
    return m_stopReading || m_blankLineCount >= 10;
}

bool RkxDXFImport::parse_sections()
{
    static const QRegularExpression raster(QStringLiteral("^Associated_Raster_Data (.+)"));
    static const QRegularExpression units(QStringLiteral("^Units= (\\w+) (\\w+)"));
    while (m_stream.good()) {
        const std::string line = read_line();
        if (line == "SECTION")
            break;
        const QString text = QString::fromStdString(line);
        const auto rasterMatch = raster.match(text);
        if (rasterMatch.hasMatch() && !rasterMatch.captured(1).isEmpty()) {
            load_associated_raster_data(rasterMatch.captured(1).toStdString());
            break;
        }
        const auto unitsMatch = units.match(text);
        if (unitsMatch.hasMatch()) {
            m_xyUnitName = unitsMatch.captured(1).toStdString();
            m_zUnitName = unitsMatch.captured(2).toStdString();
            m_xyUnits = set_units_from_name(m_xyUnitName);
            m_zUnits = set_units_from_name(m_zUnitName);
        }
    }

    try {
        while (true) {
            const std::string line = read_counted_line();
            if (m_blankLineCount >= 10)
                return false;
            if (line == "HEADER") {
                if (!read_header_section())
                    sectionError("Warning, Invalid or corrupt data header in file ");
            } else if (line == "TABLES") {
                if (!read_tables_section())
                    sectionError("Warning, Invalid or corrupt data tables in file ");
            } else if (line == "BLOCKS") {
                if (!read_blocks_section())
                    sectionError("Warning, Invalid or corrupt data blocks in file ");
            } else if (line == "ENTITIES") {
                if (!read_entities_section())
                    sectionError("Warning, Invalid or corrupt data entities in file ");
            } else if (line == "EOF") {
                return true;
            }
            if (reading_stopped())
                return true;
        }
    } catch (ImportException& exception) {
        exception.caught_here(__FILE__, __LINE__);
        housekeeping::ErrorHandler::instance().message("Warning", exception, QMessageBox::Ok);
    }
    return true;
}

bool RkxDXFImport::read_header_section()
{
    while (true) {
        const std::string line = read_counted_line();
        if (line == "ENDSEC")
            return true;
        if (line == "$HANDLING" || line == "$DIMSCALE" || line == "$ELEVATION") {
            read_line();
            read_integer();
            if (input_ended())
                return true;
            continue;
        }
        if (line == "EOF")
            return false;
        if (reading_stopped())
            return false;
    }
}

bool RkxDXFImport::read_tables_section()
{
    while (true) {
        const std::string line = read_counted_line();
        if (line == "LAYER") {
            read_layer_entry();
        } else if (line == "ENDSEC") {
            return true;
        } else {
            if (reading_stopped())
                return false;
        }
        if (input_ended())
            return true;
    }
}

bool RkxDXFImport::read_layer_entry()
{
    LayerRecord record;
    record.name.clear();
    while (true) {
        const std::string line = read_counted_line();
        if (line == "  2") {
            record.name = read_line();
        } else if (line == " 62") {
            const int number = read_integer();
            const Rgb colour = aci_to_rgb(number < 0 ? -number : number);
            record.red = colour.red;
            record.green = colour.green;
            record.blue = colour.blue;
        } else if (is_zero(line)) {
            m_layerTable.push_back(record);
            return true;
        } else {
            if (reading_stopped())
                return false;
        }
        if (input_ended()) {
            m_layerTable.push_back(record);
            return true;
        }
    }
}

bool RkxDXFImport::read_blocks_section()
{
    while (true) {
        const std::string line = read_counted_line();
        if (line == "BLOCK") {
            skip_to_group_zero();
        } else if (line == "ENDSEC") {
            return true;
        } else {
            if (reading_stopped())
                return false;
        }
        if (input_ended())
            return true;
    }
}

bool RkxDXFImport::skip_to_group_zero()
{
    while (true) {
        const std::string line = read_line();
        if (is_zero(line))
            return true;
        if (reading_stopped())
            return false;
    }
}

bool RkxDXFImport::read_entities_section()
{
    static const char* const skipped[] = {"ARC", "ATTRIB", "ATTDEF", "BLOCK", "BODY", "CIRCLE", "DTEXT",
        "DIMENSION", "ELLIPSE", "INSERT", "LEADER", "MLINE", "MTEXT", "OLEFRAME", "RAY", "REGION", "SHAPE",
        "SPLINE", "SOLID", "TOLERANCE", "TRACE", "XLINE", "3DLINE", "3DSOLID", "3DFACE"};
    bool yesToAll = false;
    while (true) {
        report_progress();
        const std::string line = read_line();
        try {
            if (is_zero(line) || line == "POINT") {
                // A POINT's code lines are passed over as unknown lines.
            } else if (line == "POLYLINE") {
                if (!read_polyline())
                    throw ImportException(7003,
                        QObject::tr("Warning, Unable to load polyline object, The object may be corrupt or "
                                    "unsupported.\n\nContinue to load remainder of the file?")
                            .toStdString(),
                        __FILE__, __LINE__, m_url);
            } else if (line == "LINE") {
                if (!read_line_entity())
                    throw ImportException(7008,
                        QObject::tr("Warning, Unable to load line object, The object may be corrupt or "
                                    "unsupported.\n\nContinue to load remainder of the file? ")
                            .toStdString(),
                        __FILE__, __LINE__, m_url);
            } else if (line == "TEXT") {
                if (!read_text())
                    throw ImportException(7008,
                        QObject::tr("Warning, Unable to load text object, The object may be corrupt or "
                                    "unsupported.\n\nContinue to load remainder of the file? ")
                            .toStdString(),
                        __FILE__, __LINE__, m_url);
            } else if (std::find(std::begin(skipped), std::end(skipped), line) != std::end(skipped)) {
                skip_entity();
            } else if (line == "ENDSEC") {
                return true;
            } else if (line == "EOF") {
                m_stopReading = true;
                return true;
            } else if (at_end()) {
                return true;
            } else {
                skip_entity();
            }
        } catch (const ImportException& exception) {
            if (!yesToAll) {
                const auto answer = housekeeping::ErrorHandler::instance().message(
                    "Warning", exception, QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No);
                if (answer == QMessageBox::No)
                    return true;
                if (answer == QMessageBox::YesToAll)
                    yesToAll = true;
            }
        } catch (const Exception& exception) {
            if (!yesToAll) {
                std::ostringstream text;
                text << "Warning, Unable to load a object from '" << m_url
                     << "'\nContinue to load remainder of the file?\n\n Details:\n"
                     << exception;
                const auto answer = housekeeping::ErrorHandler::instance().message(
                    "Warning", text.str(), QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No);
                if (answer == QMessageBox::No)
                    return true;
                if (answer == QMessageBox::YesToAll)
                    yesToAll = true;
            }
        } catch (const std::exception& exception) {
            if (!yesToAll) {
                const std::string text = "Warning, Unable to load a object from '" + m_url
                    + "'\nContinue to load remainder of the file?\n\n Details:\n" + exception.what();
                const auto answer = housekeeping::ErrorHandler::instance().message(
                    "Warning", text, QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No);
                if (answer == QMessageBox::No)
                    return true;
                if (answer == QMessageBox::YesToAll)
                    yesToAll = true;
            }
        }
        if (input_ended())
            return true;
    }
}

// ---- Entities -------------------------------------------------------------------

void RkxDXFImport::applyComment(const std::string& comment, AbstractGeoVertexBuilder& builder,
    bool plainPolyline, bool onAreas, int& originalLineSize, std::string& name)
{
    std::istringstream words(comment);
    std::string key;
    words >> key;
    if (key == "Horizon" || key == "Bed") {
        std::string passedOver;
        words >> passedOver;
        std::string rest;
        std::getline(words, rest);
        if (rest.size() > 259)
            rest.resize(259);
        strip_all_white_space(rest);
        if (key == "Bed")
            builder.set_object_attribute(builder.property_to_id("horizon"), rest);
    } else if (key == "BkColor") {
        long long value = 0;
        words >> value;
        builder.attach_vector_attribute_to_object("Color",
            builder.property_to_id(model::AttributeName::BACKGROUND_COLOUR),
            {static_cast<float>(value & 255) / 255.0f, static_cast<float>((value >> 8) & 255) / 255.0f,
                static_cast<float>((value >> 16) & 255) / 255.0f});
    } else if (key == "Pattern") {
        int pattern = 0;
        words >> pattern;
        builder.set_object_attribute(builder.property_to_id(model::AttributeName::FILLED), 1);
        if (plainPolyline && !onAreas)
            builder.set_object_attribute(model::AttributeName::CLOSED, true);
        if (pattern != -1)
            builder.set_object_attribute(
                builder.property_to_id(model::AttributeName::PATTERN), "2DQuarex_" + std::to_string(pattern));
    } else if (key == "Original_Line_Size") {
        words >> originalLineSize;
    } else if (key == "Projection" || key == "Projection_Dip" || key == "Projection_Azimuth"
        || key == "Projection_Line" || key == "Section_Line") {
        // Written by the 2D product for its own sections; nothing to keep.
    } else {
        name = comment;
        strip_all_white_space(name);
        builder.setName(name);
    }
}

bool RkxDXFImport::read_polyline()
{
    using model::builder::PolylineBuilder;
    std::shared_ptr<AbstractGeoVertexBuilder> builder = PolylineBuilder::create(m_document);
    bool plainPolyline = true;
    int colourNumber = 256;
    int kind = 1;
    int originalLineSize = 0;
    std::string layer;
    std::string name;

    const std::string first = read_line();
    if (first == "  8") {
        layer = read_line();
        if (layer == "SHOTPOINTS" || layer == "IMAGEBOXS")
            return skip_entity();
        if (layer == "PINS") {
            builder = model::builder::Pin2Builder::create(m_document);
        } else if (layer == "WELLS") {
            builder = model::builder::WellBuilder::create(m_document);
        } else if (layer == "POSTS") {
            builder = model::builder::Post2Builder::create(m_document);
        } else if (layer == "AREAS") {
            builder = model::builder::PolygonBuilder::create(m_document);
        }
        if (layer == "PINS" || layer == "POSTS" || layer == "AREAS" || layer == "WELLS") {
            apply_units(*builder);
            plainPolyline = false;
        }
    } else {
        read_line();
    }
    builder->start(model::GeoId::null());

    const auto colour = [&] { return colourNumber == 256 ? layer_colour(layer) : aci_to_rgb(colourNumber); };
    const auto vertexPhase = [&] {
        if (kind == 1)
            read_polyline_vertices_2d(colour(), *builder);
        else if (kind == 2)
            read_polyline_vertices_3d(colour(), originalLineSize, *builder);
        builder->finish();
        return true;
    };

    while (true) {
        if (input_ended())
            return vertexPhase();
        const std::string line = read_line();
        if (line.empty()) {
            if (input_ended())
                return vertexPhase();
            if (++m_blankLineCount >= 10) {
                m_stopReading = true;
                builder->finish();
                return true;
            }
            continue;
        }
        m_blankLineCount = 0;
        if (line == "999") {
            applyComment(read_line(), *builder, plainPolyline, layer == "AREAS", originalLineSize, name);
        } else if (line == "  5") {
            read_line();
        } else if (line == "  8") {
            layer = read_line();
            if (layer == "SHOTPOINTS" || layer == "IMAGEBOXS") {
                skip_entity();
                builder->finish();
                return true;
            }
        } else if (line == " 70") {
            const int flags = read_integer();
            if ((flags & 1) && plainPolyline)
                builder->set_object_attribute(model::AttributeName::CLOSED, true);
            kind = (flags & 8) ? 2 : (flags & 64) ? 3 : (flags & 16) ? 4 : 1;
        } else if (line == " 71" || line == " 72") {
            read_integer();
        } else if (line == " 62") {
            colourNumber = read_integer();
        } else if (line == "210" || line == " 210" || line == "220" || line == " 220" || line == "230") {
            read_real();
        } else if (line == "SEQEND") {
            builder->finish();
            return true;
        } else if (line == "VERTEX") {
            return vertexPhase();
        } else if (at_end()) {
            builder->finish();
            return false;
        }
    }
}

bool RkxDXFImport::read_vertex(double& x, double& y, double& z, int& flags, bool thickness)
{
    while (true) {
        if (input_ended())
            return true;
        const std::string line = read_line();
        if (line.empty()) {
            if (input_ended())
                return true;
            if (++m_blankLineCount >= 10) {
                m_stopReading = true;
                return true;
            }
            continue;
        }
        m_blankLineCount = 0;
        if (line == "  5" || line == "  8") {
            read_line();
        } else if (is_code(line, "10")) {
            x = read_real();
        } else if (is_code(line, "20")) {
            y = read_real();
        } else if (is_code(line, "30") || is_code(line, "38")) {
            z = read_real();
        } else if (line == " 70") {
            flags = read_integer();
        } else if (thickness && is_code(line, "39")) {
            read_real();
        } else if (is_zero(line)) {
            return true;
        } else if (at_end()) {
            return false;
        }
    }
}

bool RkxDXFImport::read_polyline_vertices_2d(const Rgb& colour, AbstractGeoVertexBuilder& builder)
{
    attachColour(builder, colour);
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    int flags = 0;
    read_vertex(x, y, z, flags);
    builder.insert_vertex(x, y, z);
    while (true) {
        const std::string line = read_counted_line();
        if (line == "VERTEX") {
            read_vertex(x, y, z, flags);
            builder.insert_vertex(x, y, z);
        } else if (line == "SEQEND") {
            return true;
        } else {
            if (reading_stopped())
                return false;
        }
        if (input_ended())
            return true;
    }
}

bool RkxDXFImport::read_polyline_vertices_3d(
    const Rgb& colour, int originalLineSize, AbstractGeoVertexBuilder& builder)
{
    attachColour(builder, colour);
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    int flags = 0;
    read_vertex(x, y, z, flags, true);
    builder.insert_vertex(x, y, z);
    int counter = 1;
    int emptyLines = 0;
    while (true) {
        const std::string line = read_line();
        if (line.empty() && !input_ended() && ++emptyLines >= 10)
            return true;
        if (line == "VERTEX") {
            read_vertex(x, y, z, flags, true);
            if (originalLineSize == 0 || counter < originalLineSize)
                builder.insert_vertex(x, y, z);
            ++counter;
        } else if (line == "SEQEND") {
            return true;
        } else if (!line.empty()) {
            if (reading_stopped())
                return false;
        }
        if (input_ended())
            return true;
    }
}

bool RkxDXFImport::read_line_entity()
{
    std::shared_ptr<AbstractGeoVertexBuilder> builder = model::builder::PolylineBuilder::create(m_document);
    std::string layer;
    const std::string first = read_line();
    if (first == "  8") {
        layer = read_line();
        if (layer == "SHOTPOINTS" || layer == "IMAGEBOXS") {
            skip_entity();
            return false;
        }
        if (layer == "POSTS")
            builder = model::builder::Post2Builder::create(m_document);
    } else {
        read_line();
    }
    builder->start(model::GeoId::null());
    while (true) {
        if (input_ended()) {
            builder->finish();
            return true;
        }
        const std::string line = read_line();
        if (line.empty()) {
            if (input_ended())
                continue;
            if (++m_blankLineCount >= 10) {
                m_stopReading = true;
                builder->finish();
                return true;
            }
            continue;
        }
        m_blankLineCount = 0;
        if (line == "  8") {
            layer = read_line();
            if (layer == "SHOTPOINTS" || layer == "IMAGEBOXS") {
                skip_entity();
                builder->finish();
                return false;
            }
        } else if (line == "999") {
            std::string name = read_line();
            strip_all_white_space(name);
            builder->setName(name);
        } else if (line == " 62") {
            const int number = read_integer();
            attachColour(*builder, number == 256 ? layer_colour(layer) : aci_to_rgb(number));
        } else if (is_code(line, "10") || is_code(line, "11")) {
            const double x = read_real();
            read_line();
            const double y = read_real();
            read_line();
            const double z = read_real();
            builder->insert_vertex(x, y, z);
        } else if (is_code(line, "39")) {
            read_real();
        } else if (line == "SEQEND" || is_zero(line)) {
            builder->finish();
            return true;
        } else if (at_end()) {
            builder->finish();
            return false;
        }
    }
}

bool RkxDXFImport::read_text()
{
    auto builder = model::builder::LabelBuilder::create(m_document);
    std::string name = "Label";
    int colourNumber = 256;
    bool started = false;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    const auto finishLabel = [&] {
        if (!started)
            return true;
        const Rgb colour = colourNumber == 256 ? layer_colour("LABELS") : aci_to_rgb(colourNumber);
        builder->position(x, y, z);
        builder->setColor(QColor(colour.red, colour.green, colour.blue, 255));
        builder->setName(name);
        builder->finish();
        return true;
    };
    while (true) {
        if (input_ended()) {
            m_stopReading = true;
            return finishLabel();
        }
        const std::string line = read_line(511);
        if (line.empty()) {
            if (input_ended())
                continue;
            if (++m_blankLineCount >= 10) {
                m_stopReading = true;
                return true;
            }
            continue;
        }
        m_blankLineCount = 0;
        if (line == "  8") {
            if (read_line(511) != "LABELS")
                return skip_entity();
            builder->start(model::GeoId::null());
            started = true;
        } else if (line == "  5") {
            read_line(511);
        } else if (line == " 62") {
            colourNumber = read_integer();
        } else if (line == " 72") {
            const int value = std::atoi(read_line(511).c_str());
            if (started)
                builder->justification(value == 1 ? 2 : value == 2 ? 1 : 0);
        } else if (line == "  1") {
            const std::string text = read_line(511);
            if (started)
                builder->text(text);
            name = text;
        } else if (is_code(line, "10")) {
            x = read_real();
        } else if (is_code(line, "20")) {
            y = read_real();
        } else if (is_code(line, "30")) {
            z = read_real();
        } else if (is_code(line, "11") || is_code(line, "21") || is_code(line, "31")) {
            read_real();
        } else if (is_code(line, "40")) {
            const double height = read_real();
            if (started)
                builder->height(height);
        } else if (is_zero(line)) {
            return finishLabel();
        } else if (at_end()) {
            return false;
        }
    }
}

// ---- Raster attachments ----------------------------------------------------------

void RkxDXFImport::load_associated_raster_data(const std::string& name)
{
    // The side file lies beside the drawing: a name that would lead out of
    // the drawing's folder is not followed.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != std::string::npos)
        return;
    const std::string folder = utilities::directory_path_from_url(m_url);
    const std::string location = folder + QUrl::toPercentEncoding(QString::fromStdString(name)).toStdString();
    std::ifstream side(
        QFile::encodeName(utilities::url_to_filesystem(location)).toStdString(), std::ios::binary);
    if (!side.is_open())
        return;
    auto properties = model::builder::PropertyAttributeBuilder::create(m_document);
    properties->create_property("image_map", "RealVector2", 4);
    properties->create_property("image", "MappedImage", 4);
    std::string line;
    while (std::getline(side, line)) {
        if (line.rfind("# 2DQuarex seismic configuration file", 0) == 0
            || line.rfind("# 2DQuarex bitmap configuration file", 0) == 0)
            read_attachment_block(side);
    }
}

void RkxDXFImport::read_attachment_block(std::istream& in)
{
    std::string filename;
    int format = -1;
    double startX = 0, startY = 0, endX = 0, endY = 0, top = 0, base = 0;
    bool hasStart = false, hasEnd = false, hasTop = false, hasBase = false;
    int horizontal = 0;
    std::string raw;
    while (std::getline(in, raw)) {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        if (raw.size() > 259)
            raw.resize(259);
        while (raw.size() > 1 && raw.back() == ' ')
            raw.pop_back();
        const std::string line = raw;
        std::istringstream values(line);
        std::string key;
        values >> key;
        if (line.rfind("Filename ", 0) == 0) {
            std::string rest = line.substr(9);
            rest.erase(0, rest.find_first_not_of(' '));
            filename = rest;
            if (!filename.empty())
                std::cerr << "image_filename = <" << filename << ">\n";
        } else if (line.rfind("Current_Format ", 0) == 0) {
            values >> format;
        } else if (line.rfind("Start ", 0) == 0) {
            values >> startX >> startY;
            hasStart = true;
        } else if (line.rfind("End ", 0) == 0) {
            values >> endX >> endY;
            hasEnd = true;
        } else if (line.rfind("Top ", 0) == 0) {
            values >> top;
            hasTop = true;
        } else if (line.rfind("Base ", 0) == 0) {
            values >> base;
            hasBase = true;
        } else if (line.rfind("Horizontal ", 0) == 0) {
            int value = 0;
            values >> value;
            horizontal = value == 1 ? 1 : 0;
        } else if (line == "End") {
            break;
        }
    }
    if (!(hasStart && hasEnd && hasTop && hasBase))
        return;

    auto builder = model::builder::MeshBuilder::create(m_document);
    builder->start(model::GeoId::null());
    builder->z_units(housekeeping::DataSource::Metres);
    builder->z_sign(housekeeping::DataSource::Depth);
    struct Corner
    {
        double x, y, z, u, v;
    };
    std::array<Corner, 4> mesh;
    if (horizontal == 1)
        mesh = {Corner {startX, startY, top, 0, 0}, Corner {endX, startY, top, 1, 0},
            Corner {endX, endY, top, 1, 1}, Corner {startX, endY, top, 0, 1}};
    else
        mesh = {Corner {startX, startY, top, 0, 1}, Corner {startX, startY, base, 0, 0},
            Corner {endX, endY, base, 1, 0}, Corner {endX, endY, top, 1, 1}};
    for (const Corner& c : mesh)
        builder->insert_vertex(c.x, c.y, c.z);
    builder->insert_triangle(0, 1, 2);
    builder->insert_triangle(0, 2, 3);

    if (!filename.empty() && format >= 20) {
        const int imageMap = builder->property_to_id("image_map");
        for (std::size_t i = 0; i < mesh.size(); ++i)
            builder->attach_vector_attribute_to_vertex(i, "RealVector2", imageMap, {mesh[i].u, mesh[i].v});
        const std::string folder = utilities::directory_path_from_url(m_url);
        const auto exists
            = [](const std::string& url) { return QFileInfo(utilities::url_to_filesystem(url)).isFile(); };
        std::string picture;
        const std::string nameUrl = utilities::filesystem_to_url(QString::fromStdString(filename));
        if (exists(folder + filename))
            picture = folder + filename;
        else if (nameUrl.find('/') == std::string::npos)
            picture = nameUrl;
        else if (exists(folder + nameUrl.substr(nameUrl.rfind('/') + 1)))
            picture = folder + nameUrl.substr(nameUrl.rfind('/') + 1);
        else if (exists(nameUrl))
            picture = nameUrl;
        if (!picture.empty())
            builder->attach_vector_attribute_to_object(
                "MappedImage", builder->property_to_id("image"), {picture, std::string("image_map")});
        builder->setName(filename);
    } else if (!filename.empty() && !m_seismicMessageShown) {
        m_seismicMessageShown = true;
        housekeeping::ErrorHandler::instance().message("Information",
            "This version of 4DVedra does not support direct loading of 2DQuarex files with attached SEGY "
            "seismic "
            "data. Please see the 2DQuarex help for information on saving your files in a compatible format."
            "If you require this functionality in 4DVedra, please contact Kestrane for details.",
            QMessageBox::Ok);
    }
    builder->finish();
}

} // namespace nquarex::import::dxf
