#include "docview/gui/QCoordinatesStatusImpl.h"

#include "base/qt/gps/GPSPosition.h"
#include "base/qt/gps/GPSService.h"
#include "base/qt/gps/QGPSPropertyWidget.h"
#include "base/qt/unitwidgets/QUnitLineEdit.h"
#include "base/qt/units/UnitRegistry.h"
#include "base/qt/valuewidgets/QNumberLineEdit.h"
#include "base/qt/widgets/QRKControlPanelToolButton.h"
#include "base/qt/widgets/QRKIndicator.h"
#include "docview/Document.h"
#include "docview/gui/GuiDocuments.h"
#include "docview/gui/MainWindow.h"
#include "docview/gui/QCoordinatesStatusModel.h"
#include "docview/gui/ViewMessage.h"
#include "housekeeping/ErrorProtocol.h"
#include "model/inc/AttributeRegistry.h"
#include "model/inc/Model.h"

#include <QAction>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QStackedWidget>
#include <QToolButton>

namespace nquarex::docview::gui {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("QCoordinatesStatus", text);
}

constexpr Qt::Alignment RIGHT = Qt::AlignRight | Qt::AlignVCenter;

QLabel* valueLabel(QWidget* parent, const char* name, const char* text, bool right)
{
    auto* label = new QLabel(tr(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    if (right)
        label->setAlignment(RIGHT);
    return label;
}

rkBase::QUnitLineEdit* valueField(QWidget* parent, const char* name)
{
    auto* field = new rkBase::QUnitLineEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(true);
    field->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    field->setMaximumWidth(80);
    return field;
}

QSpacerItem* fixedGap(int width = 10, int height = 20)
{
    return new QSpacerItem(width, height, QSizePolicy::Fixed, QSizePolicy::Minimum);
}

} // namespace

QCoordinatesStatusImpl::QCoordinatesStatusImpl(QCoordinatesStatusModel* model, QWidget* parent, const ViewId& view)
    : QCoordinatesStatusImpl(model, parent, std::vector<ViewId> {view})
{
}

QCoordinatesStatusImpl::QCoordinatesStatusImpl(
    QCoordinatesStatusModel* model, QWidget* parent, std::vector<ViewId> views)
    : QWidget(parent)
    , m_model(model)
    , m_views(std::move(views))
    , m_documentId(detail::currentId())
{
    initialize();
}

QCoordinatesStatusImpl::~QCoordinatesStatusImpl()
{
    ViewMessage::unsubscribe(this);
    m_model = nullptr;
    if (m_form && m_form->m_splitter) {
        // The top container may live in a frame's status area: it goes with
        // the bar (deleting it takes it out of that layout).
        QSplitter* splitter = m_form->m_splitter;
        disconnect(splitter, nullptr, this, nullptr);
        delete splitter;
    }
    m_form.reset();
    setParent(nullptr);
}

void QCoordinatesStatusImpl::buildForm()
{
    m_form = std::make_unique<Form>();
    Form& f = *m_form;
    f.inner = new QWidget(this);
    f.inner->setObjectName(QStringLiteral("QCoordinatesStatus"));
    f.inner->setWindowTitle(tr("QCoordinatesStatus"));
    f.inner->resize(1923, 73);
    f.inner->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    f.inner->setMinimumSize(0, 0);
    f.inner->setMaximumSize(16777215, 116);
    auto* grid = new QGridLayout(f.inner);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(2, 1, 2, 2);

    f.m_splitter = new QSplitter(f.inner);
    f.m_splitter->setObjectName(QStringLiteral("m_splitter"));
    f.m_splitter->setMinimumHeight(28);
    f.m_splitter->setMaximumHeight(28);
    f.m_splitter->setFrameShadow(QFrame::Plain);
    f.m_splitter->setLineWidth(0);
    f.m_splitter->setOrientation(Qt::Vertical);
    f.m_splitter->setHandleWidth(0);
    f.m_splitter->setChildrenCollapsible(false);
    grid->addWidget(f.m_splitter, 0, 0);

    f.m_windowStack = new QStackedWidget(f.m_splitter);
    f.m_windowStack->setObjectName(QStringLiteral("m_windowStack"));
    f.m_windowStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    f.m_windowStack->setMaximumHeight(28);

    f.m_statusBarPage = new QWidget;
    f.m_statusBarPage->setObjectName(QStringLiteral("m_statusBarPage"));
    f.m_statusBarPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    f.m_statusBarPage->setMinimumHeight(10);
    auto* row = new QHBoxLayout(f.m_statusBarPage);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(2);
    row->setContentsMargins(0, 0, 0, 0);
    QWidget* page = f.m_statusBarPage;

    f.mb_filterType = new rkBase::QRKControlPanelToolButton(page);
    f.mb_filterType->setObjectName(QStringLiteral("mb_filterType"));
    f.mb_filterType->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/filter.png")));
    f.mb_filterType->setFixedSize(35, 28);
    f.mb_filterType->setPopupMode(QToolButton::MenuButtonPopup);
    f.mb_filterType->setAutoRaise(false);
    row->addWidget(f.mb_filterType);

    f.mb_worldCoordinates = new QToolButton(page);
    f.mb_worldCoordinates->setObjectName(QStringLiteral("mb_worldCoordinates"));
    f.mb_worldCoordinates->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/earth.png")));
    f.mb_worldCoordinates->setMinimumSize(28, 28);
    row->addWidget(f.mb_worldCoordinates);

    f.m_lat_long_frame = new QFrame(page);
    f.m_lat_long_frame->setObjectName(QStringLiteral("m_lat_long_frame"));
    f.m_lat_long_frame->setFrameShape(QFrame::NoFrame);
    f.m_lat_long_frame->setFrameShadow(QFrame::Raised);
    auto* latLong = new QHBoxLayout(f.m_lat_long_frame);
    latLong->setObjectName(QStringLiteral("hboxLayout"));
    latLong->setSpacing(2);
    latLong->setContentsMargins(0, 0, 5, 0);
    auto* latLabel = new QLabel(tr("Lat"), f.m_lat_long_frame);
    latLabel->setObjectName(QStringLiteral("label_5"));
    latLong->addWidget(latLabel);
    f.m_lat_edit = new rkBase::QUnitLineEdit(f.m_lat_long_frame);
    f.m_lat_edit->setObjectName(QStringLiteral("m_lat_edit"));
    f.m_lat_edit->setReadOnly(true);
    f.m_lat_edit->setMaximumWidth(80);
    latLong->addWidget(f.m_lat_edit);
    auto* longLabel = new QLabel(tr("  Long"), f.m_lat_long_frame);
    longLabel->setObjectName(QStringLiteral("label_6"));
    longLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    latLong->addWidget(longLabel);
    f.m_long_edit = new rkBase::QUnitLineEdit(f.m_lat_long_frame);
    f.m_long_edit->setObjectName(QStringLiteral("m_long_edit"));
    f.m_long_edit->setReadOnly(true);
    f.m_long_edit->setMaximumWidth(80);
    latLong->addWidget(f.m_long_edit);
    row->addWidget(f.m_lat_long_frame);

    f.m_gpsButton = new QToolButton(page);
    f.m_gpsButton->setObjectName(QStringLiteral("m_gpsButton"));
    f.m_gpsButton->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/gps_off.png")));
    f.m_gpsButton->setToolTip(tr("GPS is turned off"));
    f.m_gpsButton->setMinimumSize(28, 28);
    row->addWidget(f.m_gpsButton);

    f.m_x_label = valueLabel(page, "m_x_label", "X ", true);
    f.m_x_text = valueField(page, "m_x_text");
    row->addWidget(f.m_x_label);
    row->addWidget(f.m_x_text);
    f.m_y_label = valueLabel(page, "m_y_label", "Y ", true);
    f.m_y_text = valueField(page, "m_y_text");
    row->addWidget(f.m_y_label);
    row->addWidget(f.m_y_text);
    f.m_z_label = valueLabel(page, "m_z_label", "Z ", true);
    f.m_z_text = valueField(page, "m_z_text");
    f.m_z_text->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    f.m_z_text->setMinimumSize(140, 20);
    f.m_z_text->setMaximumSize(16777215, 20);
    f.m_z_text->setAlignment(RIGHT);
    row->addWidget(f.m_z_label);
    row->addWidget(f.m_z_text);
    row->addItem(fixedGap());

    f.m_svLineLabel = new QLabel(tr("Inline "), page);
    f.m_svLineLabel->setObjectName(QStringLiteral("m_svLineLabel"));
    f.m_svLineLabel->setAlignment(RIGHT);
    f.m_svLineEdit = new QNumberLineEdit(page);
    f.m_svLineEdit->setObjectName(QStringLiteral("m_svLineEdit"));
    f.m_svLineEdit->setReadOnly(true);
    f.m_svLineEdit->setText(QStringLiteral("0"));
    f.m_svLineEdit->setAlignment(RIGHT);
    f.m_svLineEdit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    f.m_svLineEdit->setMaximumWidth(80);
    row->addWidget(f.m_svLineLabel);
    row->addWidget(f.m_svLineEdit);
    f.m_svTraceLabel = new QLabel(tr("Xline "), page);
    f.m_svTraceLabel->setObjectName(QStringLiteral("m_svTraceLabel"));
    f.m_svTraceLabel->setAlignment(RIGHT);
    f.m_svTraceEdit = new QNumberLineEdit(page);
    f.m_svTraceEdit->setObjectName(QStringLiteral("m_svTraceEdit"));
    f.m_svTraceEdit->setReadOnly(true);
    f.m_svTraceEdit->setText(QStringLiteral("0"));
    f.m_svTraceEdit->setAlignment(RIGHT);
    f.m_svTraceEdit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    f.m_svTraceEdit->setMaximumWidth(80);
    row->addWidget(f.m_svTraceLabel);
    row->addWidget(f.m_svTraceEdit);
    row->addItem(new QSpacerItem(10, 19, QSizePolicy::Expanding, QSizePolicy::Minimum));

    auto* info = new QLabel(tr("Info "), page);
    info->setObjectName(QStringLiteral("label"));
    row->addWidget(info);
    f.m_hoveringOverLineEdit = new QLineEdit(page);
    f.m_hoveringOverLineEdit->setObjectName(QStringLiteral("m_hoveringOverLineEdit"));
    f.m_hoveringOverLineEdit->setReadOnly(true);
    QSizePolicy infoPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    infoPolicy.setHorizontalStretch(1);
    f.m_hoveringOverLineEdit->setSizePolicy(infoPolicy);
    row->addWidget(f.m_hoveringOverLineEdit);
    row->addItem(fixedGap());

    f.m_distance_label = valueLabel(page, "m_distance_label", "Position ", false);
    f.m_distance_text = valueField(page, "m_distance_text");
    row->addWidget(f.m_distance_label);
    row->addWidget(f.m_distance_text);
    row->addItem(fixedGap());
    f.m_trace_label = valueLabel(page, "m_trace_label", "Trace ", false);
    f.m_trace_text = valueField(page, "m_trace_text");
    row->addWidget(f.m_trace_label);
    row->addWidget(f.m_trace_text);
    f.m_cdp_label = valueLabel(page, "m_cdp_label", "CDP ", false);
    f.m_cdp_text = valueField(page, "m_cdp_text");
    row->addWidget(f.m_cdp_label);
    row->addWidget(f.m_cdp_text);
    row->addItem(fixedGap());
    f.m_angle_label = valueLabel(page, "m_angle_label", "Angle ", false);
    f.m_angle_text = valueField(page, "m_angle_text");
    row->addWidget(f.m_angle_label);
    row->addWidget(f.m_angle_text);
    f.m_length_label = new QLabel(tr("Length"), page);
    f.m_length_label->setObjectName(QStringLiteral("m_length_label"));
    row->addWidget(f.m_length_label);
    f.indicator = new rkBase::QRKIndicator(page);
    f.indicator->setObjectName(QStringLiteral("indicator"));
    f.indicator->setToolTip(tr("Updating Display..."));
    f.indicator->setMinimumWidth(16);
    row->addWidget(f.indicator);
    f.m_length_text = new rkBase::QUnitLineEdit(page);
    f.m_length_text->setObjectName(QStringLiteral("m_length_text"));
    f.m_length_text->setReadOnly(true);
    f.m_length_text->setMaximumWidth(80);
    row->addWidget(f.m_length_text);
    row->addItem(fixedGap());
    f.m_plunge_label = valueLabel(page, "m_plunge_label", "Plunge ", true);
    f.m_plunge_text = valueField(page, "m_plunge_text");
    row->addWidget(f.m_plunge_label);
    row->addWidget(f.m_plunge_text);
    f.m_az_label = valueLabel(page, "m_az_label", "Azimuth ", true);
    f.m_az_text = valueField(page, "m_az_text");
    row->addWidget(f.m_az_label);
    row->addWidget(f.m_az_text);
    f.m_preview_warning_sign = new QLabel(page);
    f.m_preview_warning_sign->setObjectName(QStringLiteral("m_preview_warning_sign"));
    f.m_preview_warning_sign->setPixmap(QPixmap(QStringLiteral(":/rkBaseQt/Resources/error.png")));
    row->addWidget(f.m_preview_warning_sign);
    f.m_preview_warning_text = new QLabel(tr("Preview Only"), page);
    f.m_preview_warning_text->setObjectName(QStringLiteral("m_preview_warning_text"));
    f.m_preview_warning_text->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    row->addWidget(f.m_preview_warning_text);
    f.m_windowStack->addWidget(f.m_statusBarPage);

    f.m_progressPage = new QWidget;
    f.m_progressPage->setObjectName(QStringLiteral("m_progressPage"));
    f.m_progressPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    auto* progressRow = new QHBoxLayout(f.m_progressPage);
    progressRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    progressRow->setContentsMargins(2, 0, 0, 0);
    f.m_windowProgressLabel = new QLabel(tr("Working..."), f.m_progressPage);
    f.m_windowProgressLabel->setObjectName(QStringLiteral("m_windowProgressLabel"));
    progressRow->addWidget(f.m_windowProgressLabel);
    f.m_windowProgressBar = new QProgressBar(f.m_progressPage);
    f.m_windowProgressBar->setObjectName(QStringLiteral("m_windowProgressBar"));
    f.m_windowProgressBar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    f.m_windowProgressBar->setValue(24);
    progressRow->addWidget(f.m_windowProgressBar);
    f.m_windowProgressCancel = new QPushButton(tr("Cancel"), f.m_progressPage);
    f.m_windowProgressCancel->setObjectName(QStringLiteral("m_windowProgressCancel"));
    f.m_windowProgressCancel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    progressRow->addWidget(f.m_windowProgressCancel);
    f.m_windowStack->addWidget(f.m_progressPage);
    f.m_windowStack->setCurrentIndex(0);

    // The design-time values, replaced by the first load.
    for (auto* field : {f.m_lat_edit, f.m_long_edit, f.m_x_text, f.m_y_text, f.m_z_text, f.m_plunge_text, f.m_az_text})
        field->setModelValue(10, false);
    for (auto* field : {f.m_distance_text, f.m_angle_text, f.m_length_text})
        field->setModelValue(0, false);
    for (auto* field : {f.m_trace_text, f.m_cdp_text})
        field->setModelValue(1, false);
}

void QCoordinatesStatusImpl::initialize()
{
    NQUAREX_CHECK_TEXT(m_model != nullptr, "m_coordinatesStatusModel != 0");
    buildForm();
    Form& f = *m_form;
    ViewMessage::subscribe(this, Qt::AutoConnection);

    f.m_lat_long_frame->hide();
    f.mb_filterType->hide();
    f.indicator->hide();
    f.m_statusBarPage->setContextMenuPolicy(Qt::CustomContextMenu);
    for (QWidget* field : std::initializer_list<QWidget*> {f.m_x_text, f.m_y_text, f.m_z_text, f.m_svLineEdit,
             f.m_svTraceEdit, f.m_distance_text, f.m_lat_edit, f.m_long_edit, f.m_hoveringOverLineEdit})
        field->setBackgroundRole(QPalette::Window);
    f.m_svLineEdit->set_format(0);
    f.m_svTraceEdit->set_format(0);

    connect(f.mb_worldCoordinates, &QToolButton::clicked, this, &QCoordinatesStatusImpl::onWorldCoordinatesButtonClicked);
    if (auto service = GPSService::instance()) {
        connect(f.m_gpsButton, &QToolButton::clicked, this, &QCoordinatesStatusImpl::onEnableGPS);
        connect(service.get(), &GPSService::position, this, &QCoordinatesStatusImpl::onGPSPositionChanged);
        if (QGPSPropertyWidget* gps = QGPSPropertyWidget::instance())
            connect(gps, &QGPSPropertyWidget::enableGPS, this, &QCoordinatesStatusImpl::onSetGPSEnabled);
        f.m_gpsButton->setEnabled(false);
    } else {
        f.m_gpsButton->hide();
    }
    f.mb_filterType->hide();

    if (MainWindow* window = MainWindow::instance()) {
        if (window->metaObject()->indexOfSlot("generate_context_menu()") >= 0)
            connect(f.m_statusBarPage, SIGNAL(customContextMenuRequested(QPoint)), window,
                SLOT(generate_context_menu()));
        connect(f.m_windowProgressCancel, &QPushButton::clicked, window, &MainWindow::progress_cancelled);
        connect(this, &QCoordinatesStatusImpl::coordinates_system_info_request, window,
            &MainWindow::coordinates_system_info_request);
    }

    if (m_model) {
        QCoordinatesStatusModel* m = m_model;
        using Impl = QCoordinatesStatusImpl;
        using Model = QCoordinatesStatusModel;
        connect(m, &Model::updateSelectionPoint, this, &Impl::onUpdateSelectionPoint);
        connect(m, &Model::updateWorldSurveyCoordinates, this, &Impl::onUpdateWorldSurveyCoordinates);
        connect(m, &Model::updateLatLong, this, &Impl::onUpdateLatLong);
        connect(m, &Model::updateTraceDistance, this, &Impl::onUpdateTraceDistance);
        connect(m, &Model::updateCDP, this, &Impl::onUpdateCDP);
        connect(m, &Model::updateAngle, this, &Impl::onUpdateAngle);
        connect(m, &Model::updateLength, this, &Impl::onUpdateLength);
        connect(m, &Model::updatePlungeAz, this, &Impl::onUpdatePlungeAz);
        connect(m, &Model::updateHoveringOverLine, this, &Impl::onUpdateHoveringOverLine);
        connect(m, &Model::updateHoveringOverFocus, this, &Impl::onUpdateHoveringOverFocus);
        connect(m, &Model::updateClearSelectionPoint, this, &Impl::onUpdateClearSelectionPoint);
        connect(m, &Model::updateZUM, this, &Impl::onUpdateZUM);
        connect(m, &Model::updatePositionUM, this, &Impl::onUpdatePositionUM);
        connect(m, &Model::updateOrientationUM, this, &Impl::onUpdateOrientationUM);
        connect(m, &Model::updateViewTypeInfo, this, &Impl::onUpdateViewTypeInfo);
        connect(m, &Model::updateSurveyVisibility, this, &Impl::onUpdateSurveyVisibility);
        connect(m, &Model::updateWorldSurveyCoordinatesButton, this, &Impl::onUpdateWorldSurveyCoordinatesButton);
        connect(m, &Model::updateGpsEnabled, this, &Impl::onUpdateGpsEnabled);
        connect(m, &Model::updateFilterButton, this, &Impl::onUpdateFilterButton);
        connect(m, &Model::updatePreviewWarning, this, &Impl::onUpdatePreviewWarning);
        connect(m, &Model::updateShowPreviewWarning, this, &Impl::onUpdateShowPreviewWarning);
        connect(m, &Model::updateIndicator, this, &Impl::onUpdateIndicator);
        connect(m, &Model::updateCursorToggle, this, &Impl::onUpdateCursorToggle);
        connect(m, &Model::updateStartProgress, this, &Impl::onStartProgress);
        connect(m, &Model::updateFinishProgress, this, &Impl::onFinishProgress);
        connect(m, &Model::updateSetProgressDeterminate, this, &Impl::onSetProgressDeterminate);
        connect(m, &Model::updateSetCaption, this, &Impl::onSetCaption);
        connect(m, &Model::updateSetProgress, this, &Impl::onSetProgress);
    }
    connect(f.m_splitter, &QObject::destroyed, this, &QCoordinatesStatusImpl::onUIDestroyed);
    loadDataFromCoordinateModel();
    f.m_gpsButton->hide();
    f.mb_worldCoordinates->hide();
}

void QCoordinatesStatusImpl::loadDataFromCoordinateModel()
{
    if (!m_model || !m_form)
        return;
    Form& f = *m_form;
    const QCoordinatesStatusModel& m = *m_model;
    const auto point = m.selectionPoint();
    updateValueWidget(f.m_x_text, point.x());
    updateValueWidget(f.m_y_text, point.y());
    updateValueWidget(f.m_z_text, point.z());
    updateValueWidget(f.m_lat_edit, m.latitude());
    updateValueWidget(f.m_long_edit, m.longitude());
    updateValueWidget(f.m_distance_text, m.distance());
    updateValueWidget(f.m_trace_text, m.trace());
    updateValueWidget(f.m_angle_text, m.angle());
    updateValueWidget(f.m_length_text, m.length());
    updateValueWidget(f.m_plunge_text, m.plunge());
    updateValueWidget(f.m_az_text, m.azimuth());
    setNumberField(f.m_svLineEdit, m.inLine());
    setNumberField(f.m_svTraceEdit, m.xLine());
    onUpdateViewTypeInfo(m.viewType(), m.showSegyInfo(), m.getShowAngle(), m.getShowLength());
    onUpdateIndicator(m.indicatorIsStarted());
    onUpdateShowPreviewWarning(m.getShowPreviewWarning());
    f.m_gpsButton->setEnabled(m.gpsIsEnabled());
    f.mb_worldCoordinates->setEnabled(m.enableWorldCoordinates());
    f.mb_worldCoordinates->setToolTip(m.worldCoordinatesTooltip());
    onUpdateCDP(m.CDPLabel(), m.CDP());
    onUpdateSurveyVisibility(m.isSurveyVisible());
    updateOrientationUM(m.orientationUM());
    updatePositionUM(m.positionUM());
    if (m.zUM())
        f.m_z_text->unitManager(m.zUM(), nullptr, std::string());
    f.m_hoveringOverLineEdit->setText(m.hoveringOverLine());
    f.mb_filterType->setEnabled(m.enableFilterType());
}

QWidget* QCoordinatesStatusImpl::getWindowStack() const
{
    return m_form ? m_form->m_splitter : nullptr;
}

void QCoordinatesStatusImpl::setVisible(bool visible)
{
    if (m_form && m_form->m_splitter)
        m_form->m_splitter->setVisible(visible);
}

bool QCoordinatesStatusImpl::ownDocumentIsCurrent() const
{
    const housekeeping::DocumentId current = detail::currentId();
    return current != housekeeping::DocumentId::null() && current == m_documentId;
}

void QCoordinatesStatusImpl::setGPSVisible()
{
    if (!m_form || !ownDocumentIsCurrent())
        return;
    Document* doc = detail::document(m_documentId);
    if (doc)
        m_form->m_gpsButton->setVisible(doc->coordinate_system().coord_system_type() != 0);
}

void QCoordinatesStatusImpl::updateValueWidget(rkBase::QUnitLineEdit* field, double value)
{
    if (!field)
        return;
    if (value == QCoordinatesStatusModel::noValue())
        field->setText(QString());
    else
        field->setModelValue(value, false);
}

void QCoordinatesStatusImpl::setNumberField(QNumberLineEdit* field, double value)
{
    if (value == QCoordinatesStatusModel::noValue())
        field->setText(QString());
    else
        field->set_value(value);
}

void QCoordinatesStatusImpl::updatePositionUM(std::shared_ptr<rkBase::UnitManager> manager)
{
    if (!m_form || !manager)
        return;
    for (auto* field : {m_form->m_x_text, m_form->m_y_text, m_form->m_distance_text, m_form->m_length_text})
        field->unitManager(manager, nullptr, std::string());
}

void QCoordinatesStatusImpl::updateOrientationUM(std::shared_ptr<rkBase::UnitManager> manager)
{
    if (!m_form || !manager)
        return;
    for (auto* field : {m_form->m_angle_text, m_form->m_az_text, m_form->m_plunge_text})
        field->unitManager(manager, nullptr, std::string());
}

void QCoordinatesStatusImpl::onUpdateSelectionPoint(double x, double y, double z)
{
    if (!m_form)
        return;
    updateValueWidget(m_form->m_x_text, x);
    updateValueWidget(m_form->m_y_text, y);
    updateValueWidget(m_form->m_z_text, z);
}

void QCoordinatesStatusImpl::onUpdateWorldSurveyCoordinates(double inLine, double xline)
{
    if (!m_form)
        return;
    setNumberField(m_form->m_svLineEdit, inLine);
    setNumberField(m_form->m_svTraceEdit, xline);
}

void QCoordinatesStatusImpl::onUpdateLatLong(bool show, double latitude, double longitude)
{
    if (!m_form)
        return;
    m_form->m_lat_long_frame->setVisible(show);
    if (show) {
        m_form->m_lat_edit->setText(QString::asprintf("%.4lf", latitude));
        m_form->m_long_edit->setText(QString::asprintf("%.4lf", longitude));
    }
}

void QCoordinatesStatusImpl::onUpdateTraceDistance(double distance, double trace)
{
    if (!m_form)
        return;
    updateValueWidget(m_form->m_distance_text, distance);
    updateValueWidget(m_form->m_trace_text, trace);
}

void QCoordinatesStatusImpl::onUpdateCDP(QString label, double cdpValue)
{
    if (!m_form)
        return;
    m_form->m_cdp_label->setText(label);
    updateValueWidget(m_form->m_cdp_text, cdpValue);
}

void QCoordinatesStatusImpl::onUpdateAngle(bool show, double angle)
{
    if (!m_form)
        return;
    m_form->m_angle_label->setVisible(show);
    m_form->m_angle_text->setVisible(show);
    updateValueWidget(m_form->m_angle_text, angle);
}

void QCoordinatesStatusImpl::onUpdateLength(bool show, double length)
{
    if (!m_form)
        return;
    m_form->m_length_label->setVisible(show);
    m_form->m_length_text->setVisible(show);
    updateValueWidget(m_form->m_length_text, length);
}

void QCoordinatesStatusImpl::onUpdatePlungeAz(bool show, double plunge, double azimuth)
{
    if (!m_form)
        return;
    for (QWidget* w : std::initializer_list<QWidget*> {
             m_form->m_plunge_label, m_form->m_plunge_text, m_form->m_az_label, m_form->m_az_text})
        w->setVisible(show);
    updateValueWidget(m_form->m_plunge_text, plunge);
    updateValueWidget(m_form->m_az_text, azimuth);
}

void QCoordinatesStatusImpl::onUpdateHoveringOverLine(const QString& text)
{
    if (m_form)
        m_form->m_hoveringOverLineEdit->setText(text);
}

void QCoordinatesStatusImpl::onUpdateHoveringOverFocus()
{
    if (m_form)
        m_form->m_hoveringOverLineEdit->setFocus();
}

void QCoordinatesStatusImpl::onUpdateClearSelectionPoint()
{
    if (!m_form)
        return;
    Form& f = *m_form;
    for (QLineEdit* field : std::initializer_list<QLineEdit*> {f.m_x_text, f.m_y_text, f.m_z_text, f.m_svLineEdit,
             f.m_svTraceEdit, f.m_lat_edit, f.m_long_edit, f.m_hoveringOverLineEdit, f.m_distance_text,
             f.m_trace_text, f.m_angle_text, f.m_length_text, f.m_cdp_text})
        field->setText(QString());
}

void QCoordinatesStatusImpl::onUpdateZUM(const QString& categoryKey, const QString& label)
{
    if (!m_form || !ownDocumentIsCurrent())
        return;
    const model::Model* mdl = detail::model(m_documentId);
    if (!mdl)
        return;
    std::shared_ptr<rkBase::UnitManager> manager = mdl->attribute_registry().getCategory(categoryKey);
    if (manager != m_form->m_z_text->unitManager())
        m_form->m_z_text->unitManager(manager, nullptr, std::string());
    m_form->m_z_text->setSuffix(QStringLiteral(" (") + label.trimmed() + QStringLiteral(")"));
}

void QCoordinatesStatusImpl::onUpdatePositionUM(const std::string& category)
{
    if (!ownDocumentIsCurrent())
        return;
    if (const model::Model* mdl = detail::model(m_documentId))
        updatePositionUM(mdl->attribute_registry().getCategory(category));
}

void QCoordinatesStatusImpl::onUpdateOrientationUM(const std::string& category)
{
    if (!ownDocumentIsCurrent())
        return;
    if (const model::Model* mdl = detail::model(m_documentId))
        updateOrientationUM(mdl->attribute_registry().getCategory(category));
}

void QCoordinatesStatusImpl::onUpdateViewTypeInfo(
    nquarex::docview::AbstractView::ViewType type, bool withSegy, bool showAngle, bool showLength)
{
    if (!m_form)
        return;
    if (type != AbstractView::VIEW_3D && type != AbstractView::VIEW_MAP && type != AbstractView::VIEW_SECTION)
        return;
    Form& f = *m_form;
    f.m_distance_text->setText(QString());
    const bool section = type == AbstractView::VIEW_SECTION;
    f.m_distance_label->setVisible(section);
    f.m_distance_text->setVisible(section);
    const bool angle = type != AbstractView::VIEW_3D && showAngle;
    f.m_angle_label->setVisible(angle);
    f.m_angle_text->setVisible(angle);
    f.m_length_label->setVisible(showLength);
    f.m_length_text->setVisible(showLength);
    const bool segy = section && withSegy;
    for (QWidget* w : std::initializer_list<QWidget*> {f.m_trace_label, f.m_trace_text, f.m_cdp_label, f.m_cdp_text})
        w->setVisible(segy);
}

void QCoordinatesStatusImpl::onUpdateSurveyVisibility(bool show)
{
    if (!m_form)
        return;
    for (QWidget* w : std::initializer_list<QWidget*> {
             m_form->m_svLineLabel, m_form->m_svLineEdit, m_form->m_svTraceLabel, m_form->m_svTraceEdit})
        w->setVisible(show);
}

void QCoordinatesStatusImpl::onUpdateWorldSurveyCoordinatesButton(bool enable, const QString& tooltip)
{
    if (!m_form)
        return;
    m_form->mb_worldCoordinates->setEnabled(enable);
    m_form->mb_worldCoordinates->setToolTip(tooltip);
}

void QCoordinatesStatusImpl::onUpdateGpsEnabled(bool enable)
{
    if (m_form)
        m_form->m_gpsButton->setEnabled(enable);
}

void QCoordinatesStatusImpl::onUpdateFilterButton(bool enable)
{
    if (m_form)
        m_form->mb_filterType->setEnabled(enable);
}

void QCoordinatesStatusImpl::onUpdatePreviewWarning(bool show)
{
    if (!m_form)
        return;
    m_form->m_preview_warning_sign->setVisible(show);
    m_form->m_preview_warning_text->setVisible(show);
}

void QCoordinatesStatusImpl::onUpdateShowPreviewWarning(bool show)
{
    onUpdatePreviewWarning(show);
}

void QCoordinatesStatusImpl::onUpdateIndicator(bool started)
{
    if (!m_form)
        return;
    if (started)
        m_form->indicator->start();
    else
        m_form->indicator->stop();
}

void QCoordinatesStatusImpl::onStartProgress(bool canCancel)
{
    if (!m_form)
        return;
    m_form->m_windowStack->setCurrentIndex(1);
    m_form->m_windowProgressCancel->setVisible(canCancel);
}

void QCoordinatesStatusImpl::onFinishProgress()
{
    if (m_form)
        m_form->m_windowStack->setCurrentIndex(0);
}

void QCoordinatesStatusImpl::onSetProgressDeterminate(bool nonDeterminate)
{
    if (m_form)
        m_form->m_windowProgressBar->setRange(0, nonDeterminate ? 0 : 100);
}

void QCoordinatesStatusImpl::onSetCaption(const QString& caption)
{
    if (m_form)
        m_form->m_windowProgressLabel->setText(caption);
}

void QCoordinatesStatusImpl::onSetProgress(int value)
{
    if (m_form)
        m_form->m_windowProgressBar->setValue(value);
}

void QCoordinatesStatusImpl::onWorldCoordinatesButtonClicked()
{
    emit coordinates_system_info_request();
}

void QCoordinatesStatusImpl::onEnableGPS()
{
    QGPSPropertyWidget* gps = QGPSPropertyWidget::instance();
    if (!gps)
        return;
    gps->onEnableGPSGroup(!gps->isGPSEnabled());
}

void QCoordinatesStatusImpl::onSetGPSEnabled(bool enabled)
{
    if (!m_form)
        return;
    if (enabled) {
        m_form->m_gpsButton->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/gps_on_nofix.png")));
        m_form->m_gpsButton->setToolTip(tr("The GPS is currently searching for your position."));
    } else {
        m_form->m_gpsButton->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/gps_off.png")));
        m_form->m_gpsButton->setToolTip(tr("The GPS is turned off."));
    }
}

void QCoordinatesStatusImpl::onGPSPositionChanged(std::shared_ptr<GPSPosition> position)
{
    if (!m_form || !position)
        return;
    auto set = [this](const char* icon, const char* tip) {
        m_form->m_gpsButton->setIcon(QIcon(QStringLiteral(":/rkBaseQt/Resources/") + QLatin1String(icon)
            + QStringLiteral(".png")));
        m_form->m_gpsButton->setToolTip(tr(tip));
    };
    if (position->state() != 0 || !position->fix()) {
        QGPSPropertyWidget* gps = QGPSPropertyWidget::instance();
        if (gps && gps->isGPSEnabled())
            set("gps_on_nofix", "The GPS is currently searching for your position.");
        else
            set("gps_off", "The GPS is turned off.");
        return;
    }
    switch (position->quality()) {
    case 0:
        set("gps_on_nofix", "The GPS is currently searching for your position.");
        break;
    case 1:
        set("gps_on_poor",
            "The GPS has an unreliable estimation of your position due to weak reception from the satellites.");
        break;
    case 2:
        set("gps_on_fair",
            "The GPS has an approximate estimation of your position but the satellite reception is still fairly weak.");
        break;
    case 3:
        set("gps_on_moderate", "The GPS has a moderate fix on your position with some uncertainity.");
        break;
    case 4:
        set("gps_on_good", "The GPS has a fairly reliable fix on your position with slight uncertainity.");
        break;
    case 5:
        set("gps_on_ideal", "The GPS has a reliable fix on your position.");
        break;
    default:
        break;
    }
}

void QCoordinatesStatusImpl::handle_message(docview::gui::ViewMessage& message)
{
    if (!m_form || message.m_kind != ViewMessage::view_activated || message.m_document_id != m_documentId)
        return;
    for (const ViewId& view : m_views)
        m_form->m_splitter->setEnabled(view == message.m_view_id);
}

void QCoordinatesStatusImpl::onUIDestroyed()
{
    // The frame that held the top container destroyed it with its widgets.
    if (m_form)
        m_form->m_splitter = nullptr;
    m_form.reset();
}

} // namespace nquarex::docview::gui
