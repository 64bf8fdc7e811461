#include "docview/gui/QCoordinatesStatusModel.h"

#include "base/core/rkSurveyCoordinates.h"
#include "base/qt/coordinates/RKCoordinateSystem.h"
#include "base/qt/units/UnitRegistry.h"
#include "docview/Document.h"
#include "docview/gui/GuiDocuments.h"
#include "docview/gui/ViewMessage.h"
#include "housekeeping/DocumentMessage.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"

namespace nquarex::docview::gui {

namespace {

bool noCurrentDocument()
{
    return detail::currentId() == housekeeping::DocumentId::null();
}

} // namespace

QCoordinatesStatusModel::QCoordinatesStatusModel()
{
    ViewMessage::subscribe(this, Qt::AutoConnection);
    housekeeping::DocumentMessage::subscribe(this, Qt::AutoConnection);
    emit updateShowPreviewWarning(false);
    emit updateViewTypeInfo(AbstractView::VIEW_3D, false, m_showAngle, m_showLength);
}

QCoordinatesStatusModel::~QCoordinatesStatusModel()
{
    ViewMessage::unsubscribe(this);
    housekeeping::DocumentMessage::unsubscribe(this);
}

void QCoordinatesStatusModel::set_selection_point_only(const double* p)
{
    if (p)
        set_xyz(p[0], p[1], p[2]);
    else
        clear_selection_point();
}

void QCoordinatesStatusModel::set_xyz(double x, double y, double z)
{
    if (noCurrentDocument())
        return;
    m_x = x;
    m_y = y;
    m_z = z;
    emit updateSelectionPoint(x, y, z);
    const model::Model* mdl = detail::model(housekeeping::DocumentId::null());
    if (!mdl || !mdl->survey_coordinates_defined())
        return;
    const int active = mdl->active_survey_coordinate_index();
    if (active < 0 || active >= static_cast<int>(mdl->survey_coordinate_sets().size()))
        return;
    double sx = x, sy = y, sz = z;
    mdl->survey_coordinate_sets()[static_cast<std::size_t>(active)].World2Survey(sx, sy, sz);
    m_inline = sx;
    m_crossline = sy;
    emit updateWorldSurveyCoordinates(m_inline, m_crossline);
}

void QCoordinatesStatusModel::set_selection_point(const double* p)
{
    if (noCurrentDocument())
        return;
    if (!p) {
        clear_selection_point();
        return;
    }
    set_xyz(p[0], p[1], p[2]);
    set_coordinate_summary_text();
    Document* doc = detail::document(housekeeping::DocumentId::null());
    if (!doc)
        return;
    const rkBase::RKCoordinateSystem system = doc->coordinate_system();
    if (system.coord_system_type() == 2) {
        const auto latLong = system.transform_point_to_lat_long(p[0], p[1], p[2], QString());
        m_latitude = latLong.first;
        m_longitude = latLong.second;
        emit updateLatLong(true, m_latitude, m_longitude);
    } else {
        emit updateLatLong(false, 0, 0);
    }
}

void QCoordinatesStatusModel::set_selection_point(const double* p, const double& distance)
{
    set_selection_point_only(p);
    m_distance = distance;
    m_trace = noValue();
    emit updateTraceDistance(m_distance, m_trace);
    m_cdp = noValue();
    emit updateCDP(m_cdpLabel, m_cdp);
}

void QCoordinatesStatusModel::set_selection_point(
    const double* p, const double& distance, const double& trace, const double& cdp, bool isCdp)
{
    set_selection_point_only(p);
    m_distance = distance;
    m_trace = trace;
    emit updateTraceDistance(m_distance, m_trace);
    m_cdpLabel = isCdp ? QStringLiteral("CDP") : QStringLiteral("Shot Point");
    m_cdp = cdp;
    emit updateCDP(m_cdpLabel, m_cdp);
}

void QCoordinatesStatusModel::clear_selection_point()
{
    m_x = m_y = m_z = noValue();
    m_inline = m_crossline = noValue();
    m_latitude = m_longitude = noValue();
    m_distance = m_trace = noValue();
    m_angle = m_length = noValue();
    m_cdp = noValue();
    m_hoveringOver.clear();
    emit updateClearSelectionPoint();
    m_plungeAzimuthShown = false;
    emit updatePlungeAz(false, m_plunge, m_azimuth);
}

bool QCoordinatesStatusModel::get_selection_point(double& x, double& y, double& z) const
{
    if (m_x == noValue())
        return false;
    x = m_x;
    y = m_y;
    z = m_z;
    return true;
}

bool QCoordinatesStatusModel::get_selection_point(double& x, double& y, double& z, double& distance) const
{
    if (m_x == noValue())
        return false;
    x = m_x;
    y = m_y;
    z = m_z;
    distance = m_distance;
    return true;
}

model::Point3<double> QCoordinatesStatusModel::selectionPoint() const
{
    return model::Point3<double>(m_x, m_y, m_z);
}

void QCoordinatesStatusModel::set_hoveringOver_Info(const QString& text)
{
    m_hoveringOver = text;
    emit updateHoveringOverLine(text);
}

void QCoordinatesStatusModel::setFocusOnHovering()
{
    emit updateHoveringOverFocus();
}

void QCoordinatesStatusModel::set_length(const double& length)
{
    m_length = length;
    emit updateLength(true, m_length);
}

void QCoordinatesStatusModel::set_selection_angle(const double& angle)
{
    m_angle = angle;
    emit updateAngle(true, m_angle);
}

void QCoordinatesStatusModel::showLengthInfo(bool show)
{
    m_showLength = show;
    emit updateLength(show, m_length);
}

void QCoordinatesStatusModel::showAngleInfo(bool show)
{
    m_showAngle = show;
    emit updateAngle(show, m_angle);
}

void QCoordinatesStatusModel::setPlungeAzimuth(double plunge, double azimuth)
{
    m_plunge = plunge;
    m_azimuth = azimuth;
    m_plungeAzimuthShown = true;
    emit updatePlungeAz(true, plunge, azimuth);
}

void QCoordinatesStatusModel::hidePlungeAz()
{
    m_plungeAzimuthShown = false;
    emit updatePlungeAz(false, m_plunge, m_azimuth);
}

void QCoordinatesStatusModel::announceViewType(AbstractView::ViewType type, bool segy)
{
    m_distance = noValue();
    m_viewType = type;
    emit updateViewTypeInfo(type, segy, m_showAngle, m_showLength);
}

void QCoordinatesStatusModel::show3DViewInfo()
{
    announceViewType(AbstractView::VIEW_3D, false);
}

void QCoordinatesStatusModel::showMapInfo()
{
    announceViewType(AbstractView::VIEW_MAP, false);
}

void QCoordinatesStatusModel::showSectionInfo(bool withSegyInfo)
{
    m_segyInfo = withSegyInfo;
    announceViewType(AbstractView::VIEW_SECTION, withSegyInfo);
}

void QCoordinatesStatusModel::updateZunitManager(const model::Model& mdl, const QString& axisKey)
{
    const auto& registry = mdl.attribute_registry();
    const std::string category = registry.convertAxisKeyToUnitCategoryKey(axisKey.toStdString());
    m_zUM = category.empty() ? nullptr : registry.getCategory(category);
    m_zLabel = axisKey + QLatin1Char(' ');
    emit updateZUM(QString::fromStdString(category), m_zLabel);
}

void QCoordinatesStatusModel::updateZunitManager(AbstractView* view)
{
    const model::Model* mdl = detail::model(m_documentId);
    if (!mdl || !view)
        return;
    std::string category;
    std::shared_ptr<rkBase::UnitManager> manager;
    if (view->property_name() == "elevation") {
        const std::string zType = view->z_type();
        m_zLabel = QString::fromStdString(zType) + QLatin1Char(' ');
        const auto& registry = mdl->attribute_registry();
        category = registry.convertAxisKeyToUnitCategoryKey(zType);
        if (!category.empty())
            manager = registry.getCategory(category);
        if (!manager)
            manager = registry.getElevationUnitManager();
    }
    if (manager != m_zUM) {
        m_zUM = manager;
        emit updateZUM(QString::fromStdString(category), m_zLabel);
    }
}

void QCoordinatesStatusModel::updateUnitManagers(const housekeeping::DocumentId& id)
{
    const model::Model* mdl = detail::model(id);
    if (!mdl)
        return;
    m_documentId = id;
    const auto& registry = mdl->attribute_registry();
    auto position = registry.getCategory(rkBase::UnitRegistry::CATEGORY_XY);
    if (position != m_positionUM) {
        clear_selection_point();
        m_positionUM = position;
        emit updatePositionUM(rkBase::UnitRegistry::CATEGORY_XY);
    }
    auto orientation = registry.getCategory(rkBase::UnitRegistry::CATEGORY_ORIENTATION);
    if (orientation != m_orientationUM) {
        clear_selection_point();
        m_orientationUM = orientation;
        emit updateOrientationUM(rkBase::UnitRegistry::CATEGORY_ORIENTATION);
    }
}

void QCoordinatesStatusModel::set_coordinate_summary_text()
{
    if (noCurrentDocument())
        return;
    Document* doc = detail::document(housekeeping::DocumentId::null());
    if (!doc)
        return;
    const rkBase::RKCoordinateSystem system = doc->coordinate_system();
    const int type = system.coord_system_type();
    QString datum;
    if (type == 0) {
        datum = QStringLiteral("Datum: undefined");
        m_worldCoordinatesEnabled = false;
    } else {
        datum = QStringLiteral("Datum: %1 ").arg(QString::fromStdString(system.geographic_system_name()))
            + QStringLiteral(" - ");
        m_worldCoordinatesEnabled = true;
    }
    QString projection;
    if (type == 2)
        projection = QStringLiteral("Projection: %1").arg(QString::fromStdString(system.projection_summary()));
    m_worldCoordinatesTooltip = datum + projection;
    emit updateWorldSurveyCoordinatesButton(m_worldCoordinatesEnabled, m_worldCoordinatesTooltip);
}

void QCoordinatesStatusModel::setSurveyVisible()
{
    if (noCurrentDocument())
        return;
    const model::Model* mdl = detail::model(housekeeping::DocumentId::null());
    if (!mdl)
        return;
    m_surveyVisible = mdl->active_survey_coordinate_index() >= 0;
    emit updateSurveyVisibility(m_surveyVisible);
}

void QCoordinatesStatusModel::setGPSEnabled()
{
    if (noCurrentDocument())
        return;
    Document* doc = detail::document(housekeeping::DocumentId::null());
    if (!doc)
        return;
    m_gpsEnabled = doc->coordinate_system().coord_system_type() != 0;
    emit updateGpsEnabled(m_gpsEnabled);
}

void QCoordinatesStatusModel::startProgress(bool canCancel)
{
    emit updateStartProgress(canCancel);
}

void QCoordinatesStatusModel::finishProgress()
{
    emit updateFinishProgress();
}

void QCoordinatesStatusModel::setProgressDeterminate(bool nonDeterminate)
{
    emit updateSetProgressDeterminate(nonDeterminate);
}

void QCoordinatesStatusModel::setCaption(const QString& caption)
{
    emit updateSetCaption(caption);
}

void QCoordinatesStatusModel::setProgress(int progress)
{
    emit updateSetProgress(progress);
}

void QCoordinatesStatusModel::startIndicator()
{
    m_indicatorStarted = true;
    emit updateIndicator(true);
}

void QCoordinatesStatusModel::stopIndicator()
{
    m_indicatorStarted = false;
    emit updateIndicator(false);
}

void QCoordinatesStatusModel::enableFilterButton(bool enable)
{
    m_filterButtonEnabled = enable;
    emit updateFilterButton(enable);
}

void QCoordinatesStatusModel::activateCursorToggle(bool activate, QAction* action)
{
    m_coCursorActive = activate;
    m_coCursorAction = action;
    emit updateCursorToggle(activate, action);
}

void QCoordinatesStatusModel::showPreviewWarning(bool show)
{
    m_showPreviewWarning = show;
    emit updateShowPreviewWarning(show);
}

void QCoordinatesStatusModel::handle_message(docview::gui::ViewMessage& message)
{
    if (message.m_kind != ViewMessage::view_created && message.m_kind != ViewMessage::view_activated)
        return;
    m_zLabel = QStringLiteral(" ");
    if (message.m_document_id != m_documentId) {
        m_documentId = message.m_document_id;
        clear_selection_point();
        set_coordinate_summary_text();
    }
    updateUnitManagers(message.m_document_id);
    if (message.m_document_id == housekeeping::DocumentId::null())
        return;
    Document* doc = detail::document(message.m_document_id);
    if (!doc)
        return;
    if (AbstractView* view = doc->view(message.m_view_id))
        updateZunitManager(view);
    setSurveyVisible();
    setGPSEnabled();
}

void QCoordinatesStatusModel::handle_message(housekeeping::DocumentMessage& message)
{
    switch (message.doc_change_type()) {
    case housekeeping::DocumentMessage::Created:
    case housekeeping::DocumentMessage::Loaded:
    case housekeeping::DocumentMessage::CoordinateSystemChanged:
    case housekeeping::DocumentMessage::CurrentChanged:
        clear_selection_point();
        set_coordinate_summary_text();
        setSurveyVisible();
        setGPSEnabled();
        updateUnitManagers(message.id());
        break;
    default:
        break;
    }
}

} // namespace nquarex::docview::gui
