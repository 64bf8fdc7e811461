#include "base/qt/coordinates/RKCoordinateSystem.h"

#include "base/core/gdfVertex.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>

namespace rkBase {

namespace {

const char* const undefinedText = "Undefined";

// The WKT that OGR exports from a reference; empty when it cannot.
std::string exportedWkt(const OGRSpatialReference& reference)
{
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    char* text = nullptr;
    std::string result;
    if (reference.exportToWkt(&text) == OGRERR_NONE && text)
        result = text;
    CPLFree(text);
    return result;
}

} // namespace

QMutex RKCoordinateSystem::m_mutex;

void RKCoordinateSystem::ReferenceDeleter::operator()(OGRSpatialReference* reference) const
{
    OGRSpatialReference::DestroySpatialReference(reference);
}

RKCoordinateSystem::ReferencePtr RKCoordinateSystem::make_reference()
{
    ReferencePtr reference(new OGRSpatialReference());
    reference->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return reference;
}

RKCoordinateSystem::ReferencePtr RKCoordinateSystem::clone_reference() const
{
    ReferencePtr copy(reference()->Clone());
    copy->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    return copy;
}

RKCoordinateSystem::ReferencePtr RKCoordinateSystem::new_reference() const
{
    ReferencePtr projected = make_reference();
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    projected->SetProjCS("projection");
    projected->CopyGeogCSFrom(reference());
    return projected;
}

RKCoordinateSystem::RKCoordinateSystem()
    : m_definition(undefinedText)
{
}

RKCoordinateSystem::RKCoordinateSystem(const std::string& definition)
    : m_definition(definition)
{
    std::string wktFromProj4;
    if (definition.empty() || definition == "unknown")
        m_definition = undefinedText;
    else if (valid_wkt(definition))
        m_definition = definition;
    else if (validProj4(definition, wktFromProj4))
        m_definition = wktFromProj4;
    else
        m_definition = undefinedText;
}

RKCoordinateSystem::RKCoordinateSystem(const RKCoordinateSystem& other)
    : m_definition(other.m_definition)
{
}

RKCoordinateSystem& RKCoordinateSystem::operator=(const RKCoordinateSystem& other)
{
    if (this == &other)
        return *this;
    m_definition = other.m_definition;
    m_reference.reset();
    m_superseded.clear();
    m_reference_valid = false;
    m_reference_tried = false;
    return *this;
}

RKCoordinateSystem::~RKCoordinateSystem() = default;

bool RKCoordinateSystem::operator==(const RKCoordinateSystem& other) const
{
    if (m_definition == other.m_definition)
        return true;
    return same_system(reference(), other.reference());
}

bool RKCoordinateSystem::same_system(const OGRSpatialReference* first, const OGRSpatialReference* second)
{
    static const char* const options[] = {"IGNORE_DATA_AXIS_TO_SRS_AXIS_MAPPING=YES", nullptr};
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    return first->IsSame(second, options) == 1;
}

std::string RKCoordinateSystem::wkt() const
{
    return m_definition;
}

void RKCoordinateSystem::wkt(const std::string& text)
{
    set_definition(text);
}

void RKCoordinateSystem::set_definition(const std::string& text)
{
    m_definition = text;
    m_reference_valid = false;
    m_reference_tried = false;
}

void RKCoordinateSystem::store_exported(const OGRSpatialReference& reference)
{
    const std::string text = exportedWkt(reference);
    set_definition(text.empty() ? std::string(undefinedText) : text);
}

OGRSpatialReference* RKCoordinateSystem::reference() const
{
    if (m_reference_valid)
        return m_reference.get();
    // A text that did not import gave an empty reference; hand it out again
    // while the text is the same and nobody has filled it since.
    if (m_reference_tried && m_reference && m_reference->IsEmpty())
        return m_reference.get();

    if (m_reference)
        m_superseded.push_back(std::move(m_reference));
    m_reference = make_reference();
    m_reference_tried = true;
    // The definition may be any text given to the setter; a failed import
    // is an answer here, not an error.
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    if (m_reference->importFromWkt(m_definition.c_str()) == OGRERR_NONE)
        m_reference_valid = true;
    else
        m_reference->Clear();
    return m_reference.get();
}

RKCoordinateSystem::CoordSysType RKCoordinateSystem::coord_system_type() const
{
    const OGRSpatialReference* system = reference();
    if (system->IsProjected())
        return valid_wkt(m_definition) ? CS_PROJECTED : CS_INVALID_PROJECTION;
    return system->IsGeographic() ? CS_GEOGRAPHIC : CS_UNDEFINED;
}

bool RKCoordinateSystem::valid_wkt(const std::string& text) const
{
    ReferencePtr candidate = make_reference();
    {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        if (candidate->importFromWkt(text.c_str()) != OGRERR_NONE)
            return false;
    }
    return valid_transform_to_lat_long(candidate.get());
}

bool RKCoordinateSystem::validProj4(const std::string& text, std::string& output) const
{
    output = undefinedText;
    ReferencePtr candidate = make_reference();
    {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        if (candidate->importFromProj4(text.c_str()) != OGRERR_NONE)
            return false;
    }
    if (!valid_transform_to_lat_long(candidate.get()))
        return false;
    const std::string exported = exportedWkt(*candidate);
    if (exported.empty())
        return false;
    output = exported;
    return true;
}

std::string RKCoordinateSystem::proj4() const
{
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    char* text = nullptr;
    std::string result = undefinedText;
    if (reference()->exportToProj4(&text) == OGRERR_NONE && text)
        result = text;
    CPLFree(text);
    return result;
}

std::string RKCoordinateSystem::esri_wkt() const
{
    if (coord_system_type() == CS_UNDEFINED)
        return std::string();

    std::string text;
    {
        ReferencePtr esri = clone_reference();
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        esri->morphToESRI();
        text = exportedWkt(*esri);
    }

    // Without a PROJECTION node a reader of .prj files cannot tell the
    // projection: move the projection's parameters behind the geographic
    // system under a PROJECTION node and name the projection in front.
    constexpr std::size_t bodyStart = 7; // just behind "PROJCS["
    if (reference()->IsProjected() && text.find("PROJECTION") == std::string::npos) {
        const std::size_t close = text.find("],", bodyStart);
        if (close != std::string::npos) {
            std::string piece = text.substr(bodyStart, close + 2 - bodyStart);
            text.erase(bodyStart, piece.size());
            const std::size_t bracket = piece.find('[');
            piece.replace(0, bracket == std::string::npos ? 0 : bracket, "PROJECTION");
            const std::size_t unit = text.find("UNIT", bodyStart);
            const std::size_t end = unit == std::string::npos ? std::string::npos : text.find("]]", unit);
            if (end != std::string::npos)
                text.insert(std::min(end + 3, text.size()), piece);
            const QString name = projection_name(projection_type());
            const std::string label = name == QLatin1String("Other") ? std::string() : name.toStdString();
            text.insert(bodyStart, "\"" + label + "\",");
        }
    }
    return text;
}

bool RKCoordinateSystem::morphFromESRI()
{
    ReferencePtr morphed = clone_reference();
    if (morphed->morphFromESRI() != OGRERR_NONE)
        return false;
    store_exported(*morphed);
    return true;
}

void RKCoordinateSystem::set_from_spatial_reference(const OGRSpatialReference* source)
{
    if (!source) {
        set_definition(undefinedText);
        return;
    }
    store_exported(*source);
}

bool RKCoordinateSystem::valid_transform_to_lat_long() const
{
    return valid_transform_to_lat_long(reference());
}

void RKCoordinateSystem::copy_geographic_system(const RKCoordinateSystem& other)
{
    ReferencePtr geographic = make_reference();
    {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        geographic->CopyGeogCSFrom(other.reference());
    }
    store_exported(*geographic);
}

std::string RKCoordinateSystem::geographic_system_name() const
{
    const char* name = reference()->GetAttrValue("DATUM", 0);
    return name ? std::string(name) : std::string("undefined");
}

bool RKCoordinateSystem::has_same_geo_system_as_WKT(const std::string& text) const
{
    const RKCoordinateSystem other(text);
    return *this == other;
}

bool RKCoordinateSystem::has_same_geo_system_as_epsg(int code) const
{
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    ReferencePtr candidate = make_reference();
    if (candidate->importFromEPSG(code) != OGRERR_NONE)
        return false;
    return reference()->IsSameGeogCS(candidate.get()) != 0;
}

bool RKCoordinateSystem::has_same_geo_system_as_well_known(const std::string& name) const
{
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    ReferencePtr candidate = make_reference();
    if (candidate->SetWellKnownGeogCS(name.c_str()) != OGRERR_NONE)
        return false;
    return reference()->IsSameGeogCS(candidate.get()) != 0;
}

bool RKCoordinateSystem::set_epsg_geographic_system(int code)
{
    // Imported into a fresh reference: when GDAL's error handler throws, the
    // system and its cached reference stay as they were.
    ReferencePtr imported = make_reference();
    if (imported->importFromEPSG(code) != OGRERR_NONE) {
        set_definition(undefinedText);
        return false;
    }
    store_exported(*imported);
    return true;
}

namespace {

// A system without a geographic part has no ellipsoid, whatever default OGR
// answers with.
bool hasGeographicPart(const OGRSpatialReference& reference)
{
    return reference.IsGeographic() || reference.IsProjected();
}

} // namespace

double RKCoordinateSystem::semi_major(bool* ok) const
{
    OGRErr error = OGRERR_NONE;
    const double value = reference()->GetSemiMajor(&error);
    if (ok)
        *ok = error != OGRERR_FAILURE && hasGeographicPart(*reference());
    return value;
}

double RKCoordinateSystem::semi_minor(bool* ok) const
{
    OGRErr error = OGRERR_NONE;
    const double value = reference()->GetSemiMinor(&error);
    if (ok)
        *ok = error != OGRERR_FAILURE && hasGeographicPart(*reference());
    return value;
}

double RKCoordinateSystem::inverse_flattening(bool* ok) const
{
    OGRErr error = OGRERR_NONE;
    const double value = reference()->GetInvFlattening(&error);
    if (ok)
        *ok = error != OGRERR_FAILURE && hasGeographicPart(*reference());
    return value;
}

double RKCoordinateSystem::prime_meridian(bool* ok) const
{
    const OGRSpatialReference* system = reference();
    if (ok)
        *ok = hasGeographicPart(*system);
    return system->GetPrimeMeridian();
}

int RKCoordinateSystem::utm_zone() const
{
    return reference()->GetUTMZone();
}

bool RKCoordinateSystem::utm_zone_is_north() const
{
    int north = 0;
    reference()->GetUTMZone(&north);
    return north == 1;
}

std::string RKCoordinateSystem::summary() const
{
    const CoordSysType type = coord_system_type();
    if (type == CS_UNDEFINED)
        return "Coordinate System: undefined";
    if (type == CS_INVALID_PROJECTION)
        return "Coordinate System: Invalid Projection Parameters";

    const std::string datum = geographic_system_name();
    std::string line = "Coordinate System: " + (datum.empty() ? std::string("Unknown") : datum);
    if (type == CS_PROJECTED)
        line += "   Projection:" + projection_summary();
    return line;
}

bool RKCoordinateSystem::false_easting_and_northing(int epsg, double& falseEasting, double& falseNorthing)
{
    RKCoordinateSystem system;
    ReferencePtr imported = make_reference();
    {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        if (imported->importFromEPSG(epsg) != OGRERR_NONE)
            return false;
    }
    system.store_exported(*imported);
    falseEasting = system.reference()->GetProjParm(SRS_PP_FALSE_EASTING, 0.0);
    falseNorthing = system.reference()->GetProjParm(SRS_PP_FALSE_NORTHING, 0.0);
    return falseEasting > 0 && falseNorthing > 0;
}

double RKCoordinateSystem::deviation_between_grid_north_and_true_north(
    double latitude, double longitude) const
{
    if (coord_system_type() != CS_PROJECTED)
        return 0.0;
    CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
    ReferencePtr geographic = make_reference();
    if (geographic->CopyGeogCSFrom(reference()) != OGRERR_NONE)
        return 0.0;
    std::unique_ptr<OGRCoordinateTransformation, void (*)(OGRCoordinateTransformation*)> transformation(
        createCoordinateTransfThreadSafely(geographic.get(), reference()),
        &OGRCoordinateTransformation::DestroyCT);
    if (!transformation)
        return 0.0;

    // Step a short way north along the meridian and see where grid north is.
    double x1 = longitude, y1 = latitude;
    double x2 = longitude, y2 = latitude + 0.00001;
    try {
        if (!transformation->Transform(1, &x1, &y1) || !transformation->Transform(1, &x2, &y2))
            return 0.0;
    } catch (...) {
        return 0.0;
    }
    if (y2 - y1 == 0.0)
        return 0.0;
    return std::atan((x2 - x1) / (y2 - y1)) * GDF_RADIANStoDEGREES;
}

} // namespace rkBase
