// Projection set-up of RKCoordinateSystem: one setter per projection, each
// keeping the system's geographic system, and the well-known geographic
// systems.
#include "base/qt/coordinates/RKCoordinateSystem.h"

#include <cpl_error.h>
#include <ogr_spatialref.h>

namespace rkBase {

bool RKCoordinateSystem::apply_projection(const std::function<int(OGRSpatialReference&)>& setter)
{
    ReferencePtr projected = new_reference();
    // PROJ's rejection of parameters is raised again only once GDAL and PROJ
    // have returned: thrown through them, it leaked their objects.
    FailureRecorder recorder;
    const int result = setter(*projected);
    recorder.raise_recorded();
    if (result != OGRERR_NONE)
        return false;
    store_exported(*projected);
    return true;
}

void RKCoordinateSystem::set_utm_projection(int zone, bool north)
{
    ReferencePtr projected = new_reference();
    FailureRecorder recorder;
    projected->SetUTM(zone, north ? TRUE : FALSE);
    recorder.raise_recorded();
    store_exported(*projected);
}

bool RKCoordinateSystem::set_albers_projection(double firstStandardParallel, double secondStandardParallel,
    double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetACEA(firstStandardParallel, secondStandardParallel, centreLatitude,
            centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_azimuthal_equidistant_projection(
    double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetAE(centreLatitude, centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_bonne_projection(
    double standardParallel, double centralMeridian, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetBonne(standardParallel, centralMeridian, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_cassini_soldner_projection(
    double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetCS(centreLatitude, centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_cyclindrical_equal_area_projection(
    double standardParallel, double centralMeridian, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetCEA(standardParallel, centralMeridian, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_eckert_projection(
    int variation, double centralMeridian, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetEckert(variation, centralMeridian, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_equidistant_conic_projection(double standardParallel1, double standardParallel2,
    double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetEC(standardParallel1, standardParallel2, centreLatitude, centreLongitude,
            falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_equirectangular_projection(
    double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetEquirectangular(centreLatitude, centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_equirectangular2(double centreLatitude, double centreLongitude,
    double pseudoStandardParallel, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetEquirectangular2(
            centreLatitude, centreLongitude, pseudoStandardParallel, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_GEOS(
    double centralMeridian, double satelliteHeight, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetGEOS(centralMeridian, satelliteHeight, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_GH(double centralMeridian, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetGH(centralMeridian, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_GS(double centralMeridian, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetGS(centralMeridian, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_GaussSchreiberTMercator(double centreLatitude, double centreLongitude,
    double scaleFactor, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetGaussSchreiberTMercator(
            centreLatitude, centreLongitude, scaleFactor, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_HOM(double centreLatitude, double centreLongitude, double azimuth,
    double rectifiedGridAngle, double scaleFactor, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetHOM(centreLatitude, centreLongitude, azimuth, rectifiedGridAngle, scaleFactor,
            falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_HOMAC(double centreLatitude, double centreLongitude, double azimuth,
    double rectifiedGridAngle, double scaleFactor, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetHOMAC(centreLatitude, centreLongitude, azimuth, rectifiedGridAngle, scaleFactor,
            falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_Krovak(double centreLatitude, double centreLongitude, double azimuth,
    double pseudoStandardParallel, double scaleFactor, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetKrovak(centreLatitude, centreLongitude, azimuth, pseudoStandardParallel,
            scaleFactor, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_LAEA(
    double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetLAEA(centreLatitude, centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_lambert_conformal_conic_projection(double northernStandardParallel,
    double southernStandardParallel, double latitudeOfGridOrigin, double centralMeridian, double falseEasting,
    double falseNorthing)
{
    return set_LCC(northernStandardParallel, southernStandardParallel, latitudeOfGridOrigin, centralMeridian,
        falseEasting, falseNorthing);
}

bool RKCoordinateSystem::set_LCC(double northernStandardParallel, double southernStandardParallel,
    double latitudeOfGridOrigin, double centralMeridian, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetLCC(northernStandardParallel, southernStandardParallel, latitudeOfGridOrigin,
            centralMeridian, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_LCC1SP(double latitudeOfOrigin, double centreLongitude, double scaleFactor,
    double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetLCC1SP(
            latitudeOfOrigin, centreLongitude, scaleFactor, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_LCCB(double standardParallel1, double standardParallel2, double centreLatitude,
    double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetLCCB(standardParallel1, standardParallel2, centreLatitude, centreLongitude,
            falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_MC(
    double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetMC(centreLatitude, centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_mercator_projection(double latitudeOfOrigin, double centreLongitude,
    double scaleFactor, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetMercator(
            latitudeOfOrigin, centreLongitude, scaleFactor, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_Mollweide(double centralMeridian, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetMollweide(centralMeridian, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_NZMG(
    double latitudeOfOrigin, double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetNZMG(latitudeOfOrigin, centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_OS(double latitudeOfOrigin, double centreLongitude, double scaleFactor,
    double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetOS(latitudeOfOrigin, centreLongitude, scaleFactor, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_Orthographic(
    double latitudeOfOrigin, double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetOrthographic(latitudeOfOrigin, centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_Polyconic(
    double latitudeOfOrigin, double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetPolyconic(latitudeOfOrigin, centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_PS(double latitudeOfOrigin, double centreLongitude, double scaleFactor,
    double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetPS(latitudeOfOrigin, centreLongitude, scaleFactor, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_Robinson(double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetRobinson(centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_Sinusoidal(double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetSinusoidal(centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_Stereographic(double latitudeOfOrigin, double centreLongitude,
    double scaleFactor, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetStereographic(
            latitudeOfOrigin, centreLongitude, scaleFactor, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_SOC(
    double centreLatitude, double centralMeridian, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetSOC(centreLatitude, centralMeridian, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_transverse_mercator_projection(double centreLatitude, double centreLongitude,
    double scaleFactor, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetTM(centreLatitude, centreLongitude, scaleFactor, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_TMSO(double centreLatitude, double centreLongitude, double scaleFactor,
    double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetTMSO(centreLatitude, centreLongitude, scaleFactor, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_TMG(
    double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetTMG(centreLatitude, centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_TPED(double firstPointLatitude, double firstPointLongitude,
    double secondPointLatitude, double secondPointLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetTPED(firstPointLatitude, firstPointLongitude, secondPointLatitude,
            secondPointLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_VDG(double centreLongitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetVDG(centreLongitude, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_Gnomonic(
    double centreLatitude, double centralMeridian, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetGnomonic(centreLatitude, centralMeridian, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_HOM2PNO(double centreLatitude, double firstPointLatitude,
    double firstPointLongitude, double secondPointLatitude, double secondPointLongitude, double scaleFactor,
    double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetHOM2PNO(centreLatitude, firstPointLatitude, firstPointLongitude,
            secondPointLatitude, secondPointLongitude, scaleFactor, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_IWMPolyconic(double firstPointLatitude, double secondPointLatitude,
    double centralMeridian, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetIWMPolyconic(
            firstPointLatitude, secondPointLatitude, centralMeridian, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_TMVariant(const char* variantName, double centreLatitude, double centralMeridian,
    double scaleFactor, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetTMVariant(
            variantName, centreLatitude, centralMeridian, scaleFactor, falseEasting, falseNorthing);
    });
}

bool RKCoordinateSystem::set_Wagner(
    int variation, double centreLatitude, double falseEasting, double falseNorthing)
{
    return apply_projection([&](OGRSpatialReference& projected) {
        return projected.SetWagner(variation, centreLatitude, falseEasting, falseNorthing);
    });
}

void RKCoordinateSystem::set_well_known_geographic_system(const std::string& name)
{
    // Worked on a copy: the reference handed out for the current definition
    // keeps describing it.
    ReferencePtr changed = clone_reference();
    {
        CPLErrorHandlerPusher quiet(CPLQuietErrorHandler);
        changed->SetWellKnownGeogCS(name.c_str());
    }
    store_exported(*changed);
}

} // namespace rkBase
