#pragma once

#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "docview/AbstractView.h"
#include "docview/CameraBookmark.h"
#include "docview/DocumentContextInformation.h"
#include "docview/ViewId.h"
#include "housekeeping/AbstractDocument.h"
#include "model/inc/GeoId.h"
#include "model/inc/ModelMessage.h"

#include <boost/any.hpp>

#include <QColor>
#include <QMap>
#include <QMutex>
#include <QStringList>

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QCursor;
class QTemporaryFile;

namespace nquarex::model {
class Geo;
namespace geo {
class GeoSymbolsAttributeContainer;
}
} // namespace nquarex::model

namespace nquarex::docview {

// The model document of the document/view world: one per open model. It owns
// the model (through the frame's document base), its journal file, context
// and camera bookmarks, and keeps plain pointers to its views (widgets owned
// by their frames) in a map ordered by view id; the views still registered
// when it is destroyed are deleted with it. The document manager creates it
// through the document factory "Document". A document whose last view goes
// marks itself closing and is destroyed from the event loop.
// GUI thread only.
class Document : public housekeeping::AbstractDocument
{
public:
    using ViewMap = std::map<ViewId, AbstractView*>;

    Document();
    ~Document() override;

    // The open document of that id; the document manager's exception passes
    // through (after a failed check) for an id of no open document.
    static Document& instance(const housekeeping::DocumentId& id);

    // Binds, numbers and activates a view; the document stops closing.
    void add_view(AbstractView* view);
    // Unbinds a view without destroying it (see the class comment).
    void remove_view(const ViewId& id);
    // A view made by the launcher of the key and added; null when none.
    AbstractView* create_view(const std::string& key);
    AbstractView* create_view(const std::string& key, const std::vector<boost::any>& args);
    AbstractView* view(const ViewId& id) const;
    // The view at that position in view-id order; index must be below the
    // number of views.
    AbstractView* view(std::uint64_t index) const;
    bool valid_view(const AbstractView* view) const;
    AbstractView* active_view() const { return m_active_view; }
    void active_view(AbstractView* view);
    const ViewMap& gui_map() const { return m_gui_map; }
    const std::list<ViewId>& view_history() const { return m_view_history; }
    AbstractView* firstViewOfType(AbstractView::ViewType type) const;
    // 1, 2, 3, ... for the views of this document.
    std::uint64_t getNewViewNumber();

    void update() override;
    void setCursorInAllViews(const QCursor& cursor);
    // Invalidates every cached box and announces every geo again.
    void refresh();
    // Projection lines are not kept yet: there is nothing to refresh.
    void refreshProjectionLines(const ViewId& id);

    void modified(bool modified) const override { m_modified = modified; }
    bool modified() const override { return m_modified; }
    // True without views, whatever the model holds.
    bool empty() const override;
    void set_cursor_busy(bool busy) override;
    bool is_cursor_busy() const override { return m_cursor_busy; }
    bool beingRendered() override;

    // Bringing the model into its working state after a load, an import
    // (only the objects not recorded by recordContext are new) and for a new
    // document; each ends in one ModelMessage over the objects.
    void buildModel() override;
    void buildModelAfterImport(int kind) override;
    void buildModelAfterNewDocument();
    // Announces every geo with the change kind in one model message, also
    // when the model is empty.
    void changeAllGeos(model::ModelMessage::GeoChangedType kind);

    // The working context, refreshed; currentContext gives the last one.
    const DocumentContextInformation& context();
    const DocumentContextInformation& currentContext() const { return m_context; }
    void recordContext() override;
    void clearContext() override;
    const std::set<model::GeoId>& recordedGeos() const { return m_recorded_geos; }
    const std::set<model::GeoId>& recordedSets() const { return m_recorded_sets; }

    // Asks about unsaved changes (not in the viewer program) and marks the
    // document closing when it may go.
    bool prepare_to_be_destroyed(bool allow_cancel, bool revert) override;

    rkBase::RKCoordinateSystem coordinate_system() const override { return m_coordinate_system; }
    bool set_coordinate_system(const rkBase::RKCoordinateSystem& system, bool transform) override;
    virtual bool test_coordinate_transform(const rkBase::RKCoordinateSystem& system) const;

    // The journal: free text kept in a temporary file, not in memory.
    bool journal() const override { return m_journal != nullptr; }
    std::string journal_content() const override;
    void journal_content(const std::string& text) override;
    void journal_addcontent(const std::string& text, bool busy) override;
    bool journal_write(const std::string& url) const override;
    bool journal_write(const QString& path) const override;
    void journal_read(const QString& path) override;
    // A new work folder ("vedra..."), which the model store then works in.
    void setup_work_dir() override;

    // Upkeep of the model. Section sets: parents from their attributes,
    // checked ids, the top level and the children's order (the model
    // browser is told what changed).
    void organiseSectionSets();
    // Section views refresh what time-depth settings change.
    void updateTimeDepth();
    void updateTimeDepthInSectionView(const model::GeoId& section);
    // The files attached to the geos of the set (every geo for an empty set),
    // in model order, duplicates kept.
    QStringList attachments(const std::set<model::GeoId>& geos) const;
    // 3D views learn which polygons lie on dog-leg sections.
    void updateDoglegPolygonDisplaySettings();
    // Wells show their horizon markers, respectively their top markers;
    // changed wells are announced in one model message.
    void show_well_horizon_markers(const std::set<model::GeoId>& geos, bool all);
    void show_well_top_markers(const std::set<model::GeoId>& geos, bool all);

    // Brings the symbol attributes of older objects up to date: those of
    // the set, or every geo when all is true.
    void updateSymbolAttributesForOlderRKXFiles(const std::set<model::GeoId>& geos, bool all);
    // The same for one geo; the vertices with the listed keys get their style
    // again even when they have one.
    void updateSymbolAttributesForOlderRKXFiles(std::shared_ptr<model::Geo> geo,
        std::shared_ptr<model::geo::GeoSymbolsAttributeContainer> wellMarkers, const std::vector<std::uint64_t>& keys,
        bool visibleByDefault);
    // Negative dips of a dip-data cloud in a section become positive with
    // "2D Dip Direction" set; once per cloud.
    void updateOldRkxDipDataCloudDipDirection(std::shared_ptr<model::Geo> geo);

    void addCameraBookmark(const CameraBookmark& bookmark);
    const std::vector<CameraBookmark>& cameraBookmarks() const { return m_camera_bookmarks; }
    void setCameraBookmark(std::uint64_t index, const CameraBookmark& bookmark);
    void removeCameraBookmark(std::uint64_t index);
    void setCameraBookmarks(const std::vector<CameraBookmark>& bookmarks);

protected:
    void update_title() override;
    // Announces the geos of the set (every geo when all is true) in one model
    // message; nothing is sent when no geo was named.
    void changeInsertedGeos(const std::set<model::GeoId>& geos, bool all, model::ModelMessage::GeoChangedType kind);

    // Seismic cubes follow files that moved with the document.
    void connectCubes();
    // The symbol tables of the model, made when missing.
    void initialiseSymbolsDatabase(bool withWellMarkers);
    // Stress properties are pressures.
    void updateStressAttributeRegistry();
    // Point clouds of older files that name a vertex attribute in
    // "split_cloud_attribute" are split by its values (the attribute goes).
    void splitVertexCloudAfterLoad(const std::set<model::GeoId>& geos, bool all);

    // Colours of geos that came without any (geo selection: the set, or
    // every geo when all is true). Each run that changes something sends one
    // model message.
    bool noColoursSetInModel(const std::set<model::GeoId>& geos, bool all) const;
    bool setDefaultColoursBasedOnSets(
        const std::string& type, const std::set<model::GeoId>& sets, const std::set<model::GeoId>& geos);
    bool updateFromSetColourMap(const std::string& type, const QMap<std::string, QColor>& colours,
        const std::set<model::GeoId>& geos, bool all);
    bool updateFromStratColumn();
    bool updateHorizonsFromColourMap(
        const QMap<std::string, QColor>& colours, const std::set<model::GeoId>& geos, bool all);

    // Display of dip data and well markers; changed geos are announced in
    // one model message.
    void show_vertexCloud_dipdata(const std::set<model::GeoId>& geos, bool all);
    void show_well_markers(const std::set<model::GeoId>& geos, bool all);
    // Wells show their top markers only, and of consecutive tops of one
    // horizon only the first.
    void simplifyTopBaseHorizonDisplay(const std::set<model::GeoId>& geos, bool all);

private:
    void close_all_views();
    void gui_process_set_cursor_busy();
    void gui_process_unset_cursor_busy();
    bool transform_model(const rkBase::RKCoordinateSystem& system);
    // The model as the model library's class.
    model::Model& mdl() const;
    // A fresh, empty journal file.
    void new_journal();

    ViewMap m_gui_map;
    AbstractView* m_active_view = nullptr;
    std::list<ViewId> m_view_history;
    QMutex m_mutex;
    mutable bool m_modified = false;
    bool m_cursor_busy = false;
    bool m_changes_resolved = false;
    rkBase::RKCoordinateSystem m_coordinate_system;
    std::unique_ptr<QTemporaryFile> m_journal;
    DocumentContextInformation m_context;
    std::uint64_t m_view_counter = 1;
    std::set<model::GeoId> m_recorded_geos;
    std::set<model::GeoId> m_recorded_sets;
    std::vector<CameraBookmark> m_camera_bookmarks;
};

} // namespace nquarex::docview
