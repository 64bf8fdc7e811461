#include "docview/ViewerMousePreferences.h"

#include "base/core/rkTranslator.h"
#include "base/qt/valuewidgets/QRKColorButton.h"
#include "housekeeping/AbstractDocument.h"
#include "housekeeping/ApplicationManager.h"
#include "housekeeping/ApplicationMessage.h"
#include "housekeeping/DocumentManager.h"
#include "housekeeping/ErrorProtocol.h"
#include "housekeeping/gui/AbstractPreferencesFactory.h"
#include "housekeeping/gui/TConcreteUiFactory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSettings>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

// The factory of the page, registered under "ViewerMousePreferences".
class ViewerMousePreferencesFactory
    : public nquarex::housekeeping::gui::TConcreteUiFactory<nquarex::housekeeping::gui::AbstractPreferencesFactory,
          nquarex::docview::ViewerMousePreferences>
{
public:
    ViewerMousePreferencesFactory()
        : TConcreteUiFactory("ViewerMousePreferences", false)
    {
    }
};

namespace {
const ViewerMousePreferencesFactory s_viewerMousePreferencesFactory;
}

namespace nquarex::docview {

namespace {

ViewerMousePreferences* s_instance = nullptr;
const int MSAA_SAMPLES[5] = {1, 2, 4, 8, 16};
const QString GROUP = QStringLiteral("viewer_options");

QString tr(const char* text)
{
    return QCoreApplication::translate("ViewerMousePreferences", text);
}

housekeeping::ApplicationManager& app()
{
    return housekeeping::ApplicationManager::instance();
}

QCheckBox* check(QWidget* parent, const char* name, const char* text, bool checked)
{
    auto* box = new QCheckBox(tr(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setChecked(checked);
    return box;
}

} // namespace

ViewerMousePreferences::ViewerMousePreferences()
{
    NQUAREX_CHECK_TEXT(s_instance == nullptr, "_instance == 0");
    s_instance = this;
    label(QStringLiteral("Viewer && Display"));
    weight(3);
    setupUi();
    read();
    fillOwnControls();
    housekeeping::ApplicationMessage::subscribe(this, Qt::AutoConnection);
}

ViewerMousePreferences::~ViewerMousePreferences()
{
    housekeeping::ApplicationMessage::unsubscribe(this);
    if (s_instance == this)
        s_instance = nullptr;
}

ViewerMousePreferences* ViewerMousePreferences::instance()
{
    return s_instance;
}

int ViewerMousePreferences::getMSAASamples() const
{
    return MSAA_SAMPLES[m_msaaIndex >= 0 && m_msaaIndex < 5 ? m_msaaIndex : 0];
}

void ViewerMousePreferences::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ViewerMousePreferences"));
    resize(555, 774);
    setWindowTitle(tr("ViewerMousePreferences"));
    auto* page = new QVBoxLayout(this);

    auto* top = new QHBoxLayout;
    auto* colours = new QGroupBox(tr("Colours"), this);
    auto* colourGrid = new QGridLayout(colours);
    auto* background = check(colours, "checkBox", "Background", true);
    background->setEnabled(false);
    m_background = new rkBase::QRKColorButton(colours);
    m_background->setObjectName(QStringLiteral("m_bgcolor_button"));
    m_background->setFixedSize(20, 20);
    m_highlightBox = check(colours, "m_hlcolor_checkbox", "Highlight", true);
    m_highlight = new rkBase::QRKColorButton(colours);
    m_highlight->setObjectName(QStringLiteral("m_hlcolor_button"));
    m_highlight->setFixedSize(20, 20);
    connect(m_highlightBox, &QCheckBox::toggled, m_highlight, &QWidget::setEnabled);
    m_transparencyBox = check(colours, "m_highlightTransparency_button", "Transparency Affects Highlight", true);
    colourGrid->addWidget(background, 1, 0);
    colourGrid->addWidget(m_background, 1, 1);
    colourGrid->addWidget(m_highlightBox, 2, 0);
    colourGrid->addWidget(m_highlight, 2, 1);
    colourGrid->addWidget(m_transparencyBox, 3, 0, 1, 2);
    top->addWidget(colours);
    auto* misc = new QGroupBox(tr("Miscellaneous"), this);
    auto* miscGrid = new QGridLayout(misc);
    m_hideModelIdsBox = check(misc, "m_hideModelIds", "Hide Model IDs in Display", true);
    m_horizontalCMBox = check(misc, "m_cm_horizontal_on", "Horizontal Colour Map Legend", true);
    miscGrid->addWidget(m_hideModelIdsBox, 0, 0);
    miscGrid->addWidget(m_horizontalCMBox, 1, 0);
    auto* zRow = new QHBoxLayout;
    zRow->addWidget(new QLabel(tr("Z Exaggeration Max:"), misc));
    m_zExaggerationBox = new QDoubleSpinBox(misc);
    m_zExaggerationBox->setObjectName(QStringLiteral("m_zExaggerationMax"));
    m_zExaggerationBox->setRange(0, 99.99);
    m_zExaggerationBox->setDecimals(2);
    m_zExaggerationBox->setSingleStep(0.5);
    m_zExaggerationBox->setValue(25);
    zRow->addWidget(m_zExaggerationBox);
    miscGrid->addLayout(zRow, 3, 0);
    top->addWidget(misc);
    page->addLayout(top);

    auto* windows = new QGroupBox(tr("Windows"), this);
    auto* windowGrid = new QGridLayout(windows);
    windowGrid->addWidget(new QLabel(tr("Default Type:"), windows), 0, 0);
    m_defaultViewType = new QComboBox(windows);
    m_defaultViewType->setObjectName(QStringLiteral("m_defaultViewTypeCB"));
    m_defaultViewType->addItems({tr("3D View"), tr("Map View")});
    windowGrid->addWidget(m_defaultViewType, 0, 1);
    m_use3Panels = check(windows, "m_use_3panelsCB", "Use 3 Panel Split View", false);
    m_use3Panels->setToolTip(tr("Does not affect currently opened windows"));
    windowGrid->addWidget(m_use3Panels, 1, 0, 1, 2);
    page->addWidget(windows);

    auto* sizes = new QHBoxLayout;
    const char* titles[3] = {"Symbol Size Map/Section", "Symbol Size 3D", "Label Size"};
    for (int i = 0; i < 3; ++i) {
        auto* group = new QGroupBox(tr(titles[i]), this);
        auto* column = new QVBoxLayout(group);
        m_metric[i] = new QRadioButton(tr("Metric"), group);
        m_pixel[i] = new QRadioButton(tr("Pixel"), group);
        m_pixel[i]->setChecked(true);
        column->addWidget(m_metric[i]);
        column->addWidget(m_pixel[i]);
        sizes->addWidget(group);
    }
    page->addLayout(sizes);

    auto* views2D = new QGroupBox(tr("2D Views"), this);
    auto* column2D = new QVBoxLayout(views2D);
    auto* row2D = new QHBoxLayout;
    m_azimuthAtPolesBox = check(views2D, "m_showAzimuthAtSectionPoles", "Show Azimuth at Section Posts", false);
    m_zoomOnMouseBox = check(views2D, "m_zoomInOnMousePosition", "Zoom in on Mouse Position", false);
    row2D->addWidget(m_azimuthAtPolesBox);
    row2D->addWidget(m_zoomOnMouseBox);
    column2D->addLayout(row2D);
    m_sectionNameBox
        = check(views2D, "m_showSectionNameInMiddleBtn", "Show Section Name in the \nMiddle of the Section Trace", true);
    m_wellHeadsOnTopBox = check(views2D, "m_wellHeadsOnTopOfSectionTraceRadioBtn", "Well Heads on Top of Section Trace", true);
    m_wellHeadsOnTopBox->setText(QStringLiteral("Position ") + rkBase::rkTranslator::WELL_STRING + QStringLiteral(" ")
        + rkBase::rkTranslator::HEADS + QStringLiteral("\nat Section Trace Line"));
    auto* rowSections = new QHBoxLayout;
    rowSections->addWidget(m_sectionNameBox);
    rowSections->addWidget(m_wellHeadsOnTopBox);
    column2D->addLayout(rowSections);
    auto* guideRow = new QHBoxLayout;
    guideRow->addWidget(new QLabel(tr("Guide Line Colour"), views2D));
    m_guideColourButton = new rkBase::QRKColorButton(views2D);
    m_guideColourButton->setObjectName(QStringLiteral("m_guideLineColorButton"));
    m_guideColourButton->setFixedSize(20, 20);
    guideRow->addWidget(m_guideColourButton);
    guideRow->addWidget(new QLabel(tr("Guide Line Style"), views2D));
    m_guideStyleBox = new QComboBox(views2D);
    m_guideStyleBox->setObjectName(QStringLiteral("m_guideLineStyleComboBox"));
    guideRow->addWidget(m_guideStyleBox);
    m_guideWidthBox = new QSpinBox(views2D);
    m_guideWidthBox->setObjectName(QStringLiteral("m_guideLineWidthSpinBox"));
    m_guideWidthBox->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_guideWidthBox->setKeyboardTracking(false);
    m_guideWidthBox->setRange(1, 99);
    m_guideWidthBox->setSuffix(QStringLiteral("px"));
    guideRow->addWidget(m_guideWidthBox);
    column2D->addLayout(guideRow);
    page->addWidget(views2D);

    auto* views3D = new QGroupBox(tr("3D Views"), this);
    auto* grid3D = new QGridLayout(views3D);
    m_scaleWellBox = check(views3D, "m_scale_wels_CB", "Scale Well Derricks", true);
    m_scaleWellBox->setToolTip(tr("Only applies the next time you load the document"));
    m_wellAtStartBox = check(views3D, "m_wellSymbolAtStart", "Show Well Symbol at Well Start", false);
    m_sectionPlaneBox = check(views3D, "m_showSectionTracePlane", "Show 3D Section Trace Planes", true);
    m_vsyncBox = check(views3D, "m_vsync", "Wait for Vertical Sync", true);
    m_msaaBox = new QComboBox(views3D);
    m_msaaBox->setObjectName(QStringLiteral("m_msaa"));
    m_msaaBox->addItems({tr("None"), QStringLiteral("2x"), QStringLiteral("4x"), QStringLiteral("8x"), QStringLiteral("16x")});
    m_msaaBox->setCurrentIndex(4);
    grid3D->addWidget(m_scaleWellBox, 0, 0);
    grid3D->addWidget(m_wellAtStartBox, 1, 0);
    grid3D->addWidget(m_sectionPlaneBox, 2, 0);
    grid3D->addWidget(m_vsyncBox, 3, 0);
    auto* msaaRow = new QHBoxLayout;
    msaaRow->addWidget(new QLabel(tr("Multi-Sample Anti-aliasing"), views3D));
    msaaRow->addWidget(m_msaaBox);
    grid3D->addLayout(msaaRow, 4, 0);
    grid3D->addWidget(new QLabel(tr("   Stereo Display:"), views3D), 0, 2, 1, 2);
    const char* stereo[4][2] = {{"   Screen Width", "Width of the 3D display (metres)"},
        {"   Screen Height", "Height of the 3D display (metres)"},
        {"   Screen Distance", "Distance from the screen to the eyes of viewer (metres)"},
        {"   Inter-ocular Distance", "Distance between pupils of viewer (metres)"}};
    for (int i = 0; i < 4; ++i) {
        auto* text = new QLabel(tr(stereo[i][0]), views3D);
        text->setToolTip(tr(stereo[i][1]));
        m_stereoBoxes[i] = new QDoubleSpinBox(views3D);
        m_stereoBoxes[i]->setRange(0, 99.99);
        m_stereoBoxes[i]->setDecimals(i == 3 ? 3 : 2);
        m_stereoBoxes[i]->setSingleStep(i == 3 ? 0.001 : 0.01);
        m_stereoBoxes[i]->setSuffix(QStringLiteral(" m"));
        m_stereoBoxes[i]->setToolTip(tr(stereo[i][1]));
        grid3D->addWidget(text, i + 2, 2);
        grid3D->addWidget(m_stereoBoxes[i], i + 2, 3);
    }
    page->addWidget(views3D);
    page->addStretch();
}

void ViewerMousePreferences::fillOwnControls()
{
    m_wellHeadsOnTopBox->setChecked(m_wellHeadsOnTop);
    m_wellAtStartBox->setChecked(m_wellHeadsAtStart);
    m_sectionNameBox->setChecked(m_sectionNameInMiddle);
    m_azimuthAtPolesBox->setChecked(m_azimuthAtPoles);
    m_zoomOnMouseBox->setChecked(m_zoomOnMouse);
    m_guideStyleBox->clear();
    const char* styles[6] = {"Solid", "Dashed", "Dotted", "Dash Dot", "Dash Dot Dot", "Wavy"};
    for (int i = 0; i < 6; ++i)
        m_guideStyleBox->addItem(tr(styles[i]), i + 1);
    m_guideColourButton->setColor(m_guideColour, true);
    {
        const QSignalBlocker blocker(m_guideStyleBox);
        const int index = m_guideStyleBox->findData(m_guideStyle);
        if (index >= 0)
            m_guideStyleBox->setCurrentIndex(index);
    }
    m_guideWidthBox->setValue(m_guideWidth);
    m_scaleWellBox->setChecked(m_scaleWell);
    m_horizontalCMBox->setChecked(m_horizontalCM);
    m_zExaggerationBox->setValue(m_zExaggerationMax);
    m_use3Panels->setChecked(app().useTriPanelViewFrame());
    m_defaultViewType->setCurrentIndex(app().use3DViewByDefault() ? 0 : 1);
    m_sectionPlaneBox->setChecked(m_showTempSectionPlane);
    m_hideModelIdsBox->setChecked(m_hideModelIds);
    m_vsyncBox->setChecked(m_vsync);
    const float stereo[4] = {m_stereoWidth, m_stereoHeight, m_stereoDistance, m_stereoEyeSeparation};
    for (int i = 0; i < 4; ++i)
        m_stereoBoxes[i]->setValue(stereo[i]);
    m_msaaBox->setCurrentIndex(m_msaaIndex);

    // The per-control slots: each stores its value at once.
    connect(m_scaleWellBox, &QCheckBox::clicked, this, [this](bool on) { m_scaleWell = on; });
    connect(m_horizontalCMBox, &QCheckBox::toggled, this, [this](bool on) { m_horizontalCM = on; });
    connect(m_wellHeadsOnTopBox, &QCheckBox::clicked, this, [this](bool on) { m_wellHeadsOnTop = on; });
    connect(m_wellAtStartBox, &QCheckBox::clicked, this, [this](bool on) { m_wellHeadsAtStart = on; });
    connect(m_sectionNameBox, &QCheckBox::clicked, this, [this](bool on) { m_sectionNameInMiddle = on; });
    connect(m_azimuthAtPolesBox, &QCheckBox::clicked, this, [this](bool on) { m_azimuthAtPoles = on; });
    connect(m_zoomOnMouseBox, &QCheckBox::clicked, this, [this](bool on) { m_zoomOnMouse = on; });
    connect(m_sectionPlaneBox, &QCheckBox::clicked, this, &ViewerMousePreferences::onShowTempSectionTraceChecked);
    connect(m_hideModelIdsBox, &QCheckBox::clicked, this, [this](bool on) { m_hideModelIds = on; });
    connect(m_guideColourButton, &rkBase::QRKColorButton::colorChanged, this,
        [this](const QColor& colour) { m_guideColour = colour; });
    connect(m_guideStyleBox, qOverload<int>(&QComboBox::activated), this,
        &ViewerMousePreferences::onGuideLineStyleChanged);
    connect(m_guideWidthBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int width) { m_guideWidth = width; });
    float* stereoFields[4] = {&m_stereoWidth, &m_stereoHeight, &m_stereoDistance, &m_stereoEyeSeparation};
    for (int i = 0; i < 4; ++i) {
        float* field = stereoFields[i];
        connect(m_stereoBoxes[i], qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            [field](double value) { *field = static_cast<float>(value); });
    }
    connect(m_vsyncBox, &QCheckBox::clicked, this, [this](bool on) { m_vsync = on; });
    connect(m_msaaBox, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int index) { m_msaaIndex = index; });
}

void ViewerMousePreferences::onShowTempSectionTraceChecked(bool on)
{
    m_showTempSectionPlane = on;
    emit sectionPlaneSettingsChanged();
}

void ViewerMousePreferences::onGuideLineStyleChanged(int index)
{
    m_guideStyle = m_guideStyleBox->itemData(index).toInt();
}

void ViewerMousePreferences::read()
{
    QSettings settings;
    settings.beginGroup(GROUP);
    auto flag = [&settings](const char* key, bool fallback) {
        return settings.value(QString::fromLatin1(key), fallback).toBool();
    };
    m_scaleWell = flag("scale_well", true);
    m_horizontalCM = flag("horiz_cm", true);
    m_verticalLegend = flag("vertical_legend", false);
    m_verticalCM = flag("vertical_cm", false);
    m_stratColumn = flag("stratColumn", true);
    m_verticalLegendSection = flag("vertical_legend_sectionView", true);
    m_verticalCMSection = flag("vertical_cm_sectionView", false);
    m_stratColumnSection = flag("stratColumn_sectionView", false);
    m_horizonRulerSection = flag("horizonRuler_sectionView", true);
    m_wellHeadsOnTop = flag("show_well_heads_on_top_of_section_trace", true);
    m_wellHeadsAtStart = flag("show_3d_well_heads_at_start_position", false);
    m_sectionNameInMiddle = flag("show_section_name_in_middle", true);
    m_azimuthAtPoles = flag("show_azimuth_at_section_poles", false);
    m_zoomOnMouse = flag("zoom_in_on_mouse_position", false);
    m_showTempSectionPlane = flag("show_temp_section_plane", true);
    m_guideColour = QColor(settings.value(QStringLiteral("guide_line_color"), QStringLiteral("black")).toString());
    m_guideStyle = settings.value(QStringLiteral("guide_line_style"), 3).toInt();
    m_guideWidth = settings.value(QStringLiteral("guide_line_width"), 1).toInt();
    auto real = [&settings](const char* key, float current) {
        return static_cast<float>(settings.value(QString::fromLatin1(key), double(current)).toDouble());
    };
    m_stereoWidth = real("stereo_screen_width", m_stereoWidth);
    m_stereoHeight = real("stereo_screen_height", m_stereoHeight);
    m_stereoDistance = real("stereo_screen_distance", m_stereoDistance);
    m_stereoEyeSeparation = real("stereo_eye_separation", m_stereoEyeSeparation);
    m_msaaIndex = settings.value(QStringLiteral("msaa_samples_setting"), m_msaaIndex).toInt();
    m_vsync = flag("use_vsync2", m_vsync);
    m_zExaggerationMax = real("zExaggerationMax", m_zExaggerationMax);
    settings.endGroup();
    m_hideModelIds = !app().showEntityIds();
}

void ViewerMousePreferences::write()
{
    QSettings settings;
    settings.beginGroup(GROUP);
    auto set = [&settings](const char* key, const QVariant& value) { settings.setValue(QString::fromLatin1(key), value); };
    set("scale_well", m_scaleWell);
    set("horiz_cm", m_horizontalCM);
    set("vertical_legend", m_verticalLegend);
    set("vertical_cm", m_verticalCM);
    set("stratColumn", m_stratColumn);
    set("vertical_legend_sectionView", m_verticalLegendSection);
    set("vertical_cm_sectionView", m_verticalCMSection);
    set("stratColumn_sectionView", m_stratColumnSection);
    set("horizonRuler_sectionView", m_horizonRulerSection);
    set("show_well_heads_on_top_of_section_trace", m_wellHeadsOnTop);
    set("show_3d_well_heads_at_start_position", m_wellHeadsAtStart);
    set("show_section_name_in_middle", m_sectionNameInMiddle);
    set("show_azimuth_at_section_poles", m_azimuthAtPoles);
    set("zoom_in_on_mouse_position", m_zoomOnMouse);
    set("show_temp_section_plane", m_showTempSectionPlane);
    set("guide_line_color", m_guideColour.name());
    set("guide_line_style", m_guideStyle);
    set("guide_line_width", m_guideWidth);
    set("zExaggerationMax", double(m_zExaggerationMax));
    set("stereo_screen_width", double(m_stereoWidth));
    set("stereo_screen_height", double(m_stereoHeight));
    set("stereo_screen_distance", double(m_stereoDistance));
    set("stereo_eye_separation", double(m_stereoEyeSeparation));
    set("msaa_samples_setting", m_msaaIndex);
    set("use_vsync2", m_vsync);
    settings.endGroup();
    app().setShowEntityIds(!m_hideModelIds);
}

void ViewerMousePreferences::aboutToShow()
{
    m_background->setColor(app().viewBackgroundColour(), true);
    m_highlight->setColor(app().viewHighlightColour(), true);
    m_highlightBox->setChecked(app().useHighlightColourForSelection());
    m_highlight->setEnabled(app().useHighlightColourForSelection());
    m_transparencyBox->setChecked(app().transparencyAffectsHighlight());
    const bool metric[3] = {app().useMetricSymbolSize(), app().useMetricSymbolSize3d(), app().useMetricLabelSize()};
    for (int i = 0; i < 3; ++i)
        (metric[i] ? m_metric[i] : m_pixel[i])->setChecked(true);
}

void ViewerMousePreferences::accept()
{
    m_showTempSectionPlane = m_sectionPlaneBox->isChecked();
    m_hideModelIds = m_hideModelIdsBox->isChecked();
    m_zExaggerationMax = static_cast<float>(m_zExaggerationBox->value());
    // The stereo geometry reaches the scene graph through the 3D views,
    // which read it from this page.
    auto& manager = app();
    manager.setUseTriPanelViewFrame(m_use3Panels->checkState() == Qt::Checked);
    manager.setUse3DViewByDefault(m_defaultViewType->currentIndex() == 0);
    manager.setViewBackgroundColour(m_background->color());
    manager.setViewHighlightColour(m_highlight->color());
    manager.setUseHighlightColourForSelection(m_highlightBox->isChecked());
    manager.setTransparencyAffectsHighlight(m_transparencyBox->isChecked());
    manager.setUseMetricSymbolSize(m_metric[0]->isChecked());
    manager.setUseMetricSymbolSize3d(m_metric[1]->isChecked());
    manager.setUseMetricLabelSize(m_metric[2]->isChecked());
    updateDocuments();
    write();
    m_ownDispatch = true;
    auto* message = housekeeping::ApplicationMessage::instance();
    message->opType(housekeeping::ApplicationMessage::PreferencesChanged);
    housekeeping::Message::dispatch(message);
    m_ownDispatch = false;
}

void ViewerMousePreferences::handle_message(housekeeping::ApplicationMessage& message)
{
    if (!m_ownDispatch && message.opType() == housekeeping::ApplicationMessage::PreferencesChanged)
        aboutToShow();
}

void ViewerMousePreferences::updateDocuments()
{
    auto& manager = housekeeping::DocumentManager::instance();
    for (const housekeeping::DocumentId& id : manager.current_documents()) {
        if (manager.document_exists(id))
            manager.document_from_id(id).update();
    }
}

} // namespace nquarex::docview
