#pragma once

#include "housekeeping/AbstractModel.h"
#include "model/inc/AbstractGeoShape.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/ModelEntity.h"

#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace rkBase {
class AbstractProgress;
class ContourSettings;
class RKCoordinateSystem;
} // namespace rkBase

namespace nquarex::model {

class GeoVisitor;
class Section;
class Set;

namespace mdl_utilities {
class DipDataProxy;
class StrainHandler;
} // namespace mdl_utilities

namespace geo::geo_shapes {
class GeoVertexShape;
}

// One geological object of a model: a model entity (identifier, owning
// model, attributes) with its main shape in model coordinates, optionally
// the same object projected into the plane of its section and onto the map,
// its kind (the geo type) and type name, a surface name, a strain handler
// and dip-data proxy made on first use, a cached bounding box and a
// read-write lock. Geological entity classes (images, fracture sets, labels,
// wells, attribute containers, seismic objects) derive from it.
//
// Shapes are shared: the accessors hand out the object the geo holds and
// callers change it in place; copying a geo clones its shapes.
//
// Threads: no operation of Geo takes the lock. It is public so that callers
// that change a geo's geometry from worker threads (coordinate-system
// changes, kinematic and strain algorithms) hold it for writing and readers
// there for reading. The cached box, the cached kind, the strain handler and
// the dip-data proxy are filled lazily under a small cache lock of the geo,
// so readers on several threads may make the first use of a geo together.
class Geo : public ModelEntity
{
public:
    // The kind of a geo; eTypeUnknown (36) means not known yet.
    enum GeoType : std::int32_t
    {
        eTypeCornerPtVolume = 0,
        eTypeMeshSurface = 1,
        eTypeGrid2 = 2,
        eTypePolyLine = 3,
        eTypePolygon = 4,
        eTypeTetraVolume = 5,
        eTypeVertexCloud = 6,
        eTypeWell = 7,
        eTypePin = 8,
        eTypePost = 9,
        eTypeLabel = 10,
        eTypeVerticalOrSegyImage = 11,
        eTypeHorizontalImage = 12,
        eTypePointReferencedImage = 13,
        eTypeNonReferencedImage = 14,
        eTypeFractureSet = 15,
        eTypeFractureSet3D = 16,
        eTypeStratColumn = 17,
        eTypeRockProperties = 18,
        eTypeOrientationSymbols = 19,
        eTypeFoldSymbols = 20,
        eTypeFaultSymbols = 21,
        eTypeLineationSymbols = 22,
        eTypePointSymbols = 23,
        eTypeFieldBookSymbols = 24,
        eTypeWellMarkerSymbols = 25,
        eTypeSegyCube = 26,
        eTypeSegySlice = 27,
        eTypeSegyVolume = 28,
        eTypeConstructionGrid2D = 29,
        eTypeConstructionGrid3D = 30,
        eTypeOSGEarthLayer = 31,
        eTypeUnknown = 36
    };

    // How a geo's vertices are coloured; stored in "Colour_setting".
    enum ColourSetting : std::int32_t
    {
        eColourObject = 0,
        eColourVertex = 1,
        eColourSymbol = 2,
        eColourAttribute = 3
    };
    // How a geo's symbols are sized; stored in "Size_setting".
    enum SizeSetting : std::int32_t
    {
        eSizeFixed = 0,
        eSizeAttribute = 1
    };

    // A geo without shapes over registry (which may be null) of the given kind.
    Geo(AttributeRegistry* registry = nullptr, const GeoType& type = eTypeUnknown);
    // A geo of the shape that shares the given attributes; the shape decides
    // the kind where it can.
    Geo(std::shared_ptr<AbstractGeoShape> shape, std::shared_ptr<AttributeHandler> handler);
    ~Geo() override;

    // The class key ("Geo"); each subclass returns its own.
    const std::string& key() const override;
    // True without a main shape and without attributes.
    bool empty() const override;
    // Drops the three shapes and the object attributes.
    void clear() override;

    // A new empty geo of unknown kind; the caller owns it.
    virtual Geo* create() const;
    // A copy (with cloned shapes); the caller owns it.
    virtual Geo* clone() const;
    // The kind's label for users ("Mesh Surface", "Dip Data", ...).
    virtual QString getDescriptiveString() const;
    virtual bool isVerticalImage() const;
    virtual bool isSegyImage() const;
    virtual bool isVerticalOrSegyImage() const;
    virtual bool canBeColourMapped() const;
    // The boolean object attribute "Field Note".
    virtual bool isFieldNote() const;
    virtual bool isSegySlice() const;
    virtual bool isSegyVolume() const;
    // Replaces the main shape and classifies the geo by it.
    virtual void setShape(std::shared_ptr<AbstractGeoShape> shape);
    // Offers the visitor the main shape (the section shape to a section
    // visitor); falls back to the visitor's visit of the geo.
    virtual bool accept(GeoVisitor& visitor) const;
    virtual bool accept(GeoVisitor& visitor);
    // The main shape's centroid; (0, 0, 0) without one.
    virtual Point3<double> centroid();
    // The main shape's box, or the geo's own cached box without one.
    virtual const BoundingBox<double>& bounding_box() const;
    virtual housekeeping::AbstractModel::Transformability transformable();
    // Reprojects the main shape; false without one.
    virtual bool transformCoordSystem(const rkBase::RKCoordinateSystem& from,
        const rkBase::RKCoordinateSystem& to, const Model& model, rkBase::AbstractProgress* progress);
    // The geo that must replace this one under a change of coordinate
    // system; none here.
    virtual std::shared_ptr<Geo> transform_changing_object_type(
        const rkBase::RKCoordinateSystem& from, const rkBase::RKCoordinateSystem& to);
    // Moves the main shape; dip data in a section first get the section's
    // azimuth.
    virtual void transform(const Matrix4x4<double>& matrix);
    virtual bool isNecessaryAttribute(const std::string& name) const;

    // The shapes.
    std::shared_ptr<AbstractGeoShape> shape() { return m_shape; }
    std::shared_ptr<const AbstractGeoShape> shape() const { return m_shape; }
    std::shared_ptr<AbstractGeoShape> shapeSection() { return m_shapeSection; }
    std::shared_ptr<const AbstractGeoShape> shapeSection() const { return m_shapeSection; }
    void setShapeSection(std::shared_ptr<AbstractGeoShape> shape) { m_shapeSection = std::move(shape); }
    std::shared_ptr<AbstractGeoShape> shapeMap() { return m_shapeMap; }
    std::shared_ptr<const AbstractGeoShape> shapeMap() const { return m_shapeMap; }
    void setShapeMap(std::shared_ptr<AbstractGeoShape> shape) { m_shapeMap = std::move(shape); }
    // Rebuilds the map form (map true) or the form in the plane of the geo's
    // section from the main shape; true when that 2D shape exists afterwards.
    bool updateShape2D(bool map);
    // Carries edits of the map form back into the main shape; nothing
    // without a map shape.
    void updateShape3DFromMap();
    // Carries edits of the section form back into the main shape (a trace
    // line rebuilds its section's trace); nothing without a section shape.
    void updateShape3DFromSection();
    // The main shape as a T (subclasses count); empty otherwise.
    template<class T>
    std::shared_ptr<T> typedShape()
    {
        return std::dynamic_pointer_cast<T>(m_shape);
    }
    template<class T>
    std::shared_ptr<const T> typedShape() const
    {
        return std::dynamic_pointer_cast<const T>(m_shape);
    }
    std::shared_ptr<geo::geo_shapes::GeoVertexShape> vertexShape();
    std::shared_ptr<const geo::geo_shapes::GeoVertexShape> vertexShape() const;

    const std::string& surfaceName() const { return m_surfaceName; }
    void setSurfaceName(const std::string& name);
    const std::string& geoTypeString() const { return m_geoTypeString; }

    // Marks the main shape's and the geo's own box out of date.
    void bounding_box_invalid();

    // The strain handler, made for deformable kinds on first use.
    std::shared_ptr<mdl_utilities::StrainHandler> strainHandler();
    bool hasStrainHandler() const;
    bool activeStrainHandler() const;
    // Resets the current handler, then installs the new one.
    void setStrainHandler(std::shared_ptr<mdl_utilities::StrainHandler> handler);
    // Installs the handler without resetting the current one.
    void replaceStrainHandler(std::shared_ptr<mdl_utilities::StrainHandler> handler);
    // Clears the handler's states and drops it.
    void resetStrainHandler();
    void geoStrainEdited();
    // The strain state files of the geo, written into its document's work
    // folder; empty without a strain handler.
    QStringList attachments();

    // The dip-data proxy of a vertex cloud or well, made on first use.
    std::shared_ptr<mdl_utilities::DipDataProxy> dipDataProxy();
    bool hasDipDataProxy() const;
    void resetDipDataProxy();

    // The first set of the owner, in set id order, of that kind holding this
    // geo; empty without an owner.
    std::shared_ptr<Set> horizon() const;
    std::shared_ptr<Set> fault() const;
    std::shared_ptr<Set> faultBlock() const;
    std::shared_ptr<Set> externalConnection() const;
    // The first section set holding the geo, when that set is a Section.
    std::shared_ptr<Section> section() const;

    // Display settings kept as object attributes.
    bool showText() const;
    void setShowText(bool show);
    ColourSetting colourSetting() const;
    void colourSetting(ColourSetting setting);
    SizeSetting sizeSetting() const;
    void sizeSetting(SizeSetting setting);
    rkBase::ContourSettings contourSettings() const;
    void setContourSettings(const rkBase::ContourSettings& settings);

    // The kind (cached once known).
    GeoType geoType() const;
    // The type name of a kind; empty for kinds without one.
    static std::string convertTypeEnumToString(GeoType type);
    // The data-type name of a vertex cloud or symbol container; else empty.
    QString dataType() const;

    // Kind queries on the main shape's class.
    bool isPolyLine() const;
    bool isTetraVolume() const;
    bool isVertexCloud() const;
    bool isMeshSurface() const;
    bool isGrid2() const;
    bool isPolygon() const;
    bool isPin() const;
    bool isPost() const;
    bool isWell() const;
    bool isDFN() const;
    bool isConstructionGrid2D() const;
    bool isConstructionGrid3D() const;
    bool isOSGEarthLayer() const;
    bool isOSGEarthImageLayer() const;
    bool isOSGEarthElevationLayer() const;
    // Kind queries on the geo's own key.
    bool is3DQuarexDFN() const;
    bool isCornerPtVolume() const;
    bool isLabel() const;
    bool isHorizontalImage() const;
    bool isPointReferencedImage() const;
    bool isNonReferencedImage() const;
    bool isOrientationSymbolsContainer() const;
    bool isFaultSymbolsContainer() const;
    bool isFoldSymbolsContainer() const;
    bool isLineationSymbolsContainer() const;
    bool isPointSymbolsContainer() const;
    bool isFieldBookSymbolsContainer() const;
    bool isWellMarkerSymbolsContainer() const;
    bool isStratColumnContainer() const;
    bool isRockPropertiesContainer() const;
    bool isGeoAttributeContainer() const;
    // Kind queries on object attributes.
    bool isFault() const;
    bool isGuideLine() const;
    bool isConstructionLine() const;
    bool isTraceLine() const;
    bool isObliqueTraceLine() const;
    // Data types of vertex clouds.
    bool isDipDataVertexCloud() const;
    bool isFaultStructureVertexCloud() const;
    bool isFoldStructureVertexCloud() const;
    bool isLineationVertexCloud() const;
    bool isGeoRefVertexCloud() const;
    bool isPlainPointVertexCloud() const;
    // Combined queries.
    bool isImage() const;
    bool isSymbolsContainer() const;
    bool isGeoWithSymbols() const;
    bool isValidHorizonColourObject() const;

    // Vertex attributes at a position: for each Integer or Real vertex
    // attribute, the values of the given vertices weighted by closeness
    // (weights 1 - d(i)/D over n - 1, summing to 1; an Integer total is
    // truncated toward zero). A vertex without a value adds nothing while
    // its weight stays. Empty without vertex attributes or a vertex shape;
    // fewer than two keys are logged as a failed check.
    std::map<int, QVariant> vertexAttributeAverageAtPosition(
        const Point3<double>& position, const std::vector<std::uint64_t>& vertexKeys) const;
    // Writes the average at the position of vertex key onto that vertex,
    // overwriting its values.
    void vertexAttributeAverageAtPosition(std::uint64_t key, const std::vector<std::uint64_t>& vertexKeys);
    // Removes the object attributes that draw a geo as a fault.
    // The symbol size of a vertex of a cloud or well: the absolute value of
    // its size attribute ("$SizeAttribute"; 1 without a value) mapped into
    // the geo's symbol size range by its dip-data scaling.
    float sizeFromVertexAttribute(std::uint64_t key);
    void removeFaultDisplayAttributes();

    // Vertex deletion keeping the vertex attributes, dip-data proxy and
    // strain handler in step with the shape. Deleting leaves holes where a
    // mesh loses vertices (and drops vertices no triangle uses any more);
    // removing retriangulates them. Lines keep at least two vertices and
    // polygons three: of a larger key set only the first keys (in the set's
    // order) go. True when no shape operation failed; true and nothing done
    // without a vertex shape.
    bool deleteVertexByKey(const QSet<quint64>& keys);
    bool deleteVertexByKey(quint64 key);
    bool deleteVertexByIndex(quint64 index);
    bool removeVertexByKey(const QSet<quint64>& keys);
    // False for the null key.
    bool removeVertexByKey(quint64 key);
    bool removeVertexByIndex(quint64 index);

    // Guards the geometry against concurrent change; see the class comment.
    mutable QReadWriteLock m_lock;

protected:
    // A copy with a null identifier, no owner, cloned shapes and a strain
    // handler of its own; no dip-data proxy.
    Geo(const Geo& other);
    // Takes the other's attributes and clones of its shapes; keeps this
    // geo's identifier, owner, kind and names, and drops the strain handler
    // and dip-data proxy.
    Geo& operator=(const Geo& other);

    // The box of a geo without a main shape; subclasses that keep their
    // geometry elsewhere compute it here.
    virtual BoundingBox<double> updated_bounding_box() const;

private:
    // The strain handler as it stands, read under the cache lock.
    std::shared_ptr<mdl_utilities::StrainHandler> currentStrainHandler() const;
    bool booleanAttribute(const std::string& name) const;
    bool hasDataType(const QString& dataType) const;
    std::shared_ptr<Set> firstSet(bool (Set::*predicate)() const) const;
    bool mainShapeIsExactly(const std::string& shapeKey) const;

    // Guards the lazily filled caches: the own box, the strain handler and
    // the dip-data proxy. Never held while a shape or handler does work.
    mutable std::mutex m_cacheMutex;
    mutable std::atomic<bool> m_boundingBoxInvalid {true};
    // Counts the invalidations of the own box (see AbstractGeoShape).
    std::atomic<std::uint64_t> m_boundingBoxGeneration {0};
    mutable BoundingBox<double> m_boundingBox;
    mutable std::atomic<GeoType> m_geoType;
    std::shared_ptr<AbstractGeoShape> m_shape;
    std::shared_ptr<AbstractGeoShape> m_shapeSection;
    std::shared_ptr<AbstractGeoShape> m_shapeMap;
    std::shared_ptr<mdl_utilities::StrainHandler> m_strainHandler;
    std::string m_surfaceName;
    std::string m_geoTypeString;
    std::shared_ptr<mdl_utilities::DipDataProxy> m_dipDataProxy;
};

} // namespace nquarex::model
