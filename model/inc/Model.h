#pragma once

#include "base/core/rkSurveyCoordinates.h"
#include "base/qt/matrixdata/ContourSettings.h"
#include "housekeeping/AbstractModel.h"
#include "model/inc/BoundingBox.h"
#include "model/inc/Geo.h"
#include "model/inc/GeoId.h"
#include "model/inc/GeoSetHandler.h"
#include "model/inc/GuideLineHandler.h"
#include "model/inc/ModelMessage.h"
#include "model/inc/Point3.h"
#include "utilities/Colormap.h"
#include "utilities/IdCreator.h"
#include "utilities/MapFirstValueIterator.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace rkBase {
class DisplayUnitManager;
}

namespace nquarex::model {

class Attribute;
class AttributeHandler;
class AttributeRegistry;
class Log;
class ModelDatabase;
class Section;
class SegyCube;
class Selection;
class Set;
class Z4OAbstractModelBrowserData;

namespace connections {
class ConnectionManager;
}

namespace geo {
class FaultSymbolsAttributeContainer;
class FieldNoteBookSymbolAttributeContainer;
class FoldSymbolsAttributeContainer;
class GeoSymbolsAttributeContainer;
class LineationSymbolsAttributeContainer;
class OrientationSymbolsContainer;
class PointSymbolAttributeContainer;
class StratColumnContainer;
class WellMarkerSymbolAttributeContainer;
namespace geo_shapes {
class Plane3D;
} // namespace geo_shapes
} // namespace geo

// The container of one document's geological objects. Every geo lives in
// the geo map under its identifier (the map owns them); sets live in the set
// handlers (sets, seismic cubes, guide lines). Beside them the model holds
// the document-wide state: the bounding box and its grid spacings, survey
// coordinate sets, colour maps, the selection, the project store and its
// activity log, the attribute registry and the model's own attributes, the
// coordinate offset, the default horizon names, the ordered top-level
// section sets, the typed pointers to the stratigraphic column and the seven
// symbol containers, the contour settings, the model-browser data and the
// connection manager of external-data links.
//
// Geos enter only through insert and leave through erase, replace or clear;
// geo and set identifiers share one space, handed out from 1 upwards. Every
// change of the geo map is recorded in a ModelMessage: the one passed in,
// which the caller dispatches, or a message of the operation's own for the
// model's document, dispatched before it returns.
//
// Threads: the recursive model mutex is taken only by insertion and
// identifier creation (an insertion holds it while its own message is
// dispatched); erase takes the erased geo's write lock instead. Queries,
// iteration, clearing and the store and log operations lock nothing, so
// callers keep other threads away from a model while they change its map.
class Model : public housekeeping::AbstractModel, private utilities::IdCreator
{
public:
    using GeoMap = std::map<GeoId, std::shared_ptr<Geo>>;
    using iterator = GeoMap::iterator;
    using const_iterator = GeoMap::const_iterator;
    using SetList = std::vector<std::shared_ptr<Set>>;
    // The identifiers alone, in ascending order.
    using id_iterator = utilities::MapFirstValueIterator<GeoMap>;
    using const_id_iterator = utilities::MapFirstValueConstIterator<GeoMap>;

    // The model type and the key of the model's factory.
    static const std::string m_s_model_type;

    // With a registry of its own, or sharing the given one.
    Model();
    explicit Model(std::shared_ptr<AttributeRegistry> registry);
    Model(const Model&) = delete;
    Model& operator=(const Model&) = delete;
    ~Model() override;

    // The model of the document with that id; std::bad_cast when the
    // document's model is of another kind.
    static Model& instance(const housekeeping::DocumentId& id);

    // A new model with a registry of its own; the caller owns it.
    Model* create() const override;
    // True when every geo is an attribute container.
    bool empty() const override;
    std::uint64_t size() const override { return m_geos.size(); }
    // clear(true), then the store's clear.
    void clear() override;
    // Empties the map silently, stops the log and shuts the store down.
    void close() override;
    // Binds the model to the document and makes a new connection manager.
    void set_parent_document(housekeeping::AbstractDocument& document) override;
    const std::string& model_type() const override { return m_s_model_type; }
    // Creates the store when missing, opens it for a non-empty path and
    // (re)starts the activity log when the store is open.
    void setupDatabase(const QString& path) override;
    void mergeDatabase(const QString& path) override;
    QString getDatabasePath() const override;
    // Empties the survey lists, the geo map and the top-level section list;
    // with notify every erased geo is announced in one message.
    virtual void clear(bool notify);
    virtual bool property_exists(int property_index) const;

    bool okToClose(QString& message) const;
    bool okToSave(bool saveAs, QString& message) const;

    // The store; the non-const form creates it first when missing.
    ModelDatabase& modelDatabase();
    // Logs a failed check and throws when there is no store.
    const ModelDatabase& modelDatabase() const;
    bool startLog();
    std::shared_ptr<Log> log() { return m_log; }
    // The folder of the document's data source; "/" for a source at the
    // root, empty without a source.
    QString workingDirectory() const;
    Z4OAbstractModelBrowserData* modelData() { return m_modelData; }
    const Z4OAbstractModelBrowserData* modelData() const { return m_modelData; }
    // Attaches (or, with null, detaches) the model-browser data.
    void setModelData(Z4OAbstractModelBrowserData* data);
    rkBase::DisplayUnitManager* displayUnitManager();
    const rkBase::DisplayUnitManager* displayUnitManager() const;
    // The table of property definitions; also the model's unit registry.
    AttributeRegistry& attribute_registry() { return *m_attributeRegistry; }
    const AttributeRegistry& attribute_registry() const { return *m_attributeRegistry; }
    std::shared_ptr<AttributeRegistry> attribute_registry_ptr() const { return m_attributeRegistry; }
    // Replaces the registry only; the model's own attributes keep theirs.
    void setAttributeRegistry(std::shared_ptr<AttributeRegistry> registry);
    std::shared_ptr<AttributeHandler> attributes() { return m_attributeHandler; }
    std::shared_ptr<const AttributeHandler> attributes() const { return m_attributeHandler; }
    // The model's own object attributes, by name or property index, for the
    // value types int, float, bool, QString, QColor, std::string, GeoId and
    // QVariant: true and the value when set (readers), true when stored.
    template<class T>
    bool attribute(int property_index, T& value) const;
    template<class T>
    bool attribute(const std::string& name, T& value) const
    {
        return attribute(property_to_index(name), value);
    }
    template<class T>
    bool set_attribute(int property_index, const T& value);
    template<class T>
    bool set_attribute(const std::string& name, const T& value)
    {
        return set_attribute(property_to_index(name), value);
    }
    // Stores a value object as the model's attribute under the index.
    void attribute(int property_index, std::shared_ptr<Attribute> value);
    void remove_attribute(int property_index);
    void remove_attribute(const std::string& name) { remove_attribute(property_to_index(name)); }
    bool attribute_defined(int property_index) const;
    bool attribute_defined(const std::string& name) const
    {
        return attribute_defined(property_to_index(name));
    }
    std::uint64_t attribute_size() const;
    // -1 for a name the registry does not know.
    int property_to_index(const std::string& name) const;
    const std::string& index_to_property(int property_index) const;
    bool property_exists(const std::string& name) const;
    // Does nothing.
    void insert_property(const std::string&) { }

    // Geo map: insertion, removal and look-up.
    std::pair<iterator, bool> insert(
        std::shared_ptr<Geo> geo, ModelMessage* message = nullptr, bool keepId = false);
    // Inserts a clone of the geo.
    std::pair<iterator, bool> insert(const Geo& geo);
    std::size_t erase(const GeoId& id, ModelMessage* message);
    void erase(iterator position, ModelMessage* message);
    // Swaps a compatible geo into the entry of id; the caller's pointer then
    // holds the former geo. end() when it cannot swap.
    iterator replace(const GeoId& id, std::shared_ptr<Geo>& geo, ModelMessage* message);
    // Removes the old geo and records that the new one replaced it.
    std::size_t replace(const GeoId& oldId, const GeoId& newId, ModelMessage* message);
    iterator find(const GeoId& id) { return m_geos.find(id); }
    const_iterator find(const GeoId& id) const { return m_geos.find(id); }
    std::shared_ptr<Geo> findGeo(const GeoId& id) const;
    iterator begin() { return m_geos.begin(); }
    iterator end() { return m_geos.end(); }
    const_iterator begin() const { return m_geos.begin(); }
    const_iterator end() const { return m_geos.end(); }
    id_iterator id_begin() { return id_iterator(m_geos.begin()); }
    id_iterator id_end() { return id_iterator(m_geos.end()); }
    const_id_iterator id_begin() const { return const_id_iterator(m_geos.begin()); }
    const_id_iterator id_end() const { return const_id_iterator(m_geos.end()); }

    // Identifiers shared by geos and sets.
    GeoId createUniqueId();
    // wanted when it is not null and free, else a fresh identifier.
    GeoId createUniqueId(const GeoId& wanted);
    // Moves the identifier creator past every geo and set identifier in use.
    void makeIdOutOfRange();
    // Appends "_2", "_3" ... until no geo of the type (any geo for
    // eTypeUnknown) has the name.
    void ensureUniqueGeoName(std::string& name, Geo::GeoType type) const;
    void createNameList(QStringList& names, int& highest, Geo::GeoType type) const;
    bool createUniqueSetName(QString& name);
    // Aligns the offset with the box's minimum corner; true when it moved.
    bool updateOffset();
    const Point3<double>& getOffset() const { return m_offset; }

    // Queries. They walk the geo map (or the cube store) in id order, lock
    // nothing and change nothing.
    // A geo with a valid box, or at least one seismic cube.
    bool has_geo_with_valid_bb() const;
    bool contains_objects_of_type(Geo::GeoType type) const;
    int numberOfType(const Geo::GeoType& type) const;
    int numberOfWells() const;
    // Whether any seismic cube of the model can be shown as a volume.
    bool has_seismic_volume_support() const;
    // Geos of the type whose valid box overlaps the given valid box in x and
    // y (closed intervals, z ignored), in ascending id order. The flag has
    // no effect.
    std::vector<GeoId> intersecting_objects(const BoundingBox<double>& box, Geo::GeoType type, bool flag) const;
    // The cube set with that id; null when there is none or it is no cube.
    std::shared_ptr<SegyCube> cube(const GeoId& id) const;
    // Vertical images of the type (only eTypeVerticalOrSegyImage answers)
    // whose two-vertex position line spans the box seen along the line: the
    // box lies neither wholly before its first vertex nor wholly beyond its
    // last. Unless ignoreZ, the image's z range must meet the box's. In
    // ascending id order.
    std::vector<GeoId> in_line_with_objects(const BoundingBox<double>& box, Geo::GeoType type, bool ignoreZ) const;
    // More than 10 SEG-Y images, or more than 250,000,000 samples (traces
    // times samples per trace) over all of them.
    bool contains_lots_of_2DSeismic() const;

    // The bounding box, brought up to date first.
    const BoundingBox<double>& bounding_box() const;
    const BoundingBox<double>& bounding_box_no_update() const { return m_boundingBox; }
    void set_bounding_box(
        const Point3<double>& min, const Point3<double>& max, const Point3<double>& interval) const;
    void clear_bounding_box() const;
    bool bounding_box_requires_update() const { return m_boundingBoxRequiresUpdate; }
    void bounding_box_invalid() const;
    void survey_bounding_box_invalid() const { m_surveyBoxInvalid = true; }
    bool survey_bounding_box_is_invalid() const { return m_surveyBoxInvalid; }
    bool section_user_defined_spacing() const { return m_sectionUserDefinedSpacing; }
    void set_section_user_defined_spacing(bool on) const { m_sectionUserDefinedSpacing = on; }
    double section_horizontal_grid_spacing() const { return m_sectionHorizontalSpacing; }
    void set_section_horizontal_grid_spacing(double spacing) const { m_sectionHorizontalSpacing = spacing; }
    double section_vertical_grid_spacing() const { return m_sectionVerticalSpacing; }
    void set_section_vertical_grid_spacing(double spacing) const { m_sectionVerticalSpacing = spacing; }
    bool map_user_defined_spacing() const { return m_mapUserDefinedSpacing; }
    void set_map_user_defined_spacing(bool on) const { m_mapUserDefinedSpacing = on; }
    double map_horizontal_grid_spacing() const { return m_mapHorizontalSpacing; }
    void set_map_horizontal_grid_spacing(double spacing) const { m_mapHorizontalSpacing = spacing; }
    double map_vertical_grid_spacing() const { return m_mapVerticalSpacing; }
    void set_map_vertical_grid_spacing(double spacing) const { m_mapVerticalSpacing = spacing; }
    bool expand_bbox_to_rounded_extents() const { return m_expandToRoundedExtents; }
    void set_expand_bbox_to_rounded_extents(bool on) { m_expandToRoundedExtents = on; }
    bool allow_bbox_to_expand() const { return m_allowBoxToExpand; }
    void set_allow_bbox_to_expand(bool on) { m_allowBoxToExpand = on; }
    bool user_defined_bounding_box() const { return m_userDefinedBoundingBox; }
    void set_user_defined_bounding_box(bool on) { m_userDefinedBoundingBox = on; }
    bool user_defined_survey_bounding_box() const { return m_userDefinedSurveyBoundingBox; }
    void set_user_defined_survey_bounding_box(bool on) { m_userDefinedSurveyBoundingBox = on; }
    int active_survey_coordinate_index() const { return m_activeSurveyIndex; }
    const std::vector<rkSurveyCoordinates>& survey_coordinate_sets() const { return m_surveyCoordinates; }
    const std::vector<BoundingBox<double>>& survey_bounding_boxes() const { return m_surveyBoundingBoxes; }

    // Model extents beside the cached box.
    // The box becomes a copy of the given one (interval and flags included);
    // clears the update mark.
    const BoundingBox<double>& set_bounding_box(const BoundingBox<double>& box) const;
    // The box (min, max) with the grid interval for ten lines; clears the mark.
    void set_bounding_box(const Point3<double>& min, const Point3<double>& max) const;
    void set_bounding_box(const Point3<double>& min, const Point3<double>& max, const Point3<double>& interval,
        bool userDefinedIntervals, bool userDefinedBoundaries) const;
    // The box of the listed geos that have a valid shape and box (unrounded),
    // found true; otherwise the model box as it stands, found false.
    BoundingBox<double> bounding_box(const std::vector<GeoId>& ids, bool& found) const;
    // The extent of the data: every geo with a shape except guide lines and
    // pins, widened where flat; the model box when there is none.
    BoundingBox<double> data_bounding_box() const;
    // Rounds the box to nice values of the display units (x and y in the xy
    // unit, z in the elevation unit); nothing for user-defined boundaries or
    // without both unit managers.
    void updateBoundingBoxForUnits() const;

    // Survey coordinate sets and their boxes in inline (x) and crossline (y)
    // numbers with world z. The active index addresses both lists.
    std::vector<rkSurveyCoordinates>& survey_coordinate_sets() { return m_surveyCoordinates; }
    std::vector<BoundingBox<double>>& survey_bounding_boxes() { return m_surveyBoundingBoxes; }
    bool survey_coordinates_defined() const { return !m_surveyCoordinates.empty(); }
    // Computes the set's transformations (in the caller's object too); the
    // index of an equal listed set, else the index of the appended set,
    // named "Survey Set N" when it had no name.
    int add_survey_coordinates(rkSurveyCoordinates& set);
    int add_survey_bounding_box(BoundingBox<double>& box);
    void create_survey_bounding_boxes();
    void clear_survey_coordinates();
    void clear_survey_bounding_boxes();
    // Outside the list the active index becomes -1.
    void set_active_survey_coordinate(int index);
    void set_active_survey_bounding_box(int index);
    bool active_survey_coordinates(rkSurveyCoordinates& set) const;
    BoundingBox<double>* active_survey_bounding_box();
    bool active_survey_bounding_box(BoundingBox<double>& box) const;
    // The active survey box, the list rebuilt first when the active index
    // does not address a box. Callers check that a survey is active.
    const BoundingBox<double>& survey_bounding_box() const;
    // The model's extent in the survey's numbering, rounded to a grid; the
    // model box when the set is not valid.
    BoundingBox<double> survey_bounding_box(const rkSurveyCoordinates& set) const;
    // The inline and crossline range that covers the model's data; false for
    // a set that is not valid.
    bool calculateOptimalSurveyMinMax(
        const rkSurveyCoordinates& set, double& minI, double& minJ, double& maxI, double& maxJ) const;
    // Converts a spacing between world and survey units; false when a result
    // is 1e27 or more in magnitude (the outputs are written in any case).
    bool survey_grid_interval(const rkSurveyCoordinates& set, double& dx, double& dy, bool toSurvey) const;
    // Converts a rectangle between world and survey coordinates; false and
    // outputs untouched when a corner does not convert.
    bool survey_min_max(const rkSurveyCoordinates& set, double& minX, double& minY, double& maxX, double& maxY,
        bool toSurvey) const;
    // Whether inline and crossline axes of the active survey turn like x and
    // y; true without an active survey.
    bool is_active_survey_box_clockwise();

    // Sets and guide lines.
    GeoSetHandler& geosets() { return m_geoSets; }
    const GeoSetHandler& geosets() const { return m_geoSets; }
    GeoSetHandler& seismic_cubes() { return m_seismicCubes; }
    const GeoSetHandler& seismic_cubes() const { return m_seismicCubes; }
    GuideLineHandler& guideLines() { return m_guideLines; }
    const GuideLineHandler& guideLines() const { return m_guideLines; }
    std::shared_ptr<Selection> selection() { return m_selection; }
    std::shared_ptr<const Selection> selection() const { return m_selection; }
    const std::vector<utilities::Colormap>& modelColorMaps() const { return m_colorMaps; }
    double strainRadius() const { return m_strainRadius; }
    void setStrainRadius(double radius) { m_strainRadius = radius; }
    const rkBase::ContourSettings& contour_settings() const { return m_contourSettings; }
    // Also gives the settings to the first mesh or grid surface in id order.
    void contour_settings(const rkBase::ContourSettings& settings);
    // Takes the settings of the first mesh or grid surface in id order that
    // follows the model default; without one, bold-line labels and levels
    // from the model's box.
    void calculate_contour_settings();
    std::shared_ptr<connections::ConnectionManager> getConnectionManager() { return m_connectionManager; }

    // Symbol containers when a project is loaded or data pasted. None of
    // these records a change, sends a message or locks.
    // Drops the seven symbol-container pointers and their geos from the map.
    void resetSymbolContainers();
    // Drops the column pointer and the column and its rock properties from
    // the map.
    void clearStratColumn();
    // True when the incoming container has a symbol type that the model's
    // container of the data type does not know.
    bool containerNeedsMerged(
        std::shared_ptr<const geo::GeoSymbolsAttributeContainer> incoming, const QString& dataType) const;
    // Adds the incoming symbol types the model's container lacks, lists the
    // known types whose styles or colours differ, and rewrites the style keys
    // of the incoming geos to the model's rows of the same type.
    void mergeSymbolContainer(std::shared_ptr<const geo::GeoSymbolsAttributeContainer> incoming,
        const QString& dataType, const std::vector<GeoId>& geos, QStringList& stylesChanged,
        QStringList& coloursChanged);
    // Rewrites the style values of the geos: a value v becomes the key of
    // the first entry (in key order) whose value is v; values no entry has
    // stay as they are.
    void updateKeysOnGeos(
        const QMap<std::uint64_t, std::uint64_t>& keyMap, const QString& dataType, const std::vector<GeoId>& geos);

    // Appends a copy unless a stored map has the same colours over its range.
    void addModelColorMap(std::shared_ptr<utilities::Colormap> colormap);

    // Default horizon names: Horizon_01 to Horizon_50.
    void createDefaultHorizonNames();
    const QStringList& defaultHorizonNames() const { return m_defaultHorizonNames; }
    // Compared without regard to case.
    bool isDefaultHorizonName(const std::string& name) const;
    bool isDefaultHorizonName(const QString& name) const;

    // The latest container of each kind inserted; they stay alive here even
    // after the geo map lets them go.
    std::shared_ptr<geo::StratColumnContainer> getStratCol() { return m_stratColumn; }
    std::shared_ptr<const geo::StratColumnContainer> getStratCol() const { return m_stratColumn; }
    std::shared_ptr<geo::FoldSymbolsAttributeContainer> foldSymbols() { return m_foldSymbols; }
    std::shared_ptr<geo::FaultSymbolsAttributeContainer> faultSymbols() { return m_faultSymbols; }
    std::shared_ptr<geo::LineationSymbolsAttributeContainer> lineationSymbols() { return m_lineationSymbols; }
    std::shared_ptr<geo::OrientationSymbolsContainer> dipSymbols() { return m_dipSymbols; }
    std::shared_ptr<geo::PointSymbolAttributeContainer> pointSymbols() { return m_pointSymbols; }
    std::shared_ptr<geo::FieldNoteBookSymbolAttributeContainer> fieldBookSymbols()
    {
        return m_fieldBookSymbols;
    }
    std::shared_ptr<geo::WellMarkerSymbolAttributeContainer> wellMarkerSymbols()
    {
        return m_wellMarkerSymbols;
    }

    // Top-level section sets (section sets without a parent) in their order;
    // each set's "$SectionSetChildListIdx" holds its position. Sets that are
    // no section sets are ignored.
    void addTopLevelSectionSet(std::shared_ptr<Set> set);
    void loadTopLevelSectionSet(std::shared_ptr<Set> set);
    // Inserts behind the set to follow; nothing when that set is not listed.
    void insertTopLevelSectionSet(std::shared_ptr<Set> set, std::shared_ptr<Set> follow);
    // Inserts at the position (negative or past the end: appended).
    void insertTopLevelSectionSet(std::shared_ptr<Set> set, int position);
    bool removeTopLevelSectionSet(std::shared_ptr<Set> set);
    bool swapTopLevelSectionSets(std::shared_ptr<Set> a, std::shared_ptr<Set> b);
    bool sortTopLevelSectionSetsByAttribute();
    // Rebuilds the list from the set store; true when it changed.
    bool resetTopLevelSectionSets();
    void resetTopLevelSectionSetsIndexAttribute();
    // std::out_of_range outside the list.
    std::shared_ptr<Set> topLevelSectionSet(int position) const;
    int topLevelSectionSetIdx(std::shared_ptr<Set> set) const;
    const SetList& topLevelSectionSets() const { return m_topLevelSectionSets; }
    void setParentSet(const GeoId& child, const GeoId& parent);
    void setSectionSetParentIdAttributes();
    void resetSectionSetUsingAttributeParentIds();
    void updateSectionSetsChildren();
    bool checkGeoInFaultSet(const GeoId& id, std::string& name) const;
    bool checkGeoInHorizonSet(const GeoId& id, std::string& name) const;
    bool checkGeoInLineSet(const GeoId& id, std::string& name) const;
    bool checkGeoInSectionSet(const GeoId& id, std::shared_ptr<Section>& section) const;
    int numberOfFaultSets() const;
    int numberOfHorizonSets() const;
    int numberOfSectionSets() const;
    // Splits "surface:name" into the geo's surface name and a short name.
    void buildSurfaceSet(std::shared_ptr<Geo> geo, ModelMessage* message);

protected:
    // The geos by identifier; each entry's key is its geo's id.
    GeoMap m_geos;

private:
    void construct();
    // The model's container of a point-data kind (DIP_DATA_TYPE and the
    // others); null for other names or while none was inserted.
    std::shared_ptr<geo::GeoSymbolsAttributeContainer> symbolContainer(const QString& dataType) const;

    void takeContainer(const std::shared_ptr<Geo>& geo);
    // Takes the entry out of the map under the geo's write lock.
    void removeEntry(iterator position, ModelMessage* message);
    int countSets(const std::string& type) const;

    mutable QMutex m_mutex {QMutex::Recursive};
    mutable BoundingBox<double> m_boundingBox;
    mutable bool m_sectionUserDefinedSpacing = false;
    mutable double m_sectionHorizontalSpacing = 500.0;
    mutable double m_sectionVerticalSpacing = 500.0;
    mutable bool m_mapUserDefinedSpacing = false;
    mutable double m_mapHorizontalSpacing = 500.0;
    mutable double m_mapVerticalSpacing = 500.0;
    bool m_expandToRoundedExtents = true;
    bool m_allowBoxToExpand = true;
    mutable bool m_boundingBoxRequiresUpdate = true;
    mutable bool m_surveyBoxInvalid = true;
    bool m_userDefinedBoundingBox = false;
    bool m_userDefinedSurveyBoundingBox = false;
    int m_activeSurveyIndex = -1;
    std::vector<rkSurveyCoordinates> m_surveyCoordinates;
    // Rebuilt by the const survey_bounding_box() when it is out of step.
    mutable std::vector<BoundingBox<double>> m_surveyBoundingBoxes;
    GuideLineHandler m_guideLines;
    std::vector<utilities::Colormap> m_colorMaps;
    GeoSetHandler m_geoSets;
    GeoSetHandler m_seismicCubes;
    std::shared_ptr<Selection> m_selection;
    std::shared_ptr<Log> m_log;
    std::shared_ptr<ModelDatabase> m_sp_modelDatabase;
    std::shared_ptr<AttributeRegistry> m_attributeRegistry;
    Z4OAbstractModelBrowserData* m_modelData = nullptr;
    Point3<double> m_offset;
    QStringList m_defaultHorizonNames;
    double m_strainRadius = 25.0;
    SetList m_topLevelSectionSets;
    std::shared_ptr<geo::StratColumnContainer> m_stratColumn;
    std::shared_ptr<geo::FoldSymbolsAttributeContainer> m_foldSymbols;
    std::shared_ptr<geo::FaultSymbolsAttributeContainer> m_faultSymbols;
    std::shared_ptr<geo::LineationSymbolsAttributeContainer> m_lineationSymbols;
    std::shared_ptr<geo::OrientationSymbolsContainer> m_dipSymbols;
    std::shared_ptr<geo::PointSymbolAttributeContainer> m_pointSymbols;
    std::shared_ptr<geo::FieldNoteBookSymbolAttributeContainer> m_fieldBookSymbols;
    std::shared_ptr<geo::WellMarkerSymbolAttributeContainer> m_wellMarkerSymbols;
    rkBase::ContourSettings m_contourSettings;
    std::shared_ptr<AttributeHandler> m_attributeHandler;
    std::shared_ptr<connections::ConnectionManager> m_connectionManager;
};

// Whether the four bottom corners of the box (at its minimum z) lie on one
// side of the plane; side receives the side (-1 or +1) of the corner
// (min x, max y, min z).
bool bottomCornersOnOneSide(const BoundingBox<double>& box, const geo::geo_shapes::Plane3D& plane, double& side);

} // namespace nquarex::model
