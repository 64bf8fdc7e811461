#pragma once

#include "base/qt/coordinates/CoordinateSystemParameter.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class GDALDataset;
class OGRCoordinateTransformation;
class OGRSpatialReference;

namespace rkBase {

// A coordinate reference system, held as its definition text: the WKT that
// OGR exports, or "Undefined" when the system has no usable definition. Every
// geodetic computation is left to GDAL/OGR through a spatial reference that is
// built from the text on demand and kept by the object. The model keeps one as
// its coordinate system, geos and images are transformed between systems, and
// the coordinate-system selector edits one.
//
// Axis order: every spatial reference made here uses OGR's traditional GIS
// order, so x is longitude or easting and y latitude or northing. Pairs of
// coordinates are (latitude, longitude) into the operations that go from
// latitude and longitude to a point, which return (easting, northing); the
// operations from a point take (x, y) and return (latitude, longitude).
// Angles are degrees, distances metres unless the system's unit says otherwise.
//
// Errors: queries report failure through their results ("Undefined", an empty
// text, CS_UNDEFINED, false, 0, (0, 0)) and never throw. When the system's GDAL
// error handler is installed, a setter whose OGR call fails lets
// rkx::rkUtils::GDALException through and leaves the system as it was;
// without it the setter reports the failure through its result.
//
// Threads: an object is a value used by one thread at a time (its cached
// spatial reference is filled without a lock). Different objects may be used
// on different threads: every creation of an OGR coordinate transformation or
// GDAL image transformer in the system goes through the class-wide mutex.
class RKCoordinateSystem
{
public:
    enum CoordSysType
    {
        CS_UNDEFINED = 0,
        CS_GEOGRAPHIC = 1,
        CS_PROJECTED = 2,
        // A projected system that PROJ cannot use (no transformation to and
        // from its geographic system can be made from its parameters).
        CS_INVALID_PROJECTION = 3
    };

    // The projections that the system recognises in a definition.
    enum ProjectionType
    {
        NotProjected = 0,
        UTM = 1,
        AlbersConicEqualArea = 2,
        AzimuthalEquidistant = 3,
        Bonne = 4,
        CylindricalEqualArea = 5,
        CassiniSoldner = 6,
        EquidistantConic = 7,
        Eckert = 8,
        Equirectangular = 9,
        EquirectangularGeneralized = 10,
        GeostationarySatellite = 11,
        GoodeHomolosine = 12,
        GallStereographic = 13,
        GaussSchreiberTransverseMercator = 14,
        Gnomonic = 15,
        HotineObliqueMercatorAzimuthCenter = 16,
        HotineObliqueMercator = 17,
        HotineObliqueMercatorTwoPointNaturalOrigin = 18,
        InternationalMapOfTheWorldPolyconic = 19,
        Krovak = 20,
        LambertAzimuthalEqualArea = 21,
        LambertConformalConic = 22,
        LambertConformalConic1SP = 23,
        LambertConformalConicBelgium = 24,
        MillerCylindrical = 25,
        Mercator = 26,
        Mollweide = 27,
        NewZealandMapGrid = 28,
        ObliqueStereographic = 29,
        Orthographic = 30,
        Polyconic = 31,
        PolarStereographic = 32,
        Robinson = 33,
        Sinusoidal = 34,
        Stereographic = 35,
        SwissObliqueCylindrical = 36,
        TransverseMercator = 37,
        TransverseMercatorMapInfo = 38,
        TunisiaMiningGrid = 39,
        TransverseMercatorSouthOriented = 40,
        TwoPointEquidistant = 41,
        VanDerGrinten = 42,
        Wagner = 43,
        QuestionMarkProjection = 44,
        OtherProjection = 45
    };

    // A reusable transformation from a projected system to latitude and
    // longitude, for converting many points. Made by transform_point_to_lat_long
    // with a geographic-system name; used by the holders of its shared pointer,
    // without a lock of its own.
    class PointToLatLongTransform
    {
    public:
        ~PointToLatLongTransform();
        PointToLatLongTransform(const PointToLatLongTransform&) = delete;
        PointToLatLongTransform& operator=(const PointToLatLongTransform&) = delete;

        // (latitude, longitude) of the point (x, y); z is not used. (0, 0)
        // with ok false when there is no transformation or it fails for the
        // point.
        std::pair<double, double> transform(double x, double y, double z, bool* ok = nullptr) const;

        // Whether a transformation could be made at all.
        bool is_valid() const { return m_transformation != nullptr; }
        // True when the geographic system asked for was not known to OGR and
        // the source's own geographic system is used in its place.
        bool fell_back_to_own_geographic_system() const { return m_fell_back; }

    private:
        friend class RKCoordinateSystem;
        PointToLatLongTransform(const RKCoordinateSystem* source, const QString& geographicSystem);

        OGRCoordinateTransformation* m_transformation = nullptr;
        OGRSpatialReference* m_geographic = nullptr;
        bool m_fell_back = false;
    };

    // "Undefined".
    RKCoordinateSystem();
    // An empty text or "unknown" gives "Undefined"; a WKT that OGR imports and
    // can use is kept byte for byte; a usable proj4 text is replaced by the WKT
    // that OGR exports from it; anything else gives "Undefined". Never fails.
    explicit RKCoordinateSystem(const std::string& definition);
    // Copies the definition only; the copy builds its own spatial reference.
    RKCoordinateSystem(const RKCoordinateSystem& other);
    // Copies the definition and releases every spatial reference handed out.
    RKCoordinateSystem& operator=(const RKCoordinateSystem& other);
    ~RKCoordinateSystem();

    // Equal definitions, or systems that OGR finds the same.
    bool operator==(const RKCoordinateSystem& other) const;
    bool operator!=(const RKCoordinateSystem& other) const { return !(*this == other); }

    // The definition text.
    std::string wkt() const;
    // Replaces the definition by the text as it stands, without any test.
    void wkt(const std::string& text);
    // The spatial reference of the definition; empty (neither geographic nor
    // projected) when the text does not import. Never null; owned by this
    // object and valid until it is destroyed or assigned to, also when the
    // definition changes in between.
    OGRSpatialReference* reference() const;
    CoordSysType coord_system_type() const;
    // The proj4 text of the system; "Undefined" when OGR cannot export it.
    std::string proj4() const;
    // The system as ESRI WKT (.prj files); empty for an undefined system.
    std::string esri_wkt() const;
    // Reads the definition as ESRI WKT and stores OGR's WKT; false and no
    // change when OGR reports an error.
    bool morphFromESRI();
    void set_from_spatial_reference(const OGRSpatialReference* reference);
    // Whether a transformation from this system to its own geographic system
    // can be made.
    bool valid_transform_to_lat_long() const;

    // Geographic system and ellipsoid.
    // Makes this system the bare geographic system of the other.
    void copy_geographic_system(const RKCoordinateSystem& other);
    // The datum name; "undefined" when there is none.
    std::string geographic_system_name() const;
    // Compares whole systems, not only their geographic parts.
    bool has_same_geo_system_as_WKT(const std::string& text) const;
    bool has_same_geo_system_as_epsg(int code) const;
    bool has_same_geo_system_as_well_known(const std::string& name) const;
    // Takes the system of the EPSG code, geographic or projected. An unknown
    // code makes the system "Undefined" and returns false.
    bool set_epsg_geographic_system(int code);
    // Replaces the geographic system by OGR's well-known one ("WGS84",
    // "NAD27", "NAD83", ...); an undefined system becomes that geographic
    // system. An unknown name leaves the system's geographic part as it was.
    void set_well_known_geographic_system(const std::string& name);
    // Ellipsoid axes in metres and the inverse flattening; ok becomes false
    // when the system has no ellipsoid.
    double semi_major(bool* ok = nullptr) const;
    double semi_minor(bool* ok = nullptr) const;
    double inverse_flattening(bool* ok = nullptr) const;
    // The prime meridian's offset from Greenwich in degrees; ok becomes false
    // when the system has no geographic part.
    double prime_meridian(bool* ok = nullptr) const;

    // UTM and summaries.
    // The UTM zone number; 0 for a system that is not UTM.
    int utm_zone() const;
    // True for a UTM system of the northern hemisphere; false for any other.
    bool utm_zone_is_north() const;
    // One line for the user, "Coordinate System: <datum>   Projection:<projection>".
    std::string summary() const;
    // The false easting and northing of an EPSG system, in its linear unit.
    // False and the outputs unchanged for a code OGR does not know; false with
    // the outputs written unless both are greater than 0.
    static bool false_easting_and_northing(int epsg, double& falseEasting, double& falseNorthing);
    // The angle from grid north to true north at a point, in degrees,
    // positive when true north points east of grid north; 0 for a system that
    // is not a valid projected one or where it cannot be computed.
    double deviation_between_grid_north_and_true_north(double latitude, double longitude) const;

    // Projection set-up. Each setter makes the system a projected system of
    // one projection over its current geographic system (datum, ellipsoid,
    // prime meridian, angular unit), with the arguments in the order of the
    // projection's catalogue descriptors: angles in degrees, distances in
    // metres. False and no change when OGR rejects the arguments; OGR's own
    // checks are the only ones. None of them takes the class-wide mutex.
    //
    // UTM: the zone and the hemisphere (true for north); the result of OGR is
    // stored as it comes.
    void set_utm_projection(int zone, bool north);
    bool set_albers_projection(double firstStandardParallel, double secondStandardParallel,
        double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing);
    bool set_azimuthal_equidistant_projection(
        double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing);
    bool set_bonne_projection(
        double standardParallel, double centralMeridian, double falseEasting, double falseNorthing);
    bool set_cassini_soldner_projection(
        double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing);
    bool set_cyclindrical_equal_area_projection(
        double standardParallel, double centralMeridian, double falseEasting, double falseNorthing);
    bool set_eckert_projection(
        int variation, double centralMeridian, double falseEasting, double falseNorthing);
    bool set_equidistant_conic_projection(double standardParallel1, double standardParallel2,
        double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing);
    bool set_equirectangular_projection(
        double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing);
    bool set_equirectangular2(double centreLatitude, double centreLongitude, double pseudoStandardParallel,
        double falseEasting, double falseNorthing);
    bool set_GEOS(double centralMeridian, double satelliteHeight, double falseEasting, double falseNorthing);
    bool set_GH(double centralMeridian, double falseEasting, double falseNorthing);
    bool set_GS(double centralMeridian, double falseEasting, double falseNorthing);
    bool set_GaussSchreiberTMercator(double centreLatitude, double centreLongitude, double scaleFactor,
        double falseEasting, double falseNorthing);
    bool set_HOM(double centreLatitude, double centreLongitude, double azimuth, double rectifiedGridAngle,
        double scaleFactor, double falseEasting, double falseNorthing);
    bool set_HOMAC(double centreLatitude, double centreLongitude, double azimuth, double rectifiedGridAngle,
        double scaleFactor, double falseEasting, double falseNorthing);
    bool set_Krovak(double centreLatitude, double centreLongitude, double azimuth,
        double pseudoStandardParallel, double scaleFactor, double falseEasting, double falseNorthing);
    bool set_LAEA(double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing);
    bool set_lambert_conformal_conic_projection(double northernStandardParallel,
        double southernStandardParallel, double latitudeOfGridOrigin, double centralMeridian,
        double falseEasting, double falseNorthing);
    bool set_LCC(double northernStandardParallel, double southernStandardParallel,
        double latitudeOfGridOrigin, double centralMeridian, double falseEasting, double falseNorthing);
    bool set_LCC1SP(double latitudeOfOrigin, double centreLongitude, double scaleFactor, double falseEasting,
        double falseNorthing);
    bool set_LCCB(double standardParallel1, double standardParallel2, double centreLatitude,
        double centreLongitude, double falseEasting, double falseNorthing);
    bool set_MC(double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing);
    bool set_mercator_projection(double latitudeOfOrigin, double centreLongitude, double scaleFactor,
        double falseEasting, double falseNorthing);
    bool set_Mollweide(double centralMeridian, double falseEasting, double falseNorthing);
    bool set_NZMG(double latitudeOfOrigin, double centreLongitude, double falseEasting, double falseNorthing);
    bool set_OS(double latitudeOfOrigin, double centreLongitude, double scaleFactor, double falseEasting,
        double falseNorthing);
    bool set_Orthographic(
        double latitudeOfOrigin, double centreLongitude, double falseEasting, double falseNorthing);
    bool set_Polyconic(
        double latitudeOfOrigin, double centreLongitude, double falseEasting, double falseNorthing);
    bool set_PS(double latitudeOfOrigin, double centreLongitude, double scaleFactor, double falseEasting,
        double falseNorthing);
    bool set_Robinson(double centreLongitude, double falseEasting, double falseNorthing);
    bool set_Sinusoidal(double centreLongitude, double falseEasting, double falseNorthing);
    bool set_Stereographic(double latitudeOfOrigin, double centreLongitude, double scaleFactor,
        double falseEasting, double falseNorthing);
    bool set_SOC(double centreLatitude, double centralMeridian, double falseEasting, double falseNorthing);
    bool set_transverse_mercator_projection(double centreLatitude, double centreLongitude, double scaleFactor,
        double falseEasting, double falseNorthing);
    bool set_TMSO(double centreLatitude, double centreLongitude, double scaleFactor, double falseEasting,
        double falseNorthing);
    bool set_TMG(double centreLatitude, double centreLongitude, double falseEasting, double falseNorthing);
    bool set_TPED(double firstPointLatitude, double firstPointLongitude, double secondPointLatitude,
        double secondPointLongitude, double falseEasting, double falseNorthing);
    bool set_VDG(double centreLongitude, double falseEasting, double falseNorthing);
    // Projections outside the catalogue (recognised as Gnomonic,
    // HotineObliqueMercatorTwoPointNaturalOrigin,
    // InternationalMapOfTheWorldPolyconic, TransverseMercatorMapInfo and
    // Wagner); the variant name is the PROJECTION name of the variant, such as
    // "Transverse_Mercator_MapInfo_21".
    bool set_Gnomonic(
        double centreLatitude, double centralMeridian, double falseEasting, double falseNorthing);
    bool set_HOM2PNO(double centreLatitude, double firstPointLatitude, double firstPointLongitude,
        double secondPointLatitude, double secondPointLongitude, double scaleFactor, double falseEasting,
        double falseNorthing);
    bool set_IWMPolyconic(double firstPointLatitude, double secondPointLatitude, double centralMeridian,
        double falseEasting, double falseNorthing);
    bool set_TMVariant(const char* variantName, double centreLatitude, double centralMeridian,
        double scaleFactor, double falseEasting, double falseNorthing);
    bool set_Wagner(int variation, double centreLatitude, double falseEasting, double falseNorthing);

    // US State Plane zones, by state and zone name ("" for a state with a
    // single zone), for NAD83 (nad83 true) or NAD27. The lists hold the zones
    // that the installed GDAL can build; they are built once, on first use.
    //
    // The states in the order users see them ("ALABAMA" ... "WYOMING",
    // "ALASKA", "HAWAII", ...).
    static const QStringList& states(bool nad83);
    // The zones of a state; empty for a name that is not a state. Names are
    // matched exactly.
    static QStringList state_plane_zones(const QString& state, bool nad83);
    // Makes the system the named zone in metres; false and no change for a
    // zone that is not listed.
    bool setStatePlane(const QString& state, const QString& zone, bool nad83);
    // Makes the system the zone with the given code (state number times 100
    // plus zone number) in the given linear unit; false and no change when
    // OGR rejects the code.
    bool set_StatePlane(int code, bool nad83, const char* unitName, double unitSizeInMetres);
    // Recognises a listed zone in metres; NAD27 is tried first. The outputs
    // are left alone when nothing matches.
    bool is_state_plane_projection(QString& state, QString& zone, bool& nad83) const;

    // The area of use of an EPSG system in its own coordinates: longitude
    // and latitude in degrees for a geographic system (longitudes may lie
    // beyond +-180 for areas across the 180 degree meridian), easting and
    // northing of the south-west and north-east corners for a valid projected
    // one. False, with the outputs unchanged, for a code OGR does not know or
    // the table does not list, and for other systems.
    static bool area_of_use(int epsg, double& minimumX, double& minimumY, double& maximumX, double& maximumY);

    // Transformations. The caller owns what the creators return (release a
    // transformation with OGRCoordinateTransformation::DestroyCT and an image
    // transformer with GDALDestroyGenImgProjTransformer); null when none can
    // be made. The creation runs under the class-wide mutex.
    static OGRCoordinateTransformation* createCoordinateTransfThreadSafely(
        OGRSpatialReference* source, OGRSpatialReference* target);
    static void* gdalCreateGenImgProjTransformerThreadSafely(GDALDataset* source, const char* sourceWkt,
        GDALDataset* destination, const char* destinationWkt, int useGcps);
    // From this system to the target; GDAL failures are turned into null.
    OGRCoordinateTransformation* create_transform(const RKCoordinateSystem& target) const;

    // Single points; each call makes and releases its own transformation.
    // For many points take a PointToLatLongTransform or create_transform.
    // A system that is not a valid projected one, a transformation that cannot
    // be made and a point that does not transform all give (0, 0) with ok false.
    //
    // (easting, northing) of a latitude and longitude on this system's own
    // geographic system.
    std::pair<double, double> transform_lat_long_to_point(
        double latitude, double longitude, bool* ok = nullptr) const;
    // (easting, northing) of a WGS 84 latitude and longitude.
    std::pair<double, double> transform_lat_long_to_point_using_wgs84(
        double latitude, double longitude, bool* ok = nullptr) const;
    // The opposite of transform_lat_long_to_point_using_wgs84: the point
    // x = second, y = first of this system as WGS 84 (longitude, latitude).
    std::pair<double, double> transform_lat_long_to_point_from_wgs84(
        double first, double second, bool* ok = nullptr) const;
    // (latitude, longitude) of the point (x, y) on the named geographic system
    // (OGR's well-known names such as "WGS84", "NAD27", "EPSG:4258"); z is
    // not used. An empty name means this system's own geographic system, and
    // so does a name that OGR does not know: fellBack tells the latter.
    std::pair<double, double> transform_point_to_lat_long(double x, double y, double z,
        const QString& geographicSystem, bool* ok = nullptr, bool* fellBack = nullptr) const;
    // A reusable transformation to the named geographic system, chosen as above.
    std::shared_ptr<PointToLatLongTransform> transform_point_to_lat_long(
        const QString& geographicSystem) const;

    // The projection catalogue: the projections a user can choose, each with
    // its parameter descriptors. The order of a projection's descriptors is
    // the argument order of its setter and the order of its read-back. The
    // catalogue is built once, on first use, by whichever thread comes first.
    //
    // The projection of this system; NotProjected unless it is a valid
    // projected system.
    ProjectionType projection_type() const;
    // The display name of a projection type; "Other" when it has none.
    static QString projection_name(ProjectionType type);
    // The display names, "UTM" first, then in ascending order.
    static QStringList projection_names();
    // The descriptors of a named projection; empty for a name not in the catalogue.
    static QList<CoordinateSystemParameter> projection_parameters(const QString& name);
    // The current values of this system's projection parameters in catalogue
    // order: angles in degrees, lengths in metres, fractions as stored, the
    // UTM zone and Eckert and Wagner variants as int, the hemisphere as bool
    // (true for north). Empty for a system that is not a valid projected one.
    QList<QVariant> projection_parameters() const;
    // The standard projections known by their EPSG codes: "CH1903+ / LV95",
    // "UK National Grid", "WGS84 Web Mercator".
    static QStringList standardProjectionNames();
    // Whether this system is one of the standard projections; index is its
    // position in standardProjectionNames(), 3 when none matches.
    bool isStandardProjection(QString& name, int& index) const;
    // Makes this system the named standard projection; any other name changes nothing.
    void setStandardProjection(const QString& name);
    // Single projection parameters as the definition holds them (in its own
    // units); 0 when it has none.
    double projection_central_meridian() const;
    double projection_false_easting() const;
    double projection_false_northing() const;
    double projection_lattitude_of_origin() const;
    double projection_scale_factor() const;
    // The value of the definition's PROJECTION node; "Undefined" without one.
    std::string projection_string() const;
    // "UTM ( zone:31N )" for UTM, projection_string() for other valid
    // projected systems, empty otherwise.
    std::string projection_summary() const;

    // Used by the class's own GDAL calls.
    //
    // Records the GDAL failures raised on the calling thread while it is
    // active, instead of letting the error handler throw them through GDAL's
    // and PROJ's code, whose objects of the call would leak. Warnings go on
    // to the system's handler as usual. raise_recorded() ends the recording
    // and hands a recorded failure to whichever handler the thread has (the
    // system's throws it from there; a quiet one drops it).
    class FailureRecorder
    {
    public:
        FailureRecorder();
        ~FailureRecorder();
        FailureRecorder(const FailureRecorder&) = delete;
        FailureRecorder& operator=(const FailureRecorder&) = delete;

        bool failed() const { return m_failed; }
        void raise_recorded();
        // For the handler callback.
        void record(const char* message);

    private:
        void stop();

        bool m_active = true;
        bool m_failed = false;
        std::string m_message;
    };

private:
    struct ReferenceDeleter
    {
        void operator()(OGRSpatialReference* reference) const;
    };
    using ReferencePtr = std::unique_ptr<OGRSpatialReference, ReferenceDeleter>;

    // A new, empty spatial reference in OGR's traditional GIS axis order.
    static ReferencePtr make_reference();
    // A copy of reference() in the same axis order.
    ReferencePtr clone_reference() const;
    // An empty projected system named "projection" over this system's
    // geographic system; the projection setters start from it.
    ReferencePtr new_reference() const;
    // OGR's sameness test of two systems. The axis mappings are not compared:
    // every reference made here reads x as longitude or easting, whatever
    // axis order its definition names.
    static bool same_system(const OGRSpatialReference* first, const OGRSpatialReference* second);
    // Starts from new_reference(), lets the setter fill it and stores the
    // result unless the setter returns an OGR error (non-zero).
    bool apply_projection(const std::function<int(OGRSpatialReference&)>& setter);
    // Makes the WKT that OGR exports from the reference the definition;
    // "Undefined" when there is nothing to export.
    void store_exported(const OGRSpatialReference& reference);
    void set_definition(const std::string& text);

    bool valid_wkt(const std::string& text) const;
    bool validProj4(const std::string& text, std::string& output) const;
    // The validity test: a transformation from the reference to its own
    // geographic system can be made, and PROJ can set up its projection.
    static bool valid_transform_to_lat_long(OGRSpatialReference* reference);
    // The geographic system named for the conversions to latitude and
    // longitude; this system's own one for an empty or unknown name.
    ReferencePtr geographic_system_for(const QString& name, bool* fellBack) const;
    // Shared by the three latitude/longitude-to-point conversions.
    enum class LatLongSource
    {
        Own,
        FromWgs84,
        ToWgs84
    };
    std::pair<double, double> transform_to_point(
        LatLongSource source, double first, double second, bool* ok) const;

    std::string m_definition;
    mutable ReferencePtr m_reference;
    mutable bool m_reference_valid = false;
    // Set once reference() has tried the current definition, so that an
    // unusable text does not make a new empty reference on every call.
    mutable bool m_reference_tried = false;
    // References handed out for earlier definitions, kept alive until the
    // object is destroyed or assigned to.
    mutable std::vector<ReferencePtr> m_superseded;

    // Held around every creation of an OGR coordinate transformation or GDAL
    // image transformer; not recursive.
    static QMutex m_mutex;
};

} // namespace rkBase
