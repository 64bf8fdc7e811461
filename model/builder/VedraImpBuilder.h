#pragma once

#include "base/core/rkUnits.h"
#include "housekeeping/DataSource.h"
#include "housekeeping/DocumentId.h"
#include "model/inc/GeoId.h"
#include "platform/impKernel/impGeoBuilder.h"

#include <QColor>
#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class OGRCoordinateTransformation;

namespace rkBase {
class AbstractProgress;
}

namespace nquarex::model {
class Geo;
}

namespace nquarex::model::builder {

class AbstractGeoBuilder;
class AbstractGeoVertexBuilder;
class Grid2Builder;
class LabelBuilder;
class MeshBuilder;
class PolygonBuilder;
class PolylineBuilder;
class PolylinesToSurfaceBuilder;
class PropertyAttributeBuilder;
class TetraVolumeBuilder;
class VertexCloudBuilder;

// The import bridge: the model library's implementation of the import
// core's builder interface. A reader reports objects, vertices, attributes
// and set memberships; the bridge opens one geo at a time on the typed
// builder of its kind, feeds it, and finishes it into the document's model
// (or, in unattached mode, into a list the caller reads). Set memberships
// are recorded while the objects arrive and become sets, sections and the
// survey coordinate system when the reader calls finishModel.
//
// With build_as_surface, the lines between two newGroup calls become one
// triangulated surface; the group stays open through finishObj (readers
// finish each line) and is finished when another kind of object opens, at
// finishModel or when the bridge goes. With build_as_points, each line
// becomes a point cloud of its vertices.
//
// Kinds without a builder in this library (wells, texts, stratigraphic
// columns and SEG-Y files) are not opened: their new operations answer -1,
// and the data that follows is dropped; the first such object of each kind leaves a
// line in the error string, so the import summary says what was left out.
//
// Unit settings reach a builder when an object opens. One thread, one
// reader at a time.
class VedraImpBuilder : public impGeoBuilder
{
public:
    enum Kind : std::int32_t
    {
        NoObject = 0,
        PolylineKind = 1,
        WellKind = 2,
        GridKind = 3,
        TriSurfaceKind = 4,
        VertexCloudKind = 5,
        GroupSurfaceKind = 6,
        PointLineKind = 7,
        TetraVolumeKind = 8,
        PolygonKind = 9,
        TextKind = 10,
        SegyKind = 11,
        StratColumnKind = 12
    };

    VedraImpBuilder(const housekeeping::DocumentId& document, rkBase::AbstractProgress* progress);
    // Finishes an open object into the model, then deletes the owned
    // coordinate transformation.
    ~VedraImpBuilder() override;

    int newGroup() override;
    int newVertexCloud() override;
    int newDipDataCloud() override;
    int newTriSurface() override;
    int newLine() override;
    int newPositionLine() override;
    int newClosedLine() override;
    int newTetraVolume() override;
    int newGrid(double originX, double originY, double dx, double dy, int columns, int rows) override;
    int newSampledGrid(double originX, double originY, double dx, double dy, int columns, int rows) override;
    int newWell() override;
    int newText() override;
    int newPolygon() override;
    int newStratColumn() override;

    void clearObj() override;
    int finishObj() override;
    int finishModel() override;
    void setName(const std::string& name, bool flag) override;
    void setName(const char* name, bool flag) override;
    void setColour(int colour) override;
    void setPolygonPattern(int pattern) override;
    void setAsClosedLine() override;
    // Has no effect: the bridge keeps one open object.
    bool setCurrentObject(int handle) override;
    // The low 32 bits of the identifier of the object opened last.
    int getCurrentObject() override;

    void coordinateTransformVertex(double& x, double& y) override;
    void pushVertex(double x, double y, double z) override;
    int addVertex(double x, double y, double z) override;
    void addTriangle(int key1, int key2, int key3) override;
    void addTetrahedron(int key1, int key2, int key3, int key4) override;
    void addGridValue(double x, double y, double value) override;
    void addGridValue(int column, int row, double value) override;
    int insertAlong(double x, double y, double z) override;
    int insertAlong(double measuredDepth) override;
    void setWellTop(double x, double y, double z) override;
    int setText(const char* text) override;
    int setTextDirection(double x, double y, double z) override;
    int setTextNormal(double x, double y, double z) override;
    int setTextHeight(double height) override;
    int setTextJustification(int justification) override;

    void addObjectAttribute(const char* name, const std::string& value) override;
    void addObjectAttribute(const char* name, const char* value) override;
    void addObjectAttribute(const char* name, double x, double y, double z) override;
    void addObjectAttribute(const char* name, double value) override;
    void addObjectAttribute(const char* name, int value) override;
    void addObjectAttribute(int index, const std::string& value) override;
    void addObjectAttribute(int index, const char* value) override;
    void addObjectAttribute(int index, double x, double y, double z) override;
    void addObjectAttribute(int index, double value) override;
    void addObjectAttribute(int index, int value) override;
    void addObjectAttribute(const char* name, bool value) override;
    void addObjectAttribute(int index, bool value) override;

    void addVertexAttribute(int column, int row, int attribute, const std::string& value) override;
    void addVertexAttribute(int column, int row, int attribute, const char* value) override;
    void addVertexAttribute(int column, int row, int attribute, double value) override;
    void addVertexAttribute(int column, int row, int attribute, int value) override;
    void addVertexAttribute(int column, int row, int attribute, const QColor& value) override;
    void addVertexAttribute(int vertex, const char* name, const std::string& value) override;
    void addVertexAttribute(int vertex, const char* name, const char* value) override;
    void addVertexAttribute(int vertex, const char* name, double x, double y, double z) override;
    void addVertexAttribute(int vertex, const char* name, double value) override;
    void addVertexAttribute(int vertex, const char* name, int value) override;
    void addVertexAttribute(int vertex, int attribute, const std::string& value) override;
    void addVertexAttribute(int vertex, int attribute, const char* value) override;
    void addVertexAttribute(int vertex, int attribute, double x, double y, double z) override;
    void addVertexAttribute(int vertex, int attribute, double value) override;
    void addVertexAttribute(int vertex, int attribute, int value) override;
    void addVertexAttribute(int vertex, int attribute, const QColor& value) override;
    void addVertexAttribute(int attribute, const QColor& value) override;
    void addVertexAttribute(int attribute, const std::string& value) override;
    void addVertexAttribute(int attribute, const char* value) override;
    void addVertexAttribute(int attribute, double x, double y, double z) override;
    void addVertexAttribute(int attribute, double value) override;
    void addVertexAttribute(int attribute, int value) override;
    using impGeoBuilder::addVertexAttribute;

    int setAttribute(const char* name, const std::string& value) override;
    int setAttribute(const char* name, const char* value) override;
    int setAttribute(const char* name, double x, double y, double z) override;
    int setAttribute(const char* name, const QColor& value) override;
    int setAttribute(const char* name, double value) override;
    int setAttribute(const char* name, int value) override;

    void setXUnits(int code) override;
    void setYUnits(int code) override;
    void setZUnits(int code) override;
    void setZPolicy(int policy) override;
    void addCoordinatePoint(double line, double trace, double x, double y) override;
    void addShotpoint(double shotpoint, const std::string& lineName, double x, double y) override;
    void addCdp(double cdp, const std::string& lineName, double x, double y) override;
    // Turns the grid builder's grid (degrees; the pivot is not used); false
    // before the first grid.
    bool rotate(double angle, double pivotX, double pivotY) override;

    void addToSectionSet(const std::string& name) override;
    void addToHorizonSet(const std::string& name) override;
    void addToFaultSet(const std::string& name) override;
    void addToFaultBlockSet(const std::string& name) override;
    void addToLayerSet(const std::string& name) override;
    void addToFileSet(const std::string& name) override;
    void addToSet(const std::string& name) override;
    void addToSectionSet(const std::string& name, const GeoId& id) override;
    void addToHorizonSet(const std::string& name, const GeoId& id) override;
    void addToFaultSet(const std::string& name, const GeoId& id) override;
    void addToFaultBlockSet(const std::string& name, const GeoId& id) override;
    void addToLayerSet(const std::string& name, const GeoId& id) override;
    void addToFileSet(const std::string& name, const GeoId& id) override;
    void addToSet(const std::string& name, const GeoId& id) override;
    using impGeoBuilder::addToFaultBlockSet;
    using impGeoBuilder::addToFaultSet;
    using impGeoBuilder::addToFileSet;
    using impGeoBuilder::addToHorizonSet;
    using impGeoBuilder::addToLayerSet;
    using impGeoBuilder::addToSectionSet;
    using impGeoBuilder::addToSet;

    void addVertexShotpoint(double shotpoint) override;
    double objLength() override;
    int addSegy(SegyFileInfo& info) override;

    // The two halves of finishObj.
    int finishObjAttached();
    std::shared_ptr<Geo> finishObjUnattached();
    void finishVertexCloud();
    void setTimeDepth();

    // Import options, set before the reader runs.
    void build_as_surface() { m_buildAsSurface = true; }
    void build_as_points() { m_buildAsPoints = true; }
    void constrain_to_lines() { m_constrainToLines = true; }
    void filter_on_dip(float value);
    void filter_on_edge(float value);
    void set_default_tessalation(bool on) { m_defaultTessellation = on; }
    void setCreateStraightLineSections(bool on) { m_straightLineSections = on; }
    void setReadingDirectionalWells(int mode);
    void setAllowDuplicateVertices(bool) { m_allowDuplicateVertices = true; }
    void addWellSurveyAsAttributes() { m_wellSurveyAsAttributes = true; }
    void set_object_data_type(const QString& type) { m_objectDataType = type; }
    void set_split_attribute_name(const QString& name) { m_splitAttributeName = name; }
    void workUnattached() { m_unattached = true; }
    std::vector<std::shared_ptr<Geo>>& unattachedObjects() { return m_unattachedObjects; }
    // Takes ownership; a transformation given earlier stays with the caller.
    void set_transform(OGRCoordinateTransformation* transform) { m_transform = transform; }

    void xy_units(housekeeping::DataSource::Units units);
    void z_units(housekeeping::DataSource::Units units);
    void z_sign(housekeeping::DataSource::Sign sign);
    // The code itself for a unit the model knows, else metres.
    static housekeeping::DataSource::Units convertUnitsFromGDF(int code);

    Kind currentKind() const { return m_currentKind; }

private:
    // Opens an object on builder (created on first use by the caller).
    int openObject(Kind kind, const std::shared_ptr<AbstractGeoBuilder>& builder);
    // Finishes an open group surface (another kind is opening).
    void closeGroup();
    int openGroup();
    // Kinds this library has no builder for: nothing opens, the first of
    // each kind is noted in the error string.
    int refuseObject(Kind kind, const char* what);
    int declare(const std::string& name, const char* type);
    // The builder that holds the open object's vertices; null for none.
    std::shared_ptr<AbstractGeoVertexBuilder> vertexBuilder() const;
    template<class T>
    void gridValue(int column, int row, int attribute, const char* type, const T& value);
    template<class T>
    void vertexValue(int vertex, int attribute, const T& value);
    template<class T>
    void objectValue(const std::string& name, const T& value);
    template<class T>
    void objectValue(int index, const T& value);
    void unsupported(const char* signature);
    void record(std::multimap<std::string, GeoId>& sets, const std::string& name);

    Kind m_currentKind = NoObject;
    std::shared_ptr<AbstractGeoBuilder> m_currentBuilder;
    std::shared_ptr<Grid2Builder> m_gridBuilder;
    std::shared_ptr<PolylineBuilder> m_polylineBuilder;
    std::shared_ptr<MeshBuilder> m_meshBuilder;
    std::shared_ptr<TetraVolumeBuilder> m_tetraBuilder;
    std::shared_ptr<PolylinesToSurfaceBuilder> m_groupBuilder;
    std::shared_ptr<VertexCloudBuilder> m_pointLineBuilder;
    std::shared_ptr<VertexCloudBuilder> m_vertexCloudBuilder;
    std::shared_ptr<PolygonBuilder> m_polygonBuilder;
    std::shared_ptr<PropertyAttributeBuilder> m_propertyBuilder;
    std::shared_ptr<LabelBuilder> m_labelBuilder;
    housekeeping::DataSource::Units m_xyUnits = housekeeping::DataSource::Metres;
    housekeeping::DataSource::Units m_zUnits = housekeeping::DataSource::Metres;
    housekeeping::DataSource::Sign m_zSign = housekeeping::DataSource::Elevation;
    GeoId m_currentObjectId;
    std::uint64_t m_currentVertexKey;
    std::multimap<std::string, GeoId> m_genericSets;
    std::multimap<std::string, GeoId> m_layerSets;
    std::multimap<std::string, GeoId> m_fileSets;
    std::multimap<std::string, GeoId> m_sectionSets;
    std::multimap<std::string, GeoId> m_horizonSets;
    std::multimap<std::string, GeoId> m_faultSets;
    housekeeping::DocumentId m_document;
    bool m_unattached = false;
    std::vector<std::shared_ptr<Geo>> m_unattachedObjects;
    QString m_objectDataType;
    QString m_splitAttributeName;
    bool m_buildAsSurface = false;
    bool m_constrainToLines = false;
    bool m_defaultTessellation = true;
    bool m_edgeFilterOn = false;
    float m_edgeFilter = 0.0f;
    bool m_dipFilterOn = false;
    float m_dipFilter = 0.0f;
    bool m_buildAsPoints = false;
    OGRCoordinateTransformation* m_transform = nullptr;
    rkUnits m_unitsConverter;
    bool m_straightLineSections = false;
    bool m_sectionFlag = true;
    bool m_readingDirectionalWells = false;
    bool m_allowDuplicateVertices = false;
    bool m_wellSurveyAsAttributes = false;
    int m_directionalMode = 3;
    std::vector<bool> m_refusedKinds;
};

} // namespace nquarex::model::builder
