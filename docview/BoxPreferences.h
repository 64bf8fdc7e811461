#pragma once

#include "housekeeping/gui/AbstractPreferences.h"

#include <QColor>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QSpinBox;

namespace rkBase {
class QRKColorButton;
}

namespace nquarex::docview {

// The "UTM && Survey Box" page of the preferences dialog: how 3D views draw
// the bounding box of the model and the box of the active seismic survey,
// which grid lines, rulers and navigator 2D map and section views may show,
// and whether the vertical measurement is elevation or depth. The values
// live in the page, persist in the settings group "viewer_options", and are
// read by the views through instance(); "Apply" tells them through the four
// signals, one per changed group. GUI thread only.
class BoxPreferences : public housekeeping::gui::AbstractPreferences
{
    Q_OBJECT

public:
    // How a box is drawn: bits shared with the 3D viewer's view bar.
    enum BoundingBoxStyleBit : std::uint32_t
    {
        BoxShown = 1,
        GridShown = 2,
        LabelsShown = 4,
        LengthsInFeet = 8,
        VerticalInDepth = 16
    };
    using BoundingBoxStyle = std::uint32_t;

    // Line-style codes are Qt's pen styles: 1 solid to 5 dash-dot-dot.
    struct BoxSettings
    {
        bool shown = true;
        bool grid = true;
        bool labels = true;
        bool direction = false;
        QColor colour;
        int lineStyle = 3;
        int lineWidth = 1;
    };

    BoxPreferences();
    ~BoxPreferences() override;

    // The page made last; null before the preferences dialog is built.
    static BoxPreferences* instance();

    BoundingBoxStyle get_bb_style() const;
    BoundingBoxStyle get_sb_style() const;

    const BoxSettings& boundingBox() const { return m_box; }
    const BoxSettings& surveyBox() const { return m_survey; }
    bool show2DGrid() const { return m_2dGrid; }
    bool show2DRulers() const { return m_2dRulers; }
    bool show2DHorizonRulers() const { return m_2dHorizonRulers; }
    bool show2DNavigator() const { return m_2dNavigator; }
    QColor grid2DColour() const { return m_2dColour; }
    int grid2DLineStyle() const { return m_2dLineStyle; }
    int grid2DLineWidth() const { return m_2dLineWidth; }
    // False: depth.
    bool useElevation() const { return m_useElevation; }

signals:
    void utm_grid_settings_changed();
    void survey_grid_settings_changed();
    void map_section_grid_settings_changed();
    void elevation_depth_setting_changed();

public slots:
    void accept() override;
    void aboutToShow() override;
    void slot_setUTMChanged() { m_boxChanged = true; }
    void slot_setSurveyChanged() { m_surveyChanged = true; }
    void slot_set2DGridChanged() { m_2dChanged = true; }
    void slot_use_elevation(bool use);
    void slot_use_depth(bool use);

protected:
    virtual void read();
    virtual void write();
    // update() on every open document.
    void updateDocuments();

private:
    struct BoxControls
    {
        QGroupBox* group = nullptr;
        QCheckBox* grid = nullptr;
        QCheckBox* labels = nullptr;
        QCheckBox* direction = nullptr;
        QComboBox* style = nullptr;
        QSpinBox* width = nullptr;
        rkBase::QRKColorButton* colour = nullptr;
    };

    void setupUi();
    void fill(BoxControls& controls, const BoxSettings& values);
    void take(const BoxControls& controls, BoxSettings& values);

    BoxSettings m_box;
    BoxSettings m_survey;
    bool m_2dGrid = true;
    bool m_2dRulers = true;
    bool m_2dHorizonRulers = true;
    bool m_2dNavigator = true;
    QColor m_2dColour;
    int m_2dLineStyle = 3;
    int m_2dLineWidth = 1;
    bool m_useElevation = true;
    bool m_boxChanged = false;
    bool m_surveyChanged = false;
    bool m_2dChanged = false;
    bool m_verticalChanged = false;

    BoxControls m_boxControls;
    BoxControls m_surveyControls;
    BoxControls m_2dControls;
    QCheckBox* m_show2DHorizonRulers = nullptr;
    QCheckBox* m_show2DNavigator = nullptr;
    QRadioButton* m_elevation = nullptr;
    QRadioButton* m_depth = nullptr;

public:
    // The controls, for the tests.
    QGroupBox* surveyGroup() const { return m_surveyControls.group; }
    QComboBox* surveyStyleCombo() const { return m_surveyControls.style; }
    QCheckBox* rulersCheckBox() const { return m_2dControls.labels; }
    QRadioButton* depthRadioButton() const { return m_depth; }
};

} // namespace nquarex::docview
