// The projection catalogue of RKCoordinateSystem: the projections the user
// can choose, their parameter descriptors and read-back, the recognition of a
// system's projection and the standard projections known by EPSG code.
#include "base/qt/coordinates/RKCoordinateSystem.h"

#include <QList>
#include <QMap>
#include <QVariant>

#include <cpl_error.h>
#include <ogr_spatialref.h>

#include <algorithm>
#include <map>
#include <vector>

namespace rkBase {

namespace {

using Type = RKCoordinateSystem::ProjectionType;

// One parameter of a catalogue projection: its label and the OGR parameter
// its value is read back from (none for the UTM zone and hemisphere and the
// Eckert variation, which come from elsewhere).
struct Reading
{
    const char* label;
    const char* parameter;
};

struct Projection
{
    Type type;
    const char* name;
    // The parameters before the false easting and northing, which every
    // projection but UTM ends with.
    std::vector<Reading> leading;
};

const Reading falseEasting {"False Easting", SRS_PP_FALSE_EASTING};
const Reading falseNorthing {"False Northing", SRS_PP_FALSE_NORTHING};

// The catalogue in the order of projection_names(): "UTM", then by name.
const std::vector<Projection>& projections()
{
    static const std::vector<Projection> list = {
        {RKCoordinateSystem::UTM, "UTM", {{"Zone", nullptr}, {"Hemisphere", nullptr}}},
        {RKCoordinateSystem::AlbersConicEqualArea, "Albers Conic Equal Area",
            {{"First Standard Parallel", "standard_parallel_1"},
                {"Second Standard Parallel", "standard_parallel_2"},
                {"Centre Latitude", "latitude_of_center"}, {"Centre Longitude", "longitude_of_center"}}},
        {RKCoordinateSystem::AzimuthalEquidistant, "Azimuthal Equidistant",
            {{"Centre Latitude", "latitude_of_center"}, {"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::Bonne, "Bonne",
            {{"Standard Parallel", "standard_parallel_1"}, {"Central Meridian", "central_meridian"}}},
        {RKCoordinateSystem::CassiniSoldner, "Cassini-Soldner",
            {{"Centre Lat", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::CylindricalEqualArea, "Cylindrical Equal Area",
            {{"Standard Parallel", "standard_parallel_1"}, {"Central Meridian", "central_meridian"}}},
        {RKCoordinateSystem::Eckert, "Eckert I-VI",
            {{"Variation", nullptr}, {"Central Meridian", "central_meridian"}}},
        {RKCoordinateSystem::EquidistantConic, "Equidistant Conic",
            {{"Standard Parallel 1", "standard_parallel_1"}, {"Standard Parallel 2", "standard_parallel_2"},
                {"Centre Latitude", "latitude_of_center"}, {"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::Equirectangular, "Equirectangular",
            {{"Centre Latitude", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::EquirectangularGeneralized, "Equirectangular generalized",
            {{"Centre Latitude", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"},
                {"Pseudo Std Parallel", "standard_parallel_1"}}},
        {RKCoordinateSystem::GallStereographic, "Gall Stereograpic",
            {{"Centre Meridian", "central_meridian"}}},
        {RKCoordinateSystem::GaussSchreiberTransverseMercator, "Gauss Schreiber Transverse Mercator",
            {{"Centre Latitude", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"},
                {"Scale Factor", "scale_factor"}}},
        {RKCoordinateSystem::GeostationarySatellite, "Geostationary Satellite",
            {{"Centre Meridian", "central_meridian"}, {"Satellite Height", "satellite_height"}}},
        {RKCoordinateSystem::GoodeHomolosine, "Goode Homolosine", {{"Centre Meridian", "central_meridian"}}},
        {RKCoordinateSystem::HotineObliqueMercator, "Hotine Oblique Mercator",
            {{"Centre Latitude", "latitude_of_center"}, {"Centre Longitude", "central_meridian"},
                {"Azimuth", "azimuth"}, {"Rectified Grid Angle", "rectified_grid_angle"},
                {"Scale Factor", "scale_factor"}}},
        {RKCoordinateSystem::HotineObliqueMercatorAzimuthCenter, "Hotine Oblique Mercator Azimuth Center",
            {{"Centre Latitude", "latitude_of_center"}, {"Centre Longitude", "central_meridian"},
                {"Azimuth", "azimuth"}, {"Rectified Grid Angle", "rectified_grid_angle"},
                {"Scale Factor", "scale_factor"}}},
        {RKCoordinateSystem::Krovak, "Krovak",
            {{"Centre Latitude", "latitude_of_center"}, {"Centre Longitude", "central_meridian"},
                {"Azimuth", "azimuth"}, {"Pseudo Std Parallel Lat", "pseudo_standard_parallel_1"},
                {"Scale Factor", "scale_factor"}}},
        {RKCoordinateSystem::LambertAzimuthalEqualArea, "Lambert Azimuthal Equal-Area",
            {{"Centre Latitude", "latitude_of_center"}, {"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::LambertConformalConic, "Lambert Conformal Conic",
            {{"Northern Standard Parallel", "standard_parallel_1"},
                {"Southern Standard Parallel", "standard_parallel_2"},
                {"Latitude of Grid Origin", "latitude_of_origin"}, {"Central Meridian", "central_meridian"}}},
        {RKCoordinateSystem::LambertConformalConicBelgium, "Lambert Conformal Conic (Belgium)",
            {{"Standard Parallel 1", "standard_parallel_1"}, {"Standard Parallel 2", "standard_parallel_2"},
                {"Centre Lat", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::LambertConformalConic1SP, "Lambert Conformal Conic 1SP",
            {{"Latitude of Origin", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"},
                {"Scale Factor", "scale_factor"}}},
        {RKCoordinateSystem::Mercator, "Mercator",
            {{"Latitude of Origin", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"},
                {"Scale Factor", "scale_factor"}}},
        {RKCoordinateSystem::MillerCylindrical, "Miller Cylindrical",
            {{"Centre Latitude", "latitude_of_center"}, {"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::Mollweide, "Mollweide", {{"Centre Meridian", "central_meridian"}}},
        {RKCoordinateSystem::NewZealandMapGrid, "New Zealand Map Grid",
            {{"Latitude of Origin", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::ObliqueStereographic, "Oblique Stereographic",
            {{"Latitude of Origin", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"},
                {"Scale Factor", "scale_factor"}}},
        {RKCoordinateSystem::Orthographic, "Orthographic",
            {{"Latitude of Origin", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::PolarStereographic, "Polar Stereographic",
            {{"Latitude of Origin", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"},
                {"Scale Factor", "scale_factor"}}},
        {RKCoordinateSystem::Polyconic, "Polyconic",
            {{"Latitude of Origin", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::Robinson, "Robinson", {{"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::Sinusoidal, "Sinusoidal", {{"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::Stereographic, "Stereographic",
            {{"Latitude of Origin", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"},
                {"Scale Factor", "scale_factor"}}},
        {RKCoordinateSystem::SwissObliqueCylindrical, "Swiss Oblique Cylindrical",
            {{"Centre Latitude", "latitude_of_origin"}, {"Central Meridian", "central_meridian"}}},
        {RKCoordinateSystem::TransverseMercator, "Transverse Mercator",
            {{"Centre Latitude", "latitude_of_origin"}, {"Centre Longitude", "central_meridian"},
                {"Scale Factor", "scale_factor"}}},
        {RKCoordinateSystem::TransverseMercatorSouthOriented, "Transverse Mercator (South Oriented)",
            {{"Centre Latitude", "latitude_of_center"}, {"Centre Longitude", "central_meridian"},
                {"Scale Factor", "scale_factor"}}},
        {RKCoordinateSystem::TunisiaMiningGrid, "Tunisia Mining Grid",
            {{"Centre Latitude", "latitude_of_center"}, {"Centre Longitude", "central_meridian"}}},
        {RKCoordinateSystem::TwoPointEquidistant, "Two Point Equidistant",
            {{"Centre Latitude", "latitude_of_point_1"}, {"Centre Longitude", "longitude_of_point_1"},
                {"Centre Latitude", "latitude_of_point_2"}, {"Centre Longitude", "longitude_of_point_2"}}},
        {RKCoordinateSystem::VanDerGrinten, "VanDerGrinten", {{"Centre Longitude", "central_meridian"}}},
    };
    return list;
}

// The descriptor of a label; "Centre Meridian" of the geostationary
// satellite is bounded to +-90 degrees.
CoordinateSystemParameter descriptor(const QString& label, Type type)
{
    using P = CoordinateSystemParameter;
    static const QMap<QString, CoordinateSystemParameter> descriptors = {
        {"Zone", P::integer("Zone", 0, 60, 30)},
        {"Hemisphere", P::choice("Hemisphere", "North", "South", true)},
        {"First Standard Parallel", P::angle("First Standard Parallel", -90, 90, 10)},
        {"Second Standard Parallel", P::angle("Second Standard Parallel", -90, 90, 5)},
        {"Centre Latitude", P::angle("Centre Latitude", -90, 90, 0)},
        {"Centre Longitude", P::angle("Centre Longitude", -180, 180, 0)},
        {"False Easting", P::length("False Easting", -100000000, 100000000, 50000)},
        {"False Northing", P::length("False Northing", -100000000, 100000000, 20000)},
        {"Latitude of Origin", P::angle("Latitude of Origin", -90, 90, 0)},
        {"Scale Factor", P::fraction("Scale Factor", -100, 100, 1)},
        {"Northern Standard Parallel", P::angle("Northern Standard Parallel", -90, 90, 20)},
        {"Southern Standard Parallel", P::angle("Southern Standard Parallel", -90, 90, 10)},
        {"Latitude of Grid Origin", P::angle("Latitude of Grid Origin", -90, 90, 0)},
        {"Central Meridian", P::angle("Central Meridian", -180, 180, 0)},
        {"Standard Parallel", P::angle("Standard Parallel", -90, 90, 0)},
        {"Centre Lat", P::angle("Centre Lat", -90, 90, 0)},
        {"Standard Parallel 1", P::angle("Standard Parallel 1", -90, 90, 0)},
        {"Standard Parallel 2", P::angle("Standard Parallel 2", -90, 90, 0)},
        {"Variation", P::integer("Variation", 1, 6, 1)},
        {"Pseudo Std Parallel", P::angle("Pseudo Std Parallel", -90, 90, 0)},
        {"Satellite Height", P::length("Satellite Height", 0, 180000000, 0)},
        {"Centre Meridian", P::angle("Centre Meridian", -180, 180, 0)},
        {"Azimuth", P::angle("Azimuth", -180, 180, 0)},
        {"Rectified Grid Angle", P::angle("Rectified Grid Angle", -180, 180, 0)},
        {"Pseudo Std Parallel Lat", P::angle("Pseudo Std Parallel Lat", -90, 90, 0)},
    };
    if (type == RKCoordinateSystem::GeostationarySatellite && label == QLatin1String("Centre Meridian"))
        return P::angle(label, -90, 90, 0);
    return descriptors.value(label);
}

// The catalogue, built once on first use; read-only afterwards, so any
// thread may read it without a lock.
struct Catalogue
{
    QMap<Type, QString> names;
    QMap<QString, QList<CoordinateSystemParameter>> parameters;
    // The standard projections by name and their EPSG codes.
    QMap<QString, int> standard;
};

Catalogue buildCatalogue()
{
    Catalogue catalogue;
    for (const Projection& projection : projections()) {
        const QString name = QString::fromLatin1(projection.name);
        QList<CoordinateSystemParameter> parameters;
        for (const Reading& reading : projection.leading)
            parameters.append(descriptor(QString::fromLatin1(reading.label), projection.type));
        if (projection.type != RKCoordinateSystem::UTM) {
            parameters.append(descriptor(falseEasting.label, projection.type));
            parameters.append(descriptor(falseNorthing.label, projection.type));
        }
        catalogue.names.insert(projection.type, name);
        catalogue.parameters.insert(name, parameters);
    }
    catalogue.standard.insert("CH1903+ / LV95", 2056);
    catalogue.standard.insert("UK National Grid", 27700);
    catalogue.standard.insert("WGS84 Web Mercator", 3857);
    return catalogue;
}

const Catalogue& catalogue()
{
    static const Catalogue built = buildCatalogue();
    return built;
}

// The projection type of each PROJECTION value of a WKT definition.
// "Transverse_Mercator" and "Equirectangular" are told apart further by the
// system's parameters.
const std::map<std::string, Type>& typesByProjectionName()
{
    static const std::map<std::string, Type> types = {
        {"Albers_Conic_Equal_Area", RKCoordinateSystem::AlbersConicEqualArea},
        {"Azimuthal_Equidistant", RKCoordinateSystem::AzimuthalEquidistant},
        {"Bonne", RKCoordinateSystem::Bonne},
        {"Cylindrical_Equal_Area", RKCoordinateSystem::CylindricalEqualArea},
        {"Cassini_Soldner", RKCoordinateSystem::CassiniSoldner},
        {"Equidistant_Conic", RKCoordinateSystem::EquidistantConic},
        {"Eckert_I", RKCoordinateSystem::Eckert},
        {"Eckert_II", RKCoordinateSystem::Eckert},
        {"Eckert_III", RKCoordinateSystem::Eckert},
        {"Eckert_IV", RKCoordinateSystem::Eckert},
        {"Eckert_V", RKCoordinateSystem::Eckert},
        {"Eckert_VI", RKCoordinateSystem::Eckert},
        {"Equirectangular", RKCoordinateSystem::Equirectangular},
        {"Geostationary_Satellite", RKCoordinateSystem::GeostationarySatellite},
        {"Goode_Homolosine", RKCoordinateSystem::GoodeHomolosine},
        {"Gall_Stereographic", RKCoordinateSystem::GallStereographic},
        {"Gauss_Schreiber_Transverse_Mercator", RKCoordinateSystem::GaussSchreiberTransverseMercator},
        {"Gnomonic", RKCoordinateSystem::Gnomonic},
        {"Hotine_Oblique_Mercator_Azimuth_Center", RKCoordinateSystem::HotineObliqueMercatorAzimuthCenter},
        {"Hotine_Oblique_Mercator", RKCoordinateSystem::HotineObliqueMercator},
        {"Hotine_Oblique_Mercator_Two_Point_Natural_Origin",
            RKCoordinateSystem::HotineObliqueMercatorTwoPointNaturalOrigin},
        {"International_Map_of_the_World_Polyconic", RKCoordinateSystem::InternationalMapOfTheWorldPolyconic},
        {"Krovak", RKCoordinateSystem::Krovak},
        {"Lambert_Azimuthal_Equal_Area", RKCoordinateSystem::LambertAzimuthalEqualArea},
        {"Lambert_Conformal_Conic_2SP", RKCoordinateSystem::LambertConformalConic},
        {"Lambert_Conformal_Conic_1SP", RKCoordinateSystem::LambertConformalConic1SP},
        {"Lambert_Conformal_Conic_2SP_Belgium", RKCoordinateSystem::LambertConformalConicBelgium},
        {"Miller_Cylindrical", RKCoordinateSystem::MillerCylindrical},
        {"Mercator_1SP", RKCoordinateSystem::Mercator},
        {"Mollweide", RKCoordinateSystem::Mollweide},
        {"New_Zealand_Map_Grid", RKCoordinateSystem::NewZealandMapGrid},
        {"Oblique_Stereographic", RKCoordinateSystem::ObliqueStereographic},
        {"Orthographic", RKCoordinateSystem::Orthographic},
        {"Polyconic", RKCoordinateSystem::Polyconic},
        {"Polar_Stereographic", RKCoordinateSystem::PolarStereographic},
        {"Robinson", RKCoordinateSystem::Robinson},
        {"Sinusoidal", RKCoordinateSystem::Sinusoidal},
        {"Stereographic", RKCoordinateSystem::Stereographic},
        {"Swiss_Oblique_Cylindrical", RKCoordinateSystem::SwissObliqueCylindrical},
        {"Transverse_Mercator", RKCoordinateSystem::TransverseMercator},
        {"Transverse_Mercator_MapInfo_21", RKCoordinateSystem::TransverseMercatorMapInfo},
        {"Transverse_Mercator_MapInfo_22", RKCoordinateSystem::TransverseMercatorMapInfo},
        {"Transverse_Mercator_MapInfo_23", RKCoordinateSystem::TransverseMercatorMapInfo},
        {"Transverse_Mercator_MapInfo_24", RKCoordinateSystem::TransverseMercatorMapInfo},
        {"Transverse_Mercator_MapInfo_25", RKCoordinateSystem::TransverseMercatorMapInfo},
        {"Tunisia_Mining_Grid", RKCoordinateSystem::TunisiaMiningGrid},
        // The name under which GDAL 3 writes the same projection.
        {"Tunisia_Mapping_Grid", RKCoordinateSystem::TunisiaMiningGrid},
        {"Transverse_Mercator_South_Orientated", RKCoordinateSystem::TransverseMercatorSouthOriented},
        {"Two_Point_Equidistant", RKCoordinateSystem::TwoPointEquidistant},
        {"VanDerGrinten", RKCoordinateSystem::VanDerGrinten},
        {"Wagner_I", RKCoordinateSystem::Wagner},
        {"Wagner_II", RKCoordinateSystem::Wagner},
        {"Wagner_III", RKCoordinateSystem::Wagner},
        {"Wagner_IV", RKCoordinateSystem::Wagner},
        {"Wagner_V", RKCoordinateSystem::Wagner},
        {"Wagner_VI", RKCoordinateSystem::Wagner},
        {"Wagner_VII", RKCoordinateSystem::Wagner},
        {"?", RKCoordinateSystem::QuestionMarkProjection},
    };
    return types;
}

std::string projectionNode(const OGRSpatialReference& reference)
{
    const char* value = reference.GetAttrValue("PROJECTION");
    return value ? std::string(value) : std::string();
}

} // namespace

RKCoordinateSystem::ProjectionType RKCoordinateSystem::projection_type() const
{
    if (coord_system_type() != CS_PROJECTED)
        return NotProjected;
    const OGRSpatialReference* system = reference();
    const std::string projection = projectionNode(*system);
    const auto& types = typesByProjectionName();
    const auto found = types.find(projection);
    if (found == types.end())
        return OtherProjection;
    if (found->second == TransverseMercator)
        return system->GetUTMZone() != 0 ? UTM : TransverseMercator;
    if (found->second == Equirectangular) {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        OGRErr error = OGRERR_NONE;
        system->GetProjParm(SRS_PP_STANDARD_PARALLEL_1, 0.0, &error);
        return error != OGRERR_NONE ? Equirectangular : EquirectangularGeneralized;
    }
    return found->second;
}

QString RKCoordinateSystem::projection_name(ProjectionType type)
{
    return catalogue().names.value(type, QStringLiteral("Other"));
}

std::string RKCoordinateSystem::projection_string() const
{
    const std::string projection = projectionNode(*reference());
    return projection.empty() ? std::string("Undefined") : projection;
}

std::string RKCoordinateSystem::projection_summary() const
{
    const ProjectionType type = projection_type();
    if (type == NotProjected)
        return std::string();
    if (type == UTM)
        return "UTM ( zone:" + std::to_string(utm_zone()) + (utm_zone_is_north() ? "N )" : "S )");
    return projection_string();
}

} // namespace rkBase

namespace rkBase {

namespace {

// GDAL 3 writes some parameters under other names than GDAL 2 did (the
// centre longitude of azimuthal, conic and pseudo-cylindrical projections,
// the centre latitude of several others, the points of two-point
// projections); a parameter missing under one name is looked for under its
// other name.
const char* otherName(const std::string& name)
{
    static const std::map<std::string, const char*> others = {
        {"central_meridian", "longitude_of_center"},
        {"longitude_of_center", "central_meridian"},
        {"latitude_of_center", "latitude_of_origin"},
        {"latitude_of_origin", "latitude_of_center"},
        {"latitude_of_point_1", "Latitude_Of_1st_Point"},
        {"longitude_of_point_1", "Longitude_Of_1st_Point"},
        {"latitude_of_point_2", "Latitude_Of_2nd_Point"},
        {"longitude_of_point_2", "Longitude_Of_2nd_Point"},
    };
    const auto found = others.find(name);
    return found == others.end() ? nullptr : found->second;
}

// The value of a projection parameter in the units of the definition; 0
// when the definition lacks it.
double parameterValue(const OGRSpatialReference& reference, const char* name)
{
    OGRErr error = OGRERR_NONE;
    double value = reference.GetProjParm(name, 0.0, &error);
    if (error != OGRERR_NONE) {
        if (const char* other = otherName(name)) {
            error = OGRERR_NONE;
            value = reference.GetProjParm(other, 0.0, &error);
        }
    }
    return error == OGRERR_NONE ? value : 0.0;
}

// 1 to count for "<prefix>I" to the Roman numeral of count; 0 otherwise.
int romanVariant(const std::string& projection, const std::string& prefix, int count)
{
    static const char* const numerals[] = {"I", "II", "III", "IV", "V", "VI", "VII"};
    for (int i = 0; i < count; ++i)
        if (projection == prefix + numerals[i])
            return i + 1;
    return 0;
}

} // namespace

QStringList RKCoordinateSystem::projection_names()
{
    QStringList names = catalogue().parameters.keys();
    if (names.removeOne(QStringLiteral("UTM")))
        names.prepend(QStringLiteral("UTM"));
    return names;
}

QList<CoordinateSystemParameter> RKCoordinateSystem::projection_parameters(const QString& name)
{
    return catalogue().parameters.value(name);
}

QList<QVariant> RKCoordinateSystem::projection_parameters() const
{
    QList<QVariant> values;
    const ProjectionType type = projection_type();
    if (type == NotProjected)
        return values;

    const OGRSpatialReference& system = *reference();
    const double metresPerUnit = system.GetLinearUnits();
    const double degreesPerUnit = system.GetAngularUnits() / 0.017453292519943295;
    const std::string projection = projectionNode(system);
    const auto angle
        = [&](const char* name) { return QVariant(parameterValue(system, name) * degreesPerUnit); };
    const auto length
        = [&](const char* name) { return QVariant(parameterValue(system, name) * metresPerUnit); };
    const auto fraction = [&](const char* name) { return QVariant(parameterValue(system, name)); };

    switch (type) {
    case UTM: {
        int north = 0;
        const int zone = system.GetUTMZone(&north);
        values << QVariant(zone) << QVariant(north == 1);
        return values;
    }
    case Gnomonic:
        values << angle("latitude_of_center") << angle("central_meridian");
        break;
    case HotineObliqueMercatorTwoPointNaturalOrigin:
        values << angle("latitude_of_point_1") << angle("longitude_of_point_1")
               << angle("latitude_of_point_2") << angle("longitude_of_point_2") << fraction("scale_factor");
        break;
    case InternationalMapOfTheWorldPolyconic:
        values << angle("latitude_of_point_1") << angle("latitude_of_point_2") << angle("central_meridian");
        break;
    case Wagner:
        values << QVariant(romanVariant(projection, "Wagner_", 7)) << angle("latitude_of_center");
        break;
    default: {
        const auto& list = projections();
        const auto entry
            = std::find_if(list.begin(), list.end(), [type](const Projection& p) { return p.type == type; });
        if (entry == list.end())
            return values;
        for (const Reading& reading : entry->leading) {
            if (!reading.parameter) {
                values << QVariant(romanVariant(projection, "Eckert_", 6));
                continue;
            }
            switch (descriptor(QString::fromLatin1(reading.label), type).m_kind) {
            case PK_ANGLE:
                values << angle(reading.parameter);
                break;
            case PK_LENGTH:
                values << length(reading.parameter);
                break;
            default:
                values << fraction(reading.parameter);
                break;
            }
        }
        break;
    }
    }
    values << length(SRS_PP_FALSE_EASTING) << length(SRS_PP_FALSE_NORTHING);
    return values;
}

QStringList RKCoordinateSystem::standardProjectionNames()
{
    return catalogue().standard.keys();
}

bool RKCoordinateSystem::isStandardProjection(QString& name, int& index) const
{
    index = 0;
    const auto& standard = catalogue().standard;
    for (auto it = standard.cbegin(); it != standard.cend(); ++it, ++index) {
        RKCoordinateSystem candidate;
        ReferencePtr imported = make_reference();
        {
            CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
            if (imported->importFromEPSG(it.value()) == OGRERR_NONE)
                candidate.store_exported(*imported);
        }
        if (candidate.m_definition == m_definition || same_system(candidate.reference(), reference())) {
            name = it.key();
            return true;
        }
    }
    return false;
}

void RKCoordinateSystem::setStandardProjection(const QString& name)
{
    const auto& standard = catalogue().standard;
    const auto found = standard.constFind(name);
    if (found != standard.cend())
        set_epsg_geographic_system(found.value());
}

double RKCoordinateSystem::projection_central_meridian() const
{
    return reference()->GetProjParm(SRS_PP_CENTRAL_MERIDIAN, 0.0);
}

double RKCoordinateSystem::projection_false_easting() const
{
    return reference()->GetProjParm(SRS_PP_FALSE_EASTING, 0.0);
}

double RKCoordinateSystem::projection_false_northing() const
{
    return reference()->GetProjParm(SRS_PP_FALSE_NORTHING, 0.0);
}

double RKCoordinateSystem::projection_lattitude_of_origin() const
{
    return reference()->GetProjParm(SRS_PP_LATITUDE_OF_ORIGIN, 0.0);
}

double RKCoordinateSystem::projection_scale_factor() const
{
    return reference()->GetProjParm(SRS_PP_SCALE_FACTOR, 0.0);
}

} // namespace rkBase
