// The projection catalogue of RKCoordinateSystem: the projections the user
// can choose, their parameter descriptors and read-back, the recognition of a
// system's projection and the standard projections known by EPSG code.
#include "base/qt/RKCoordinateSystem.h"

#include <QMap>

#include <cpl_error.h>
#include <ogr_spatialref.h>

#include <map>

namespace rkBase {

namespace {

using Type = RKCoordinateSystem::ProjectionType;

// The catalogue, built once on first use; read-only afterwards, so any
// thread may read it without a lock.
struct Catalogue
{
    QMap<Type, QString> names;
};

Catalogue buildCatalogue()
{
    Catalogue catalogue;
    const std::pair<Type, const char*> names[] = {
        {RKCoordinateSystem::UTM, "UTM"},
        {RKCoordinateSystem::AlbersConicEqualArea, "Albers Conic Equal Area"},
        {RKCoordinateSystem::AzimuthalEquidistant, "Azimuthal Equidistant"},
        {RKCoordinateSystem::Bonne, "Bonne"},
        {RKCoordinateSystem::CylindricalEqualArea, "Cylindrical Equal Area"},
        {RKCoordinateSystem::CassiniSoldner, "Cassini-Soldner"},
        {RKCoordinateSystem::EquidistantConic, "Equidistant Conic"},
        {RKCoordinateSystem::Eckert, "Eckert I-VI"},
        {RKCoordinateSystem::Equirectangular, "Equirectangular"},
        {RKCoordinateSystem::EquirectangularGeneralized, "Equirectangular generalized"},
        {RKCoordinateSystem::GeostationarySatellite, "Geostationary Satellite"},
        {RKCoordinateSystem::GoodeHomolosine, "Goode Homolosine"},
        {RKCoordinateSystem::GallStereographic, "Gall Stereograpic"},
        {RKCoordinateSystem::GaussSchreiberTransverseMercator, "Gauss Schreiber Transverse Mercator"},
        {RKCoordinateSystem::HotineObliqueMercatorAzimuthCenter, "Hotine Oblique Mercator Azimuth Center"},
        {RKCoordinateSystem::HotineObliqueMercator, "Hotine Oblique Mercator"},
        {RKCoordinateSystem::Krovak, "Krovak"},
        {RKCoordinateSystem::LambertAzimuthalEqualArea, "Lambert Azimuthal Equal-Area"},
        {RKCoordinateSystem::LambertConformalConic, "Lambert Conformal Conic"},
        {RKCoordinateSystem::LambertConformalConic1SP, "Lambert Conformal Conic 1SP"},
        {RKCoordinateSystem::LambertConformalConicBelgium, "Lambert Conformal Conic (Belgium)"},
        {RKCoordinateSystem::MillerCylindrical, "Miller Cylindrical"},
        {RKCoordinateSystem::Mercator, "Mercator"},
        {RKCoordinateSystem::Mollweide, "Mollweide"},
        {RKCoordinateSystem::NewZealandMapGrid, "New Zealand Map Grid"},
        {RKCoordinateSystem::ObliqueStereographic, "Oblique Stereographic"},
        {RKCoordinateSystem::Orthographic, "Orthographic"},
        {RKCoordinateSystem::Polyconic, "Polyconic"},
        {RKCoordinateSystem::PolarStereographic, "Polar Stereographic"},
        {RKCoordinateSystem::Robinson, "Robinson"},
        {RKCoordinateSystem::Sinusoidal, "Sinusoidal"},
        {RKCoordinateSystem::Stereographic, "Stereographic"},
        {RKCoordinateSystem::SwissObliqueCylindrical, "Swiss Oblique Cylindrical"},
        {RKCoordinateSystem::TransverseMercator, "Transverse Mercator"},
        {RKCoordinateSystem::TunisiaMiningGrid, "Tunisia Mining Grid"},
        {RKCoordinateSystem::TransverseMercatorSouthOriented, "Transverse Mercator (South Oriented)"},
        {RKCoordinateSystem::TwoPointEquidistant, "Two Point Equidistant"},
        {RKCoordinateSystem::VanDerGrinten, "VanDerGrinten"},
    };
    for (const auto& entry : names)
        catalogue.names.insert(entry.first, QString::fromLatin1(entry.second));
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
