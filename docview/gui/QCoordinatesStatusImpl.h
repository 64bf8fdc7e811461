#pragma once

#include "docview/AbstractView.h"
#include "docview/ViewId.h"
#include "housekeeping/DocumentId.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class GPSPosition;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QNumberLineEdit;
class QProgressBar;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QToolButton;

namespace rkBase {
class QRKControlPanelToolButton;
class QRKIndicator;
class QUnitLineEdit;
class UnitManager;
} // namespace rkBase

namespace nquarex::docview::gui {

class QCoordinatesStatusModel;
class ViewMessage;

// The coordinates status bar of one view: read-only fields under the view
// that show the cursor position and what the shared status model knows
// about it, and that turn into a progress strip while a long operation runs.
// Each view builds its own bar on MainWindow::statusBarModel() and hands it
// to MainWindow::addViewPages; the view frame places the bar's top container
// (getWindowStack) in its status area. A bar is enabled only while its view
// is the current view. GUI thread only.
class QCoordinatesStatusImpl : public QWidget
{
    Q_OBJECT

public:
    QCoordinatesStatusImpl(QCoordinatesStatusModel* model, QWidget* parent, const ViewId& view);
    QCoordinatesStatusImpl(QCoordinatesStatusModel* model, QWidget* parent, std::vector<ViewId> views);
    ~QCoordinatesStatusImpl() override;

    // The top container, or null once it is gone.
    QWidget* getWindowStack() const;
    // Shows or hides only the top container.
    void setVisible(bool visible) override;
    void setGPSVisible();
    void updateValueWidget(rkBase::QUnitLineEdit* field, double value);
    void updatePositionUM(std::shared_ptr<rkBase::UnitManager> manager);
    void updateOrientationUM(std::shared_ptr<rkBase::UnitManager> manager);

    // The controls, by their form names (null once the form is gone).
    struct Form;
    const Form* form() const { return m_form.get(); }

signals:
    void coordinates_system_info_request();

public slots:
    void onUpdateSelectionPoint(double x, double y, double z);
    void onUpdateWorldSurveyCoordinates(double inLine, double xline);
    void onUpdateLatLong(bool show, double latitude, double longitude);
    void onUpdateTraceDistance(double distance, double trace);
    void onUpdateCDP(QString label, double cdpValue);
    void onUpdateAngle(bool show, double angle);
    void onUpdateLength(bool show, double length);
    void onUpdatePlungeAz(bool show, double plunge, double azimuth);
    void onUpdateHoveringOverLine(const QString& text);
    void onUpdateHoveringOverFocus();
    void onUpdateClearSelectionPoint();
    void onUpdateZUM(const QString& categoryKey, const QString& label);
    void onUpdatePositionUM(const std::string& category);
    void onUpdateOrientationUM(const std::string& category);
    void onUpdateViewTypeInfo(
        nquarex::docview::AbstractView::ViewType type, bool withSegy, bool showAngle, bool showLength);
    void onUpdateSurveyVisibility(bool show);
    void onUpdateWorldSurveyCoordinatesButton(bool enable, const QString& tooltip);
    void onUpdateGpsEnabled(bool enable);
    void onUpdateFilterButton(bool enable);
    void onUpdatePreviewWarning(bool show);
    void onUpdateShowPreviewWarning(bool show);
    void onUpdateIndicator(bool started);
    void onUpdateCursorToggle(bool, QAction*) { }
    void onStartProgress(bool canCancel);
    void onFinishProgress();
    void onSetProgressDeterminate(bool nonDeterminate);
    void onSetCaption(const QString& caption);
    void onSetProgress(int value);
    void onWorldCoordinatesButtonClicked();
    void onEnableGPS();
    void onSetGPSEnabled(bool enabled);
    void onGPSPositionChanged(std::shared_ptr<GPSPosition> position);
    void handle_message(docview::gui::ViewMessage& message);
    void onUIDestroyed();

private:
    void initialize();
    void buildForm();
    void loadDataFromCoordinateModel();
    void setNumberField(QNumberLineEdit* field, double value);
    // Whether the bar's document is the current one.
    bool ownDocumentIsCurrent() const;

    std::unique_ptr<Form> m_form;
    QCoordinatesStatusModel* m_model;
    std::vector<ViewId> m_views;
    housekeeping::DocumentId m_documentId;
};

struct QCoordinatesStatusImpl::Form
{
    QWidget* inner = nullptr;
    QSplitter* m_splitter = nullptr;
    QStackedWidget* m_windowStack = nullptr;
    QWidget* m_statusBarPage = nullptr;
    rkBase::QRKControlPanelToolButton* mb_filterType = nullptr;
    QToolButton* mb_worldCoordinates = nullptr;
    QFrame* m_lat_long_frame = nullptr;
    rkBase::QUnitLineEdit* m_lat_edit = nullptr;
    rkBase::QUnitLineEdit* m_long_edit = nullptr;
    QToolButton* m_gpsButton = nullptr;
    QLabel* m_x_label = nullptr;
    rkBase::QUnitLineEdit* m_x_text = nullptr;
    QLabel* m_y_label = nullptr;
    rkBase::QUnitLineEdit* m_y_text = nullptr;
    QLabel* m_z_label = nullptr;
    rkBase::QUnitLineEdit* m_z_text = nullptr;
    QLabel* m_svLineLabel = nullptr;
    QNumberLineEdit* m_svLineEdit = nullptr;
    QLabel* m_svTraceLabel = nullptr;
    QNumberLineEdit* m_svTraceEdit = nullptr;
    QLineEdit* m_hoveringOverLineEdit = nullptr;
    QLabel* m_distance_label = nullptr;
    rkBase::QUnitLineEdit* m_distance_text = nullptr;
    QLabel* m_trace_label = nullptr;
    rkBase::QUnitLineEdit* m_trace_text = nullptr;
    QLabel* m_cdp_label = nullptr;
    rkBase::QUnitLineEdit* m_cdp_text = nullptr;
    QLabel* m_angle_label = nullptr;
    rkBase::QUnitLineEdit* m_angle_text = nullptr;
    QLabel* m_length_label = nullptr;
    rkBase::QRKIndicator* indicator = nullptr;
    rkBase::QUnitLineEdit* m_length_text = nullptr;
    QLabel* m_plunge_label = nullptr;
    rkBase::QUnitLineEdit* m_plunge_text = nullptr;
    QLabel* m_az_label = nullptr;
    rkBase::QUnitLineEdit* m_az_text = nullptr;
    QLabel* m_preview_warning_sign = nullptr;
    QLabel* m_preview_warning_text = nullptr;
    QWidget* m_progressPage = nullptr;
    QLabel* m_windowProgressLabel = nullptr;
    QProgressBar* m_windowProgressBar = nullptr;
    QPushButton* m_windowProgressCancel = nullptr;
};

} // namespace nquarex::docview::gui
