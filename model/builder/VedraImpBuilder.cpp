#include "model/builder/VedraImpBuilder.h"

#include "model/builder/LabelBuilder.h"

#include "base/qt/units/UnitRegistry.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/attribute/Pattern.h"
#include "model/builder/Grid2Builder.h"
#include "model/builder/MeshBuilder.h"
#include "model/builder/PolygonBuilder.h"
#include "model/builder/PolylineBuilder.h"
#include "model/builder/PolylinesToSurfaceBuilder.h"
#include "model/builder/PropertyAttributeBuilder.h"
#include "model/builder/SectionBuilder.h"
#include "model/builder/SetBuilder.h"
#include "model/builder/SurveyCoordinatesBuilder.h"
#include "model/builder/TetraVolumeBuilder.h"
#include "model/builder/VertexCloudBuilder.h"
#include "model/geo/geo_shapes/GeoTriangleMesh.h"
#include "model/inc/AttributeName.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"
#include "model/inc/NullKey.h"
#include "model/inc/PointDataTypes.h"

#include <ogr_spatialref.h>

#include <algorithm>

namespace nquarex::model::builder {

namespace {

using housekeeping::DataSource;

// Identifiers and keys cross the import core's interface as their low 32 bits.
int low32(std::uint64_t value)
{
    return int(std::uint32_t(value & 0xFFFFFFFFu));
}

std::vector<GeoId> mostRecentFirst(const std::multimap<std::string, GeoId>& sets, const std::string& name)
{
    std::vector<GeoId> ids;
    auto range = sets.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
        ids.push_back(it->second);
    std::reverse(ids.begin(), ids.end());
    return ids;
}

} // namespace

VedraImpBuilder::VedraImpBuilder(const housekeeping::DocumentId& document, rkBase::AbstractProgress*)
    : m_currentVertexKey(NULL_KEY)
    , m_document(document)
    , m_objectDataType(POINT_DATA_TYPE)
    , m_unitsConverter(1, 1, 1, 64)
    , m_refusedKinds(StratColumnKind + 1, false)
{
    m_propertyBuilder = PropertyAttributeBuilder::create(document);
}

VedraImpBuilder::~VedraImpBuilder()
{
    if (m_currentKind != NoObject && m_currentBuilder)
        m_currentBuilder->finish();
    delete m_transform;
}

// ---------------------------------------------------------------------------
// Opening and finishing objects

int VedraImpBuilder::openObject(Kind kind, const std::shared_ptr<AbstractGeoBuilder>& builder)
{
    closeGroup();
    m_currentKind = kind;
    builder->z_units(m_zUnits);
    builder->xy_units(m_xyUnits);
    builder->z_sign(m_zSign);
    m_currentObjectId = builder->start(GeoId());
    m_currentBuilder = builder;
    m_currentVertexKey = NULL_KEY;
    return low32(m_currentObjectId.getId());
}

void VedraImpBuilder::closeGroup()
{
    if (m_currentKind != GroupSurfaceKind || !m_groupBuilder)
        return;
    m_currentKind = NoObject;
    if (m_unattached) {
        if (std::shared_ptr<Geo> geo = m_groupBuilder->finish_unattached())
            m_unattachedObjects.push_back(geo);
    } else {
        m_groupBuilder->finish();
    }
}

int VedraImpBuilder::openGroup()
{
    if (m_currentKind != GroupSurfaceKind)
        finishObj();
    if (!m_groupBuilder) {
        m_groupBuilder = PolylinesToSurfaceBuilder::create(m_document);
        if (m_constrainToLines)
            m_groupBuilder->constrain_to_lines();
        if (m_edgeFilterOn)
            m_groupBuilder->filter_on_edge(m_edgeFilter);
        if (m_dipFilterOn)
            m_groupBuilder->filter_on_dip(m_dipFilter);
    } else if (m_currentKind == GroupSurfaceKind) {
        m_groupBuilder->finish();
    }
    m_currentKind = GroupSurfaceKind;
    m_groupBuilder->z_units(m_zUnits);
    m_groupBuilder->xy_units(m_xyUnits);
    m_groupBuilder->z_sign(m_zSign);
    if (m_groupBuilder->is_started())
        m_groupBuilder->clear();
    m_currentObjectId = m_groupBuilder->start(GeoId());
    m_currentVertexKey = NULL_KEY;
    m_currentBuilder = m_groupBuilder;
    return -1;
}

int VedraImpBuilder::refuseObject(Kind kind, const char* what)
{
    closeGroup();
    finishObj();
    m_currentObjectId = GeoId();
    m_currentVertexKey = NULL_KEY;
    if (!m_refusedKinds[kind]) {
        m_refusedKinds[kind] = true;
        addToErrorString(std::string(what) + " are not imported into the model; they were left out.");
    }
    return -1;
}

int VedraImpBuilder::newGroup()
{
    if (!m_buildAsSurface) {
        finishObj();
        m_currentObjectId = GeoId();
        m_currentVertexKey = NULL_KEY;
        return -1;
    }
    return openGroup();
}

int VedraImpBuilder::newVertexCloud()
{
    finishObj();
    if (!m_vertexCloudBuilder)
        m_vertexCloudBuilder = VertexCloudBuilder::create(m_document);
    const int id = openObject(VertexCloudKind, m_vertexCloudBuilder);
    m_currentBuilder->set_object_attribute(AttributeName::SPLIT_CLOUD_ATTRIBUTE, m_splitAttributeName);
    m_currentBuilder->set_object_attribute(AttributeName::DATA_TYPE, m_objectDataType);
    if (m_objectDataType != POINT_DATA_TYPE)
        m_currentBuilder->setSizeSetting(Geo::eSizeFixed);
    if (!m_splitAttributeName.isEmpty()) {
        setAttribute(AttributeName::SPLIT_CLOUD_ATTRIBUTE.c_str(), "split");
        m_currentBuilder->set_object_attribute(AttributeName::SPLIT_CLOUD_ATTRIBUTE, m_splitAttributeName);
    }
    setTimeDepth();
    return id;
}

int VedraImpBuilder::newDipDataCloud()
{
    const int id = newVertexCloud();
    if (id != -1 && m_currentBuilder) {
        m_currentBuilder->set_object_attribute(AttributeName::DATA_TYPE, DIP_DATA_TYPE);
        m_currentBuilder->setSizeSetting(Geo::eSizeFixed);
    }
    return id;
}

int VedraImpBuilder::newTriSurface()
{
    finishObj();
    if (!m_meshBuilder)
        m_meshBuilder = MeshBuilder::create(m_document);
    const int id = openObject(TriSurfaceKind, m_meshBuilder);
    setTimeDepth();
    return id;
}

int VedraImpBuilder::newLine()
{
    finishObj();
    if (m_buildAsSurface) {
        // A line joins the open group; a reader that reports no groups gets
        // one surface for its lines.
        if (m_currentKind != GroupSurfaceKind)
            openGroup();
        m_groupBuilder->new_line();
        return -1;
    }
    if (m_buildAsPoints) {
        if (!m_pointLineBuilder)
            m_pointLineBuilder = VertexCloudBuilder::create(m_document);
        const int id = openObject(PointLineKind, m_pointLineBuilder);
        setTimeDepth();
        return id;
    }
    if (!m_polylineBuilder)
        m_polylineBuilder = PolylineBuilder::create(m_document);
    const int id = openObject(PolylineKind, m_polylineBuilder);
    setTimeDepth();
    return id;
}

int VedraImpBuilder::newClosedLine()
{
    const int id = newLine();
    if (id != -1 && m_currentBuilder)
        m_currentBuilder->set_object_attribute(AttributeName::CLOSED, true);
    return id;
}

int VedraImpBuilder::newPositionLine()
{
    const int id = newLine();
    if (id != -1 && m_currentBuilder) {
        m_currentBuilder->set_object_attribute(AttributeName::SECTION_TRACE, true);
        setColour(0x0000FF);
        m_sectionFlag = true;
    }
    return id;
}

int VedraImpBuilder::newTetraVolume()
{
    finishObj();
    if (!m_tetraBuilder)
        m_tetraBuilder = TetraVolumeBuilder::create(m_document);
    const int id = openObject(TetraVolumeKind, m_tetraBuilder);
    setTimeDepth();
    return id;
}

int VedraImpBuilder::newGrid(double originX, double originY, double dx, double dy, int columns, int rows)
{
    closeGroup();
    finishObj();
    m_currentKind = GridKind;
    if (!m_gridBuilder)
        m_gridBuilder = Grid2Builder::create(m_document);
    // A grid whose header asks for too few nodes or more than memory holds
    // is not opened; its values that follow are dropped.
    if (!m_gridBuilder->canAllocateGrid(columns, rows)) {
        m_gridBuilder->clear();
        m_currentKind = NoObject;
        m_currentObjectId = GeoId();
        m_currentVertexKey = NULL_KEY;
        return -1;
    }
    m_currentObjectId = m_gridBuilder->start(GeoId());
    m_gridBuilder->z_units(m_zUnits);
    m_gridBuilder->xy_units(m_xyUnits);
    m_gridBuilder->z_sign(m_zSign);
    m_gridBuilder->grid_size(std::uint64_t(columns), std::uint64_t(rows));
    m_gridBuilder->grid_origin(originX, originY, 0.0);
    m_gridBuilder->grid_spacing(dx, dy);
    m_currentBuilder = m_gridBuilder;
    m_currentVertexKey = NULL_KEY;
    setTimeDepth();
    return low32(m_currentObjectId.getId());
}

int VedraImpBuilder::newSampledGrid(double originX, double originY, double dx, double dy, int columns, int rows)
{
    const int id = newGrid(originX, originY, dx, dy, columns, rows);
    if (m_currentKind == GridKind && m_gridBuilder)
        m_gridBuilder->initialize();
    return id;
}

int VedraImpBuilder::newWell()
{
    return refuseObject(WellKind, "Wells");
}

int VedraImpBuilder::newText()
{
    finishObj();
    if (!m_labelBuilder)
        m_labelBuilder = LabelBuilder::create(m_document);
    const int id = openObject(TextKind, m_labelBuilder);
    setTimeDepth();
    return id;
}

int VedraImpBuilder::newPolygon()
{
    finishObj();
    m_polygonBuilder = PolygonBuilder::create(m_document);
    return openObject(PolygonKind, m_polygonBuilder);
}

int VedraImpBuilder::newStratColumn()
{
    return refuseObject(StratColumnKind, "Stratigraphic columns");
}

int VedraImpBuilder::addSegy(SegyFileInfo&)
{
    return refuseObject(SegyKind, "SEG-Y files");
}

void VedraImpBuilder::clearObj()
{
    if (m_currentKind != NoObject && m_currentBuilder)
        m_currentBuilder->clear();
}

int VedraImpBuilder::finishObj()
{
    // A group outlives the finishing of each of its lines in both modes;
    // closeGroup ends it.
    if (m_currentKind == GroupSurfaceKind)
        return -1;
    if (m_unattached) {
        if (std::shared_ptr<Geo> geo = finishObjUnattached())
            m_unattachedObjects.push_back(geo);
    } else {
        finishObjAttached();
    }
    return -1;
}

int VedraImpBuilder::finishObjAttached()
{
    if (m_currentKind == NoObject || !m_currentBuilder) {
        m_currentKind = NoObject;
        return -1;
    }
    if (m_currentKind == GroupSurfaceKind)
        return -1;
    if (m_currentKind == TriSurfaceKind && m_meshBuilder) {
        // Points without triangles are triangulated (faults in the plane
        // through them); a mesh that came with its triangles keeps them and
        // only has its winding made consistent: tessellating it as well
        // would lay a second surface over the first.
        const bool points = m_meshBuilder->triangleMeshShape()
            && m_meshBuilder->triangleMeshShape()->numberMeshTriangles() == 0;
        if (m_defaultTessellation && points)
            m_meshBuilder->defaultTessalation(nullptr, !m_faultSets.empty());
        else
            m_meshBuilder->updateConnectivity(nullptr);
    }
    if (m_currentBuilder->valid())
        m_currentBuilder->finish();
    else
        m_currentBuilder->clear();
    m_currentKind = NoObject;
    return -1;
}

std::shared_ptr<Geo> VedraImpBuilder::finishObjUnattached()
{
    if (m_currentKind == NoObject || !m_currentBuilder) {
        m_currentKind = NoObject;
        return nullptr;
    }
    if (m_currentKind == GroupSurfaceKind) {
        std::shared_ptr<Geo> group = m_groupBuilder->finish_unattached();
        if (group)
            m_currentKind = NoObject;
        return group;
    }
    m_currentKind = NoObject;
    return m_currentBuilder->finish_unattached();
}

void VedraImpBuilder::finishVertexCloud()
{
    if (m_currentKind == VertexCloudKind && m_vertexCloudBuilder && m_objectDataType == POINT_DATA_TYPE)
        m_vertexCloudBuilder->setEnhancedSymbolRendering();
}

int VedraImpBuilder::finishModel()
{
    finishObj();
    // The last group joins the model before the sets that name it are made.
    closeGroup();
    for (auto it = m_sectionSets.begin(); it != m_sectionSets.end(); it = m_sectionSets.upper_bound(it->first)) {
        auto section = SectionBuilder::create(m_document);
        section->start(it->first, m_straightLineSections, m_sectionFlag);
        section->insert_objects(mostRecentFirst(m_sectionSets, it->first));
        section->finish();
    }
    const std::pair<const std::multimap<std::string, GeoId>*, const char*> kinds[] = {{&m_horizonSets, "Horizon"},
        {&m_faultSets, "Fault"}, {&m_layerSets, "Layer"}, {&m_fileSets, "File"}, {&m_genericSets, "Set"}};
    for (const auto& [sets, type] : kinds) {
        for (auto it = sets->begin(); it != sets->end(); it = sets->upper_bound(it->first)) {
            auto set = SetBuilder::create(m_document);
            set->start(it->first, type, true);
            set->insert_objects(mostRecentFirst(*sets, it->first));
            set->finish();
        }
    }
    if (impGeoBuilder::setSurveyCoordinateSystem()) {
        auto survey = SurveyCoordinatesBuilder::create(m_document);
        survey->setSurveyCoordinates(surveyCoordinates());
        survey->finish();
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Names, colours and the current object

void VedraImpBuilder::setName(const std::string& name, bool flag)
{
    if (m_currentKind != NoObject && m_currentBuilder)
        m_currentBuilder->setName(name, flag);
}

void VedraImpBuilder::setName(const char* name, bool flag)
{
    if (m_currentKind != NoObject && m_currentBuilder)
        m_currentBuilder->setName(name, flag);
}

void VedraImpBuilder::setColour(int colour)
{
    if (m_currentKind != NoObject && m_currentBuilder)
        m_currentBuilder->setColor(QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF, 255));
}

void VedraImpBuilder::setPolygonPattern(int pattern)
{
    if (m_currentKind == NoObject || !m_currentBuilder)
        return;
    const std::string name = "2DQuarex_" + std::to_string(pattern);
    m_currentBuilder->set_object_attribute(AttributeName::PATTERN, int(attribute::Pattern::patternType(name)));
}

void VedraImpBuilder::setAsClosedLine()
{
    if (m_currentBuilder)
        m_currentBuilder->set_object_attribute(AttributeName::CLOSED, true);
}

bool VedraImpBuilder::setCurrentObject(int)
{
    return false;
}

int VedraImpBuilder::getCurrentObject()
{
    return low32(m_currentObjectId.getId());
}

double VedraImpBuilder::objLength()
{
    return m_currentBuilder ? m_currentBuilder->objLength() : 0.0;
}

void VedraImpBuilder::setTimeDepth()
{
    addObjectAttribute(AttributeName::IN_TIME.c_str(), m_unitsConverter.inTime());
}

// ---------------------------------------------------------------------------
// Vertices and geometry

void VedraImpBuilder::coordinateTransformVertex(double& x, double& y)
{
    if (m_transform)
        m_transform->Transform(1, &x, &y);
}

void VedraImpBuilder::pushVertex(double x, double y, double z)
{
    addVertex(x, y, z);
}

int VedraImpBuilder::addVertex(double x, double y, double z)
{
    if (!m_currentBuilder || m_currentKind == NoObject)
        return -1;
    coordinateTransformVertex(x, y);
    // A group's vertex answers with its key like any other, so that values
    // given for it by that number reach it.
    if (m_currentKind == GroupSurfaceKind && m_groupBuilder)
        m_currentVertexKey = m_groupBuilder->insert_vertex(x, y, z);
    else if (m_currentKind == TextKind && m_labelBuilder) {
        // A label has its one vertex from the start; the point the reader
        // gives for it is where the label stands.
        m_labelBuilder->position(x, y, z);
        m_currentVertexKey = 0;
    }
    else if (auto vertices = std::dynamic_pointer_cast<AbstractGeoVertexBuilder>(m_currentBuilder))
        m_currentVertexKey = vertices->insert_vertex(x, y, z);
    return m_currentVertexKey == NULL_KEY ? -1 : low32(m_currentVertexKey);
}

void VedraImpBuilder::addTriangle(int key1, int key2, int key3)
{
    if (m_meshBuilder && key1 >= 0 && key2 >= 0 && key3 >= 0)
        m_meshBuilder->insert_triangle(std::uint64_t(key1), std::uint64_t(key2), std::uint64_t(key3));
}

void VedraImpBuilder::addTetrahedron(int key1, int key2, int key3, int key4)
{
    if (m_tetraBuilder && key1 >= 0 && key2 >= 0 && key3 >= 0 && key4 >= 0)
        m_tetraBuilder->insert_cell(std::uint64_t(key1), std::uint64_t(key2), std::uint64_t(key3), std::uint64_t(key4));
}

void VedraImpBuilder::addGridValue(double x, double y, double value)
{
    if (m_gridBuilder && m_gridBuilder->is_started())
        m_gridBuilder->insert_vertex(x, y, value);
}

void VedraImpBuilder::addGridValue(int column, int row, double value)
{
    // Values of a grid that was not opened are dropped quietly.
    if (m_gridBuilder && m_gridBuilder->is_started() && column >= 0 && row >= 0)
        m_gridBuilder->insert_vertex(std::uint64_t(column), std::uint64_t(row), value);
}

int VedraImpBuilder::insertAlong(double, double, double)
{
    return -1;
}

int VedraImpBuilder::insertAlong(double)
{
    return -1;
}

void VedraImpBuilder::setWellTop(double, double, double)
{
}

int VedraImpBuilder::setText(const char* text)
{
    if (m_labelBuilder)
        m_labelBuilder->text(text);
    return 1;
}

int VedraImpBuilder::setTextDirection(double x, double y, double z)
{
    if (m_labelBuilder)
        m_labelBuilder->horizontal_plane(x, y, z);
    return 1;
}

int VedraImpBuilder::setTextNormal(double, double, double z)
{
    if (m_labelBuilder)
        m_labelBuilder->vertical_plane(0.0, z == 1.0 ? 1.0 : 0.0, z == 1.0 ? 0.0 : 1.0);
    return 1;
}

int VedraImpBuilder::setTextHeight(double height)
{
    if (m_labelBuilder)
        m_labelBuilder->height(height);
    return 1;
}

int VedraImpBuilder::setTextJustification(int justification)
{
    // The reader's codes 1 and 2 are the label's 2 and 1.
    if (m_labelBuilder)
        m_labelBuilder->justification(justification == 1 ? 2 : justification == 2 ? 1 : 0);
    return 1;
}

bool VedraImpBuilder::rotate(double angle, double pivotX, double pivotY)
{
    if (!m_gridBuilder)
        return false;
    m_gridBuilder->rotate(angle, pivotX, pivotY);
    return true;
}

// ---------------------------------------------------------------------------
// Object attributes. Before the first object there is no geo to write to;
// such calls are dropped.

template<class T>
void VedraImpBuilder::objectValue(const std::string& name, const T& value)
{
    if (m_currentBuilder)
        m_currentBuilder->set_object_attribute(name, value);
}

template<class T>
void VedraImpBuilder::objectValue(int index, const T& value)
{
    if (m_currentBuilder)
        m_currentBuilder->set_object_attribute(index, value);
}

void VedraImpBuilder::unsupported(const char* signature)
{
    housekeeping::ErrorProtocol::const_instance().log_assert("false", signature, __FILE__, __LINE__);
}

void VedraImpBuilder::addObjectAttribute(const char* name, const std::string& value) { objectValue(name, value); }
void VedraImpBuilder::addObjectAttribute(const char* name, const char* value) { objectValue(name, std::string(value)); }
void VedraImpBuilder::addObjectAttribute(const char* name, double value) { objectValue(name, float(value)); }
void VedraImpBuilder::addObjectAttribute(const char* name, int value) { objectValue(name, value); }
void VedraImpBuilder::addObjectAttribute(const char* name, bool value) { objectValue(name, value); }
void VedraImpBuilder::addObjectAttribute(int index, const std::string& value) { objectValue(index, value); }
void VedraImpBuilder::addObjectAttribute(int index, const char* value) { objectValue(index, std::string(value)); }
void VedraImpBuilder::addObjectAttribute(int index, double value) { objectValue(index, float(value)); }
void VedraImpBuilder::addObjectAttribute(int index, int value) { objectValue(index, value); }
void VedraImpBuilder::addObjectAttribute(int index, bool value) { objectValue(index, value); }

void VedraImpBuilder::addObjectAttribute(const char*, double, double, double)
{
    unsupported("virtual void VedraImpBuilder::addObjectAttribute(const char*, double, double, double)");
}

void VedraImpBuilder::addObjectAttribute(int, double, double, double)
{
    unsupported("virtual void VedraImpBuilder::addObjectAttribute(int, double, double, double)");
}

// ---------------------------------------------------------------------------
// Vertex attributes

std::shared_ptr<AbstractGeoVertexBuilder> VedraImpBuilder::vertexBuilder() const
{
    // A group's vertices are held by the mesh builder inside it.
    if (m_currentKind == GroupSurfaceKind && m_groupBuilder)
        return m_groupBuilder->meshBuilder();
    return std::dynamic_pointer_cast<AbstractGeoVertexBuilder>(m_currentBuilder);
}

template<class T>
void VedraImpBuilder::vertexValue(int vertex, int attribute, const T& value)
{
    std::shared_ptr<AbstractGeoVertexBuilder> vertices = vertexBuilder();
    if (!vertices || vertex == -1 || attribute == -1)
        return;
    vertices->attach_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, std::uint32_t(vertex), attribute, value);
}

void VedraImpBuilder::addVertexAttribute(int vertex, int attribute, const std::string& value) { vertexValue(vertex, attribute, value); }
void VedraImpBuilder::addVertexAttribute(int vertex, int attribute, const char* value) { vertexValue(vertex, attribute, std::string(value)); }
void VedraImpBuilder::addVertexAttribute(int vertex, int attribute, double value) { vertexValue(vertex, attribute, value); }
void VedraImpBuilder::addVertexAttribute(int vertex, int attribute, int value) { vertexValue(vertex, attribute, value); }
void VedraImpBuilder::addVertexAttribute(int vertex, int attribute, const QColor& value) { vertexValue(vertex, attribute, value); }

void VedraImpBuilder::addVertexAttribute(int attribute, const QColor& value)
{
    if (m_currentVertexKey != NULL_KEY)
        vertexValue(low32(m_currentVertexKey), attribute, value);
}

void VedraImpBuilder::addVertexAttribute(int attribute, const std::string& value)
{
    if (m_currentVertexKey != NULL_KEY)
        vertexValue(low32(m_currentVertexKey), attribute, value);
}

void VedraImpBuilder::addVertexAttribute(int attribute, const char* value)
{
    addVertexAttribute(attribute, std::string(value));
}

void VedraImpBuilder::addVertexAttribute(int attribute, double value)
{
    if (m_currentVertexKey != NULL_KEY)
        vertexValue(low32(m_currentVertexKey), attribute, value);
}

void VedraImpBuilder::addVertexAttribute(int attribute, int value)
{
    if (m_currentVertexKey != NULL_KEY)
        vertexValue(low32(m_currentVertexKey), attribute, value);
}

void VedraImpBuilder::addVertexAttribute(int vertex, const char* name, const std::string& value)
{
    std::shared_ptr<AbstractGeoVertexBuilder> vertices = vertexBuilder();
    if (!vertices || !name)
        return;
    int index = m_propertyBuilder->model().attribute_registry().property_index(name);
    if (index == -1)
        index = setAttribute(name, value);
    if (index != -1)
        vertices->attach_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, std::uint32_t(vertex), index, value);
}

void VedraImpBuilder::addVertexAttribute(int vertex, const char* name, const char* value)
{
    addVertexAttribute(vertex, name, std::string(value));
}

void VedraImpBuilder::addVertexAttribute(int vertex, const char* name, double value)
{
    std::shared_ptr<AbstractGeoVertexBuilder> vertices = vertexBuilder();
    if (!vertices || !name)
        return;
    int index = m_propertyBuilder->model().attribute_registry().property_index(name);
    if (index == -1)
        index = setAttribute(name, value);
    if (index != -1)
        vertices->attach_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, std::uint32_t(vertex), index, value);
}

void VedraImpBuilder::addVertexAttribute(int vertex, const char* name, int value)
{
    std::shared_ptr<AbstractGeoVertexBuilder> vertices = vertexBuilder();
    if (!vertices || !name)
        return;
    int index = m_propertyBuilder->model().attribute_registry().property_index(name);
    if (index == -1)
        index = setAttribute(name, value);
    if (index != -1)
        vertices->attach_attribute_to_part(AttributeHandler::VERTEX_ATTACHMENT, std::uint32_t(vertex), index, value);
}

// Grid node values, whatever object is open: they belong to the grid builder.
template<class T>
void VedraImpBuilder::gridValue(int column, int row, int attribute, const char* type, const T& value)
{
    if (m_gridBuilder && m_gridBuilder->is_started() && column >= 0 && row >= 0 && attribute != -1)
        m_gridBuilder->attach_attribute_to_vertex(
            std::uint64_t(column), std::uint64_t(row), type, attribute, std::any(value));
}

void VedraImpBuilder::addVertexAttribute(int column, int row, int attribute, const std::string& value)
{
    gridValue(column, row, attribute, "Text", value);
}

void VedraImpBuilder::addVertexAttribute(int column, int row, int attribute, const char* value)
{
    gridValue(column, row, attribute, "Text", std::string(value ? value : ""));
}

void VedraImpBuilder::addVertexAttribute(int column, int row, int attribute, double value)
{
    gridValue(column, row, attribute, "Real", value);
}

void VedraImpBuilder::addVertexAttribute(int column, int row, int attribute, int value)
{
    gridValue(column, row, attribute, "Integer", value);
}

void VedraImpBuilder::addVertexAttribute(int column, int row, int attribute, const QColor& value)
{
    gridValue(column, row, attribute, "Color", value);
}

void VedraImpBuilder::addVertexAttribute(int, double, double, double)
{
    unsupported("virtual void VedraImpBuilder::addVertexAttribute(int, double, double, double)");
}

void VedraImpBuilder::addVertexAttribute(int, int, double, double, double)
{
    unsupported("virtual void VedraImpBuilder::addVertexAttribute(int, int, double, double, double)");
}

void VedraImpBuilder::addVertexAttribute(int, const char*, double, double, double)
{
    unsupported("virtual void VedraImpBuilder::addVertexAttribute(int, const char*, double, double, double)");
}

// ---------------------------------------------------------------------------
// Property declarations

int VedraImpBuilder::declare(const std::string& name, const char* type)
{
    return m_propertyBuilder->create_property(name, type, 4);
}

int VedraImpBuilder::setAttribute(const char* name, const std::string&)
{
    return name ? declare(name, "Text") : -1;
}

int VedraImpBuilder::setAttribute(const char* name, const char* value)
{
    return setAttribute(name, std::string(value ? value : ""));
}

int VedraImpBuilder::setAttribute(const char* name, double, double, double)
{
    return name ? declare(name, "Vector") : -1;
}

int VedraImpBuilder::setAttribute(const char* name, const QColor&)
{
    return name ? declare(name, "Color") : -1;
}

int VedraImpBuilder::setAttribute(const char* name, int)
{
    return name ? declare(name, "Integer") : -1;
}

int VedraImpBuilder::setAttribute(const char* name, double)
{
    if (!name)
        return -1;
    const std::string given(name);
    if (given == "Dip_Azimuth" || given == "Dip Azimuth")
        return declare(AttributeName::AZIMUTH, "Real");
    if (given == "Dip")
        return declare(AttributeName::DIP, "Real");
    const int index = declare(given, "Real");
    if (index != -1 && (given == "MD (Top)" || given == "MD (Base)"))
        m_propertyBuilder->set_category(given, rkBase::UnitRegistry::CATEGORY_ELEVATION);
    return index;
}

// ---------------------------------------------------------------------------
// Units, shot points and CDPs

housekeeping::DataSource::Units VedraImpBuilder::convertUnitsFromGDF(int code)
{
    switch (code) {
    case 0: case 2: case 3: case 5: case 6: case 7: case 9:
        return DataSource::Units(code);
    default:
        return DataSource::Metres;
    }
}

void VedraImpBuilder::setXUnits(int code)
{
    impGeoBuilder::setXUnits(code);
    impGeoBuilder::setYUnits(code);
    m_unitsConverter.setXYUnits(code);
    m_xyUnits = convertUnitsFromGDF(code);
}

void VedraImpBuilder::setYUnits(int code)
{
    setXUnits(code);
}

void VedraImpBuilder::setZUnits(int code)
{
    impGeoBuilder::setZUnits(code);
    m_unitsConverter.setZUnits(code);
    m_zUnits = convertUnitsFromGDF(code);
}

void VedraImpBuilder::setZPolicy(int policy)
{
    impGeoBuilder::setZPolicy(policy);
    m_unitsConverter.setZDirection(policy);
    m_zSign = policy == 128 ? DataSource::Depth : DataSource::Elevation;
}

void VedraImpBuilder::xy_units(DataSource::Units units)
{
    const bool known = units == 0 || units == 2 || units == 3 || units == 5 || units == 9;
    m_unitsConverter.setXYUnits(known ? units : 1);
    m_xyUnits = units;
}

void VedraImpBuilder::z_units(DataSource::Units units)
{
    const bool known = units == 0 || units == 2 || units == 3 || units == 5 || units == 6 || units == 7 || units == 9;
    m_unitsConverter.setZUnits(known ? units : 1);
    m_zUnits = units;
}

void VedraImpBuilder::z_sign(DataSource::Sign sign)
{
    m_unitsConverter.setZDirection(sign == DataSource::Elevation ? 64 : 128);
    m_zSign = sign;
}

void VedraImpBuilder::filter_on_dip(float value)
{
    m_dipFilter = value;
    m_dipFilterOn = true;
}

void VedraImpBuilder::filter_on_edge(float value)
{
    m_edgeFilter = value;
    m_edgeFilterOn = true;
}

void VedraImpBuilder::setReadingDirectionalWells(int mode)
{
    m_readingDirectionalWells = true;
    m_directionalMode = mode;
}

void VedraImpBuilder::addCoordinatePoint(double line, double trace, double x, double y)
{
    impGeoBuilder::addCoordinatePoint(line, trace, m_unitsConverter.convertX(x), m_unitsConverter.convertY(y));
}

void VedraImpBuilder::addShotpoint(double shotpoint, const std::string& lineName, double x, double y)
{
    impGeoBuilder::addShotpoint(shotpoint, lineName, m_unitsConverter.convertX(x), m_unitsConverter.convertY(y));
}

void VedraImpBuilder::addCdp(double cdp, const std::string& lineName, double x, double y)
{
    impGeoBuilder::addCdp(cdp, lineName, m_unitsConverter.convertX(x), m_unitsConverter.convertY(y));
}

void VedraImpBuilder::addVertexShotpoint(double)
{
}

// ---------------------------------------------------------------------------
// Set memberships

void VedraImpBuilder::record(std::multimap<std::string, GeoId>& sets, const std::string& name)
{
    if (!m_currentObjectId.isNull() && !name.empty())
        sets.emplace(name, m_currentObjectId);
}

void VedraImpBuilder::addToSectionSet(const std::string& name) { record(m_sectionSets, name); }
void VedraImpBuilder::addToHorizonSet(const std::string& name) { record(m_horizonSets, name); }
void VedraImpBuilder::addToLayerSet(const std::string& name) { record(m_layerSets, name); }
void VedraImpBuilder::addToFileSet(const std::string& name) { record(m_fileSets, name); }
void VedraImpBuilder::addToSet(const std::string& name) { record(m_genericSets, name); }
void VedraImpBuilder::addToFaultBlockSet(const std::string&) { }
void VedraImpBuilder::addToFaultBlockSet(const std::string&, const GeoId&) { }

void VedraImpBuilder::addToFaultSet(const std::string& name)
{
    record(m_faultSets, name);
    addObjectAttribute(AttributeName::FAULT_FLAG.c_str(), true);
}

void VedraImpBuilder::addToHorizonSet(const std::string& name, const GeoId& id)
{
    if (!name.empty())
        m_horizonSets.emplace(name, id);
}

void VedraImpBuilder::addToFaultSet(const std::string& name, const GeoId& id)
{
    if (!name.empty())
        m_faultSets.emplace(name, id);
    addObjectAttribute(AttributeName::FAULT_FLAG.c_str(), true);
}

void VedraImpBuilder::addToSectionSet(const std::string& name, const GeoId& id) { m_sectionSets.emplace(name, id); }
void VedraImpBuilder::addToLayerSet(const std::string& name, const GeoId& id) { m_layerSets.emplace(name, id); }
void VedraImpBuilder::addToFileSet(const std::string& name, const GeoId& id) { m_fileSets.emplace(name, id); }
void VedraImpBuilder::addToSet(const std::string& name, const GeoId& id) { m_genericSets.emplace(name, id); }

} // namespace nquarex::model::builder
