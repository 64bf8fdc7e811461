#pragma once

#include "housekeeping/gui/AbstractPreferences.h"

#include <QColor>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;

namespace nquarex::housekeeping {
class ApplicationMessage;
}

namespace rkBase {
class QRKColorButton;
}

namespace nquarex::docview {

// The "Viewer && Display" page of the preferences dialog: legends of new
// views, the guide line, section-trace annotation, well heads, wheel zoom,
// the vertical-exaggeration limit, temporary section planes, stereo
// geometry, anti-aliasing and vertical sync, persisted in "viewer_options"
// and read by the views through instance(). It also edits the display
// settings that the application manager keeps (colours, metric or pixel
// sizes, three-panel split view, default view type, model identifiers).
// The per-control slots change the values at once; "Apply" stores them,
// hands the application's settings on, updates the open documents and
// announces the change. GUI thread only.
class ViewerMousePreferences : public housekeeping::gui::AbstractPreferences
{
    Q_OBJECT

public:
    ViewerMousePreferences();
    ~ViewerMousePreferences() override;

    // The page; null before the preferences dialog is built.
    static ViewerMousePreferences* instance();

    bool scaleWell() const { return m_scaleWell; }
    bool horizontalColourMap() const { return m_horizontalCM; }
    bool verticalLegend() const { return m_verticalLegend; }
    bool verticalColourMap() const { return m_verticalCM; }
    bool stratColumn() const { return m_stratColumn; }
    bool verticalLegendSectionView() const { return m_verticalLegendSection; }
    bool verticalColourMapSectionView() const { return m_verticalCMSection; }
    bool stratColumnSectionView() const { return m_stratColumnSection; }
    bool horizonRulerSectionView() const { return m_horizonRulerSection; }
    bool wellHeadsOnTopOfSectionTrace() const { return m_wellHeadsOnTop; }
    bool wellHeadsAtStartPosition() const { return m_wellHeadsAtStart; }
    bool sectionNameInMiddle() const { return m_sectionNameInMiddle; }
    bool azimuthAtSectionPoles() const { return m_azimuthAtPoles; }
    bool zoomInOnMousePosition() const { return m_zoomOnMouse; }
    bool showTempSectionPlane() const { return m_showTempSectionPlane; }
    QColor guideLineColour() const { return m_guideColour; }
    // A Qt pen style, 1 (solid) to 6.
    int guideLineStyle() const { return m_guideStyle; }
    int guideLineWidth() const { return m_guideWidth; }
    float zExaggerationMax() const { return m_zExaggerationMax; }
    // Metres.
    float stereoScreenWidth() const { return m_stereoWidth; }
    float stereoScreenHeight() const { return m_stereoHeight; }
    float stereoScreenDistance() const { return m_stereoDistance; }
    float stereoEyeSeparation() const { return m_stereoEyeSeparation; }
    // Samples per pixel of new 3D views: 1, 2, 4, 8 or 16.
    int getMSAASamples() const;
    int msaaIndex() const { return m_msaaIndex; }
    bool useVSync() const { return m_vsync; }
    bool hideModelIds() const { return m_hideModelIds; }

signals:
    void sectionPlaneSettingsChanged();

public slots:
    void accept() override;
    void aboutToShow() override;

protected slots:
    void handle_message(housekeeping::ApplicationMessage& message);
    void onShowTempSectionTraceChecked(bool on);
    void onGuideLineStyleChanged(int index);

protected:
    virtual void read();
    virtual void write();
    void updateDocuments();

private:
    void setupUi();
    void fillOwnControls();

    bool m_scaleWell = true;
    bool m_horizontalCM = true;
    bool m_verticalLegend = false;
    bool m_verticalCM = false;
    bool m_stratColumn = true;
    bool m_verticalLegendSection = true;
    bool m_verticalCMSection = false;
    bool m_stratColumnSection = false;
    bool m_horizonRulerSection = true;
    bool m_wellHeadsOnTop = true;
    bool m_wellHeadsAtStart = false;
    bool m_sectionNameInMiddle = true;
    bool m_azimuthAtPoles = false;
    bool m_zoomOnMouse = false;
    bool m_showTempSectionPlane = true;
    QColor m_guideColour = Qt::black;
    int m_guideStyle = 3;
    int m_guideWidth = 1;
    float m_zExaggerationMax = 25.0f;
    // The scene graph's default display geometry until the store says otherwise.
    float m_stereoWidth = 0.325f;
    float m_stereoHeight = 0.26f;
    float m_stereoDistance = 0.5f;
    float m_stereoEyeSeparation = 0.06f;
    int m_msaaIndex = 2;
    bool m_vsync = true;
    bool m_hideModelIds = true;
    bool m_ownDispatch = false;

    QCheckBox* m_scaleWellBox = nullptr;
    QCheckBox* m_horizontalCMBox = nullptr;
    QCheckBox* m_hideModelIdsBox = nullptr;
    QDoubleSpinBox* m_zExaggerationBox = nullptr;
    QComboBox* m_defaultViewType = nullptr;
    QCheckBox* m_use3Panels = nullptr;
    QCheckBox* m_azimuthAtPolesBox = nullptr;
    QCheckBox* m_zoomOnMouseBox = nullptr;
    QCheckBox* m_sectionNameBox = nullptr;
    QCheckBox* m_wellHeadsOnTopBox = nullptr;
    rkBase::QRKColorButton* m_guideColourButton = nullptr;
    QComboBox* m_guideStyleBox = nullptr;
    QSpinBox* m_guideWidthBox = nullptr;
    QCheckBox* m_wellAtStartBox = nullptr;
    QCheckBox* m_sectionPlaneBox = nullptr;
    QCheckBox* m_vsyncBox = nullptr;
    QComboBox* m_msaaBox = nullptr;
    QDoubleSpinBox* m_stereoBoxes[4] = {};
    rkBase::QRKColorButton* m_background = nullptr;
    rkBase::QRKColorButton* m_highlight = nullptr;
    QCheckBox* m_highlightBox = nullptr;
    QCheckBox* m_transparencyBox = nullptr;
    QRadioButton* m_metric[3] = {};
    QRadioButton* m_pixel[3] = {};

public:
    // The controls, for the tests.
    QCheckBox* zoomOnMouseBox() const { return m_zoomOnMouseBox; }
    QDoubleSpinBox* zExaggerationBox() const { return m_zExaggerationBox; }
    QComboBox* defaultViewTypeBox() const { return m_defaultViewType; }
    QComboBox* msaaBox() const { return m_msaaBox; }
    QCheckBox* sectionPlaneBox() const { return m_sectionPlaneBox; }
};

} // namespace nquarex::docview
