#pragma once

#include "docview/AbstractView.h"
#include "housekeeping/DocumentId.h"
#include "model/inc/Point3.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QAction;

namespace rkBase {
class UnitManager;
}

namespace nquarex::housekeeping {
class DocumentMessage;
}

namespace nquarex::model {
class Model;
}

namespace nquarex::docview::gui {

class ViewMessage;

// The one model behind every coordinates status bar: the cursor position in
// the current view (world, geographic and survey coordinates, section
// distance, trace and CDP), measured angle and length, plunge and azimuth,
// the text about the object under the cursor, the busy indicator, progress
// and the state of the bar's buttons, and the unit managers with which the
// bars show positions, orientations and the vertical coordinate.
//
// Producers call the operations; each stored change is announced by one
// signal, to which every QCoordinatesStatusImpl is connected. The model
// follows the current document and view through view and document messages.
// A numeric value that is not set is noValue() (the largest finite double).
// Values are in model units; the bars convert them. GUI thread only.
class QCoordinatesStatusModel : public QObject
{
    Q_OBJECT

public:
    QCoordinatesStatusModel();
    ~QCoordinatesStatusModel() override;

    // The marker of a value that is not set.
    static constexpr double noValue() { return 1.7976931348623157e308; }

    // Cursor position.
    void set_selection_point(const double* p);
    void set_selection_point(const double* p, const double& distance);
    void set_selection_point(
        const double* p, const double& distance, const double& trace, const double& cdp, bool isCdp);
    void clear_selection_point();
    bool get_selection_point(double& x, double& y, double& z) const;
    bool get_selection_point(double& x, double& y, double& z, double& distance) const;
    model::Point3<double> selectionPoint() const;

    // Object information and measurements.
    void set_hoveringOver_Info(const QString& text);
    void setFocusOnHovering();
    void set_length(const double& length);
    void set_selection_angle(const double& angle);
    void showLengthInfo(bool show);
    void showAngleInfo(bool show);
    void setPlungeAzimuth(double plunge, double azimuth);
    void hidePlungeAz();

    // View kind.
    void show3DViewInfo();
    void showMapInfo();
    void showSectionInfo(bool withSegyInfo);

    // Units and document state.
    void updateZunitManager(const model::Model& model, const QString& axisKey);
    void updateZunitManager(AbstractView* view);
    void setSurveyVisible();

    // Progress and indicator, forwarded to the bars.
    void startProgress(bool canCancel);
    void finishProgress();
    void setProgressDeterminate(bool nonDeterminate);
    void setCaption(const QString& caption);
    void setProgress(int progress);
    void startIndicator();
    void stopIndicator();

    void enableFilterButton(bool enable);
    void activateCursorToggle(bool activate, QAction* action);
    void showPreviewWarning(bool show);

    // Readers.
    double CDP() const { return m_cdp; }
    QString CDPLabel() const { return m_cdpLabel; }
    bool activateCoCursor() const { return m_coCursorActive; }
    QAction* coCursorAction() const { return m_coCursorAction; }
    double angle() const { return m_angle; }
    double length() const { return m_length; }
    double plunge() const { return m_plunge; }
    double azimuth() const { return m_azimuth; }
    double distance() const { return m_distance; }
    double trace() const { return m_trace; }
    double inLine() const { return m_inline; }
    double xLine() const { return m_crossline; }
    double latitude() const { return m_latitude; }
    double longitude() const { return m_longitude; }
    bool enableFilterType() const { return m_filterButtonEnabled; }
    bool enableWorldCoordinates() const { return m_worldCoordinatesEnabled; }
    QString worldCoordinatesTooltip() const { return m_worldCoordinatesTooltip; }
    bool getShowAngle() const { return m_showAngle; }
    bool getShowLength() const { return m_showLength; }
    bool getShowPreviewWarning() const { return m_showPreviewWarning; }
    bool showSegyInfo() const { return m_segyInfo; }
    bool plungeAzimuthShown() const { return m_plungeAzimuthShown; }
    bool gpsIsEnabled() const { return m_gpsEnabled; }
    bool isSurveyVisible() const { return m_surveyVisible; }
    bool indicatorIsStarted() const { return m_indicatorStarted; }
    QString hoveringOverLine() const { return m_hoveringOver; }
    std::shared_ptr<rkBase::UnitManager> positionUM() const { return m_positionUM; }
    std::shared_ptr<rkBase::UnitManager> orientationUM() const { return m_orientationUM; }
    std::shared_ptr<rkBase::UnitManager> zUM() const { return m_zUM; }
    QString zLabel() const { return m_zLabel; }
    AbstractView::ViewType viewType() const { return m_viewType; }
    const housekeeping::DocumentId& documentId() const { return m_documentId; }

signals:
    void updatePlungeAz(bool show, double plunge, double azimuth);
    void updateHoveringOverLine(const QString& tooltip);
    void updateAngle(bool show, double angle);
    void updateLength(bool show, double length);
    void updatePreviewWarning(bool show);
    void updateZUM(const QString& categoryKey, const QString& zLabel);
    void updateSelectionPoint(double x, double y, double z);
    void updateWorldSurveyCoordinates(double inLine, double xline);
    void updateWorldSurveyCoordinatesButton(bool enable, const QString& tooltip);
    void updateCDP(QString label, double cdpValue);
    void updateLatLong(bool show, double latitude, double longitude);
    void updateSurveyVisibility(bool show);
    void updateTraceDistance(double distance, double trace);
    void updateCursorToggle(bool activate, QAction* action);
    void updateViewTypeInfo(
        nquarex::docview::AbstractView::ViewType viewType, bool withSegyInfo, bool showAngle, bool showLength);
    void updateIndicator(bool isStarted);
    void updateShowPreviewWarning(bool show);
    void updateGpsEnabled(bool enabled);
    void updateFilterButton(bool enabled);
    void updateOrientationUM(const std::string& categoryName);
    void updatePositionUM(const std::string& categoryName);
    void updateClearSelectionPoint();
    void updateStartProgress(bool canCancel);
    void updateFinishProgress();
    void updateSetProgressDeterminate(bool nonDeterminate);
    void updateSetCaption(const QString& caption);
    void updateSetProgress(int progress);
    void updateHoveringOverFocus();

public slots:
    void handle_message(docview::gui::ViewMessage& message);
    void handle_message(housekeeping::DocumentMessage& message);

private:
    void set_selection_point_only(const double* p);
    void set_xyz(double x, double y, double z);
    void updateUnitManagers(const housekeeping::DocumentId& id);
    void set_coordinate_summary_text();
    void setGPSEnabled();
    void announceViewType(AbstractView::ViewType type, bool segy);

    AbstractView::ViewType m_viewType = AbstractView::VIEW_3D;
    bool m_filterButtonEnabled = false;
    bool m_worldCoordinatesEnabled = false;
    bool m_showAngle = false;
    bool m_showLength = false;
    bool m_segyInfo = false;
    bool m_showPreviewWarning = false;
    bool m_plungeAzimuthShown = false;
    bool m_gpsEnabled = false;
    bool m_surveyVisible = false;
    double m_latitude = noValue();
    double m_longitude = noValue();
    double m_x = noValue();
    double m_y = noValue();
    std::shared_ptr<rkBase::UnitManager> m_positionUM;
    double m_z = noValue();
    std::shared_ptr<rkBase::UnitManager> m_zUM;
    QString m_zLabel;
    double m_inline = noValue();
    double m_crossline = noValue();
    QString m_worldCoordinatesTooltip;
    double m_distance = noValue();
    double m_trace = noValue();
    double m_cdp = noValue();
    QString m_cdpLabel;
    double m_length = noValue();
    double m_angle = noValue();
    double m_plunge = noValue();
    double m_azimuth = noValue();
    std::shared_ptr<rkBase::UnitManager> m_orientationUM;
    QString m_hoveringOver;
    bool m_indicatorStarted = false;
    housekeeping::DocumentId m_documentId;
    bool m_coCursorActive = false;
    QAction* m_coCursorAction = nullptr;
};

} // namespace nquarex::docview::gui
